/*
 * Keeps a label on screen over a moving world object. Repaint stores the target and offset, sets
 * the text, places the label and only then enables it; LateUpdate repeats the placing until
 * OnDisable drops the target. Place depends on the world camera from Construct and the own
 * transform from Awake, and moves nothing until both are there.
 */
#include "game/world/Interactions/FeedbackText.h"

#include <utility>

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "base/math/VectorExtensions.h"

namespace Game::World {

void FeedbackText::Construct(Platform::Di::IObjectResolver& resolver) {
    _worldCamera = resolver.Resolve<Game::Tower::IWorldCamera>();
    // Optional, unlike the world camera: without it Place falls back to the world camera's screen
    // pixel.
    _uiReferencer = resolver.TryResolve<Game::UI::IUIReferencer>();
}

void FeedbackText::Awake() {
    _transform = &GetTransform();
    ShowText(false);
}

void FeedbackText::OnDisable() {
    _followTarget.Reset();
    _hasFollowTarget = false;
    ShowText(false);
}

void FeedbackText::Repaint(Platform::Engine::Transform& followTarget, std::string text,
                           Platform::Engine::Vector3 offset) {
    _followTarget = &followTarget;
    _followOffset = offset;
    _hasFollowTarget = true;
    if (auto* label = textComponent.Get()) label->SetText(std::move(text));
    Place();
    ShowText(true);
}

void FeedbackText::LateUpdate() {
    if (_hasFollowTarget) Place();
}

void FeedbackText::Place() {
    Platform::Engine::Transform* target = _followTarget.Get();
    Platform::Engine::Camera* worldCamera = _worldCamera ? _worldCamera->Camera() : nullptr;
    // With a target, camera or transform missing the label is not moved and stays where it last
    // stood.
    if (!target || !worldCamera || !_transform) return;
    const Platform::Engine::Vector3 world = target->GetPosition() + _followOffset;
    Platform::Engine::Camera* screenCamera = _uiReferencer ? _uiReferencer->UICamera() : nullptr;
    _transform->SetPosition(
        screenCamera ? Base::Math::VectorExtensions::WorldToScreenSpaceCameraPoint(world, *worldCamera, *screenCamera)
                     : worldCamera->WorldToScreenPoint(world));
}

void FeedbackText::ShowText(bool shown) {
    if (auto* label = textComponent.Get()) label->SetEnabled(shown);
}

}  // namespace Game::World
