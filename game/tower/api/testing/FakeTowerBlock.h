/*
 * Puts a tower block on a scene object, taking its object and transform from the component itself
 * and its visibility and tower from fields the test sets.
 */
#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "base/sceneobjects/TransformState.h"
#include "game/tower/api/ITowerEntity.h"

namespace Game::Tower::Testing {

// A block on a scene object of the test, visible until the test hides it.
class FakeTowerBlock final : public Platform::Engine::Component, public ITowerBlock {
public:
    bool visible = true;
    IKorvoTower* tower = nullptr;

    Platform::Engine::GameObject* SceneObject() const override { return &GetGameObject(); }
    Platform::Engine::Transform* transform() const override { return &GetTransform(); }
    // Stays false whatever happens to the scene object.
    bool Destroyed() const override { return false; }
    // Row and Group are null here, so code that follows them needs a null check.
    TowerRow* Row() const override { return nullptr; }
    TowerBlockGroup* Group() const override { return nullptr; }
    IKorvoTower* Tower() const override { return tower; }
    bool IsVisible() const override { return visible; }
    // Refers to a member, so it is valid only while the block lives.
    const Base::SceneObjects::TransformState& WorldTransformState() const override { return _state; }

private:
    Base::SceneObjects::TransformState _state{false, false};
};

}  // namespace Game::Tower::Testing
