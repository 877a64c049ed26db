#pragma once

#include <string>
#include <typeinfo>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "base/sceneobjects/SceneObjectUtils.h"

namespace Base::SceneObjects {

// Component search around a scene object, as scene components use it while they are set
// up. Main thread only.
class SceneObjectExtensions {
public:
    template <class T>
    static T* GetOrAddComponent(Platform::Engine::GameObject& sceneObject) {
        return SceneObjectUtils::GetOrAddComponent<T>(sceneObject);
    }

    // The search below with includeInactive set.
    template <class T>
    static T* TryToFindComponent(Platform::Engine::GameObject& sceneObject, int searchDepth, bool notify) {
        return Search<T>(sceneObject, searchDepth, notify, true);
    }

    // Searches only while `component` is still null, and stores what it finds there:
    //   1. the object itself;
    //   2. unless searchDepth is 0: the object and its whole subtree in hierarchy order
    //      (inactive objects count with includeInactive);
    //   3. unless searchDepth is 0: the ancestors, at most searchDepth levels when positive,
    //      up to the root when negative, nearest first; an ancestor is examined only with
    //      includeInactive, and then only when its own active flag is set;
    //   4. nothing found and notify: the line "Component of type <T> not found in <name>.".
    template <class T>
    static void TryToFindComponent(Platform::Engine::GameObject& sceneObject, T*& component, int searchDepth,
                                   bool notify, bool includeInactive) {
        if (component) return;
        component = Search<T>(sceneObject, searchDepth, notify, includeInactive);
    }

private:
    template <class T>
    static T* Search(Platform::Engine::GameObject& sceneObject, int searchDepth, bool notify, bool includeInactive) {
        T* found = sceneObject.GetComponent<T>();
        if (!found && searchDepth != 0) found = sceneObject.GetComponentInChildren<T>(includeInactive);
        if (!found && searchDepth != 0 && includeInactive) {
            int level = 0;
            for (auto* parent = sceneObject.GetTransform().GetParent(); parent && !found;
                 parent = parent->GetParent()) {
                if (searchDepth > 0 && ++level > searchDepth) break;
                Platform::Engine::GameObject& ancestor = parent->GetGameObject();
                if (ancestor.IsActiveSelf()) found = ancestor.GetComponent<T>();
            }
        }
        if (!found && notify) LogNotFound(typeid(T), sceneObject);
        return found;
    }

    static void LogNotFound(const std::type_info& type, const Platform::Engine::GameObject& sceneObject);
};

}  // namespace Base::SceneObjects
