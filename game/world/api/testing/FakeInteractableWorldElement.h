#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/world/api/Interactions/IInteractableWorldElement.h"

namespace Game::World::Testing {

// An element always within reach and never blocking abilities. Added to a scene object it
// is that object's element, found among a world entity's children; made on its own it
// stands for the object it is given.
class FakeInteractableWorldElement final : public Platform::Engine::Component, public IInteractableWorldElement {
public:
    FakeInteractableWorldElement() = default;
    explicit FakeInteractableWorldElement(Platform::Engine::GameObject* sceneObject)
        : _sceneObject(sceneObject), _standsForObject(true) {}

    Platform::Engine::GameObject* SceneObject() const override {
        return _standsForObject ? _sceneObject.Get() : &GetGameObject();
    }
    bool PreventClickAbilitiesWhenClicked() const override { return false; }
    bool IsWithinInteractionDistance(Platform::Engine::Vector3) const override { return true; }

private:
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _sceneObject;
    bool _standsForObject = false;
};

}  // namespace Game::World::Testing
