#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/Fwd.h"
#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

namespace Platform::Engine {

// The scenes of the running engine (Engine::Current().Scenes()). Every load is
// additive; the first loaded scene becomes the active one. An unregistered path, or
// unloading a scene that is not loaded, throws std::invalid_argument naming the path.
class SceneManager {
public:
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The build function creates the scene's objects, their components and the
    // references between them; registering a path again replaces its function.
    void RegisterScene(std::string path, std::function<void(Scene&)> build);
    bool IsRegistered(std::string_view path) const;

    // Builds the scene now, then runs Awake/OnEnable of its active objects. A build
    // that throws leaves no scene behind and the exception reaches the caller.
    Scene& LoadScene(std::string path);
    // Progress 0, then 0.5 and 0.9 at the next two Update points; at the third the
    // scene is built and awake and the operation is done (progress 1). A failing
    // build is logged and ends the operation with the error.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string path);
    // The first loaded scene of the path: progress 0.5 at the next Update point, at
    // the one after its objects are destroyed (OnDisable, OnDestroy) and it is gone.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string path);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    // Loaded scenes only (a scene being built is not one yet); the first match.
    Scene* GetSceneByPath(std::string_view path) const;
    Scene* GetSceneByName(std::string_view name) const;
    int SceneCount() const { return static_cast<int>(_loaded.size()); }
    // In load order; throws std::out_of_range outside 0..SceneCount()-1.
    Scene& GetSceneAt(int index) const;
    Scene* GetActiveScene() const { return _active; }
    // False (logged) for a scene that is not loaded.
    bool SetActiveScene(Scene& scene);

    // Loaded scenes in load order, their roots in order, each subtree depth first as
    // GameObject::GetComponentsInChildren searches it.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // Called after a scene is built and awake, and after a scene's objects are gone on
    // its unload. The engine's own teardown at shutdown announces no unloads: the
    // services that listen may already be gone by then.
    EventConnection OnSceneLoaded(std::function<void(Scene&)> handler);
    EventConnection OnSceneUnloaded(std::function<void(Scene&)> handler);

private:
    struct SceneEvents;
    friend class Engine;

    explicit SceneManager(Async::PlayerLoop& loop);

    const std::function<void(Scene&)>& RequireBuild(std::string_view path) const;
    Scene& LoadNow(const std::string& path, const std::function<void(Scene&)>& build);
    void UnloadNow(Scene& scene);
    void UnloadAll();
    void ScheduleUnload(Scene& scene, std::shared_ptr<AsyncOperation> operation);

    Async::PlayerLoop& _loop;
    std::map<std::string, std::function<void(Scene&)>, std::less<>> _builds;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::vector<std::unique_ptr<Scene>> _retired;
    Scene* _active = nullptr;
    std::unique_ptr<SceneEvents> _events;
};

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& scene : _loaded) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->VisitComponentsInChildren(includeInactive, [&found](Component& component) {
                if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
                return true;
            });
        }
    }
    return found;
}

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    for (const auto& scene : _loaded) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
    }
    return nullptr;
}

}  // namespace Platform::Engine
