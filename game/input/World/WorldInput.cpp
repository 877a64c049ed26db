/*
 * Follows a pointer press to its release and publishes a click if nothing rules it out. Input
 * action callbacks drive it: StartClick records where the press began, and EndClick compares the
 * release position and then tests for UI and colliders under it. OnConstruct has to come before
 * SubscribeToEvents, which uses the resolved input manager at once.
 */
#include "game/input/World/WorldInput.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Ray.h"
#include "Platform/Input/InputAction.h"
#include "Platform/Log/Debug.h"
#include "Platform/Physics/PhysicsWorld.h"

namespace Game::Input {

using Game::Startup::GameViewMode;
using Platform::Engine::Mathf;
using Platform::Engine::Vector2;

void WorldInput::OnConstruct() {
    _publisher = Resolver().Resolve<Platform::Bus::IPublisher<WorldInputEventArgs>>();
    _inputManager = Resolver().Resolve<InputManager>();
    _settings = Resolver().Resolve<Game::Startup::IGameSettings>();
    _worldCamera = Resolver().Resolve<Game::Tower::IWorldCamera>();
}

std::vector<Platform::Bus::Subscription> WorldInput::SubscribeToEvents() {
    KorvoInput& korvo = _inputManager->KorvoInput();
    Platform::Input::InputAction& towerPress = korvo.TowerModeInput().PointerPress();
    Platform::Input::InputAction& roamingPress = korvo.RoamingModeInput().ClearSelectedBlock();
    // Subscribing again replaces the old callbacks instead of adding a second set.
    _actionCallbacks.clear();
    _actionCallbacks.push_back(
        towerPress.Started().Subscribe([this](const auto&) { StartClick(GameViewMode::Tower); }));
    _actionCallbacks.push_back(
        roamingPress.Started().Subscribe([this](const auto&) { StartClick(GameViewMode::Roaming); }));
    _actionCallbacks.push_back(towerPress.Canceled().Subscribe([this](const auto&) { EndClick(); }));
    _actionCallbacks.push_back(roamingPress.Canceled().Subscribe([this](const auto&) { EndClick(); }));
    // The action callbacks are no bus subscriptions, so the base class gets none; OnUnsubscribed
    // drops them instead.
    return {};
}

void WorldInput::OnUnsubscribed() {
    if (!Initialized()) return;
    _actionCallbacks.clear();
    // A press followed while disabled would end into a click the player never saw.
    _isWorldClicking = false;
}

void WorldInput::StartClick(GameViewMode mode) {
    if (mode != _settings->GameViewMode()) return;
    Vector2 position;
    // Without a pointer position no click begins, and the release is then ignored.
    if (!_inputManager->TryGetPointerPosition(position)) return;
    _startPosition = position;
    _isWorldClicking = true;
}

void WorldInput::EndClick() {
    if (!_isWorldClicking) return;
    // Cleared before any check, so that the second release callback of the same press returns
    // early and cannot publish again, and a rejected click leaves nothing behind.
    _isWorldClicking = false;
    Vector2 position;
    if (!_inputManager->TryGetPointerPosition(position)) return;
    // A pointer that moved was dragging: a press at (200, 150) released at (205, 150) is no click.
    if (!Mathf::Approximately(position.x, _startPosition.x) || !Mathf::Approximately(position.y, _startPosition.y)) {
        return;
    }
    // The UI and the world are tested as they are at the release, not at the press.
    if (!IsEmptyWorldUnderPointer(position)) return;
    _publisher->Publish(WorldInputEventArgs(WorldInputEventType::LeftClicked));
}

bool WorldInput::IsEmptyWorldUnderPointer(Vector2 position) {
    if (_inputManager->IsUIElementHovered(-1)) return false;
    Platform::Engine::Camera* camera = _worldCamera->Camera();
    if (!camera) {
        Platform::Log::Debug::LogWarning("WorldInput: no world camera to cast the click's ray from; no click");
        return false;
    }
    // Without a physics world there is no collider the ray could meet.
    auto* physics = Platform::Physics::PhysicsWorld::TryCurrent();
    if (!physics) return true;
    const Platform::Engine::Ray ray = camera->ScreenPointToRay({position.x, position.y, 0.0f});
    // Only colliders on the excluded layers spoil the click; the ray passes through objects on
    // other layers.
    return !physics->Raycast(ray.origin, ray.direction, Mathf::Infinity, excludedClickLayers).has_value();
}

}  // namespace Game::Input
