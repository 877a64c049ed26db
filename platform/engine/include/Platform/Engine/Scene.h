#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/SiblingList.h"

namespace Platform::Engine {

// A set of game objects loaded together. A scene is code: the function registered
// under its path creates the objects (SceneManager::RegisterScene). It owns its root
// objects, which own their children. The Scene object outlives its unloading, so a
// kept pointer reads IsValid() false afterwards rather than dangling.
class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The file name of the path without its extension.
    const std::string& GetName() const { return _name; }
    const std::string& GetPath() const { return _path; }
    bool IsLoaded() const { return _state == State::Loaded; }
    // Loaded, or still loading or unloading; false once unloaded.
    bool IsValid() const { return _state != State::Unloaded; }

    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const { return static_cast<int>(_roots.Count()); }

    // A child of `parent` when given (in the parent's scene), else a new last root.
    // While the scene is being built the callbacks wait until the build is done.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

private:
    friend class Lifecycle;
    friend class SceneManager;
    friend class Transform;

    enum class State { Loading, Loaded, Unloading, Unloaded };

    explicit Scene(std::string path);

    std::string _path;
    std::string _name;
    State _state = State::Loading;
    // Components wake only once the build function has returned.
    bool _callbacksEnabled = false;
    bool _unloadRequested = false;
    SiblingList _roots;
};

}  // namespace Platform::Engine
