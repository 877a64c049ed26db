#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/world/api/Interactions/IInteractableWorldElement.h"

namespace Game::World::Testing {

// An element standing for a scene object; always within reach, never blocking abilities.
class FakeInteractableWorldElement final : public IInteractableWorldElement {
public:
    explicit FakeInteractableWorldElement(Platform::Engine::GameObject* sceneObject) : _sceneObject(sceneObject) {}

    Platform::Engine::GameObject* SceneObject() const override { return _sceneObject.Get(); }
    bool PreventClickAbilitiesWhenClicked() const override { return false; }
    bool IsWithinInteractionDistance(Platform::Engine::Vector3) const override { return true; }

private:
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _sceneObject;
};

}  // namespace Game::World::Testing
