/*
 * Writes active flags, enabled flags and layers on scene objects, reading each flag first so that
 * a setter runs on a real change, and answers questions about layer masks without keeping any
 * state.
 */
#include "base/sceneobjects/SceneObjectUtils.h"

#include "Platform/Engine/Transform.h"
#include "base/math/MathUtils.h"

namespace Base::SceneObjects {

using Platform::Engine::GameObject;

void SceneObjectUtils::SetActiveNoGC(GameObject& sceneObject, bool active) {
    if (sceneObject.IsActiveSelf() != active) sceneObject.SetActive(active);
}

void SceneObjectUtils::SetEnabledNoGC(Platform::Engine::Component& behaviour, bool enabled) {
    if (behaviour.IsEnabled() != enabled) behaviour.SetEnabled(enabled);
}

void SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(std::span<GameObject* const> sceneObjects, bool active) {
    for (GameObject* sceneObject : sceneObjects) {
        if (sceneObject) SetActiveNoGC(*sceneObject, active);
    }
}

bool SceneObjectUtils::IsInLayerMask(const GameObject& sceneObject, int mask) {
    return Base::Math::MathUtils::HasLayer(mask, sceneObject.GetLayer());
}

int SceneObjectUtils::LayerMaskToLayerIndex(int mask) {
    int halvings = 0;
    // Counts halvings until the mask reaches 0: 12 goes 6, 3, 1, 0, four halvings, so the index is
    // 3. A mask of 0 or below skips the loop, and 0 - 1 gives -1.
    while (mask > 0) {
        mask /= 2;
        ++halvings;
    }
    return halvings - 1;
}

void SceneObjectUtils::SetLayerRecursively(GameObject& sceneObject, int layerIndex) {
    sceneObject.SetLayer(layerIndex);
    const Platform::Engine::Transform& transform = sceneObject.GetTransform();
    for (int index = 0; index < transform.ChildCount(); ++index) {
        SetLayerRecursively(transform.GetChild(index)->GetGameObject(), layerIndex);
    }
}

}  // namespace Base::SceneObjects
