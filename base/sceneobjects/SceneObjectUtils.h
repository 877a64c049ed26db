#pragma once

#include <span>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"

namespace Base::SceneObjects {

// Switching scene objects and components without redundant engine calls, layers, and
// component lookups across the loaded scenes. Main thread only.
class SceneObjectUtils {
public:
    // Sets the object's own active flag only when it differs.
    static void SetActiveNoGC(Platform::Engine::GameObject& sceneObject, bool active);
    // Sets the component's enabled flag only when it differs.
    static void SetEnabledNoGC(Platform::Engine::Component& behaviour, bool enabled);
    // SetActiveNoGC for each entry; null entries are skipped.
    static void SetSceneObjectsActiveSafeNoGC(std::span<Platform::Engine::GameObject* const> sceneObjects, bool active);

    // MathUtils::HasLayer of the object's layer: layer 31 never matches.
    static bool IsInLayerMask(const Platform::Engine::GameObject& sceneObject, int mask);
    // The index of the highest set bit of a positive mask; -1 for 0 and negative masks.
    static int LayerMaskToLayerIndex(int mask);
    // The object, then each child, depth first.
    static void SetLayerRecursively(Platform::Engine::GameObject& sceneObject, int layerIndex);

    // Loaded scenes in order, their roots in order: the first T on an active object of a
    // root's subtree (inactive objects and their subtrees are skipped); null when none.
    template <class T>
    static T* GetComponentInScenes(const Platform::Engine::SceneManager& scenes) {
        for (int index = 0; index < scenes.SceneCount(); ++index) {
            for (Platform::Engine::GameObject* root : scenes.GetSceneAt(index).GetRootGameObjects()) {
                if (T* found = root->GetComponentInChildren<T>(false)) return found;
            }
        }
        return nullptr;
    }

    // The object's T, or a new one added to it; null when the new one's Awake destroyed
    // it at once (see GameObject::AddComponent).
    template <class T>
    static T* GetOrAddComponent(Platform::Engine::GameObject& sceneObject) {
        if (T* existing = sceneObject.GetComponent<T>()) return existing;
        return sceneObject.AddComponent<T>();
    }
};

}  // namespace Base::SceneObjects
