#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "game/ui/api/Selection/UISelectListener.h"

namespace Game::UI {

// Fetch-or-add lookups for canvas components.
class UIComponentExtension {
public:
    // The T on the component's object; one is added when the object has none. Null only
    // when the new component's first call-backs destroyed it at once.
    template <class T>
    static T* RequireComponent(const Platform::Engine::Component& component) {
        return RequireComponent<T>(component.GetGameObject());
    }
    template <class T>
    static T* RequireComponent(Platform::Engine::GameObject& sceneObject) {
        if (T* existing = sceneObject.GetComponent<T>()) return existing;
        return sceneObject.AddComponent<T>();
    }

    // A canvas (with the given sorting), a graphic raycaster and a canvas group on the
    // component's object, each added only when missing: the element then draws in its own
    // order and takes clicks.
    static void RequireCanvasRaycasterGroup(const Platform::Engine::Component& component, bool overrideSorting,
                                            int sortingOrder);
    static UISelectListener* RequireSelectListener(const Platform::Engine::Component& component);

    // Sets the object's own active flag only when it differs, so an object already in that
    // state sees no enable or disable call-back; no object, nothing.
    static void SetActiveIfChanged(Platform::Engine::GameObject* sceneObject, bool active) {
        if (sceneObject && sceneObject->IsActiveSelf() != active) sceneObject->SetActive(active);
    }
};

}  // namespace Game::UI
