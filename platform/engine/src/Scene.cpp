/*
 * Creates game objects in a scene, which owns its roots, while each parent transform owns its
 * children.
 */
#include "Platform/Engine/Scene.h"

#include <filesystem>
#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"

namespace Platform::Engine {

// The name is the file name without folder and extension: "Levels/Main.scene" gives "Main". It is
// built from the member because the parameter has been moved from, so _path must be declared
// before _name.
Scene::Scene(std::string path) : _path(std::move(path)), _name(std::filesystem::path(_path).stem().string()) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.Count());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    if (_state == State::Unloaded) {
        throw std::logic_error("Cannot create '" + name + "' in the unloaded scene '" + _path + "'");
    }
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& gameObject = *owned;
    if (parent) {
        // A child joins its parent's scene, whichever scene this was called on.
        gameObject._scene = parent->GetGameObject()._scene;
        gameObject._transform->_parent = parent;
        parent->_children.Add(std::move(owned));
        parent->ChildrenChanged();
    } else {
        gameObject._scene = this;
        _roots.Add(std::move(owned));
    }
    return gameObject;
}

}  // namespace Platform::Engine
