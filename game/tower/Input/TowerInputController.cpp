/*
 * Moves a virtual position from pointer, scroll and key input and raises its change once per
 * camera pre-update. The drag and scroll calls write the position at once, while Update only
 * samples keys and the times they were pressed and let go. PreCameraUpdate then decays old
 * velocity, adds key movement, measures the new velocity against the previous position, and raises
 * the change. That order matters, because the velocity and the change are both differences from
 * the previous position, which is replaced last. Zoom shares the position but has no velocity.
 */
#include "game/tower/Input/TowerInputController.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Mathf.h"
#include "Platform/Engine/Time.h"
#include "Platform/Input/InputAction.h"
#include "Platform/Log/Debug.h"
#include "game/input/api/InputEventArgs.h"
#include "game/input/api/InputManager.h"
#include "game/input/api/KorvoInput.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/world/api/Cameras/CameraUpdateEvents.h"

namespace Game::Tower {

namespace {

using Platform::Engine::Mathf;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

// A change smaller than this (squared length) is no change.
constexpr float MinSquaredChange = 1e-10f;

// Axis 0 is x and any other number is y; z cannot be reached this way, which keeps zoom out of the
// per-axis loops.
float Axis(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector3 v, int axis) { return axis == 0 ? v.x : v.y; }
float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }
// Real time, to match the unscaled frame time passed to PreCameraUpdate: holds and swipes are
// measured the same whatever the game's time scale.
float Now() { return Platform::Engine::Time::RealtimeSinceStartup(); }

}  // namespace

void TowerInputController::OnConstruct() {
    _state = Resolver().TryResolve<ITowerInputStateProvider>();
    _inputManager = Resolver().TryResolve<Game::Input::InputManager>();
    _dragPublisher = Resolver().TryResolve<Platform::Bus::IPublisher<Game::Input::TowerDragStateChangeEventArgs>>();
    if (!_state)
        Platform::Log::Debug::LogWarning("TowerInputController: no tower input state provider; input is refused");
}

std::vector<Platform::Bus::Subscription> TowerInputController::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (auto cameraEvents = Resolver().TryResolve<Game::World::CameraUpdateEvents>()) {
        // The step runs before the camera brain moves, so that this frame's input is shown
        // in this frame.
        const auto id =
            cameraEvents->OnPreUpdate.Add([this] { PreCameraUpdate(Platform::Engine::Time::UnscaledDeltaTime()); });
        subscriptions.emplace_back([cameraEvents, id] { cameraEvents->OnPreUpdate.Remove(id); });
    } else {
        Platform::Log::Debug::LogWarning(
            "TowerInputController: no camera update events; the tower input is not stepped");
    }
    auto settings =
        Resolver().TryResolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>>();
    // Without the settings events the camera step is still returned, so input works but a view
    // change does not reset it.
    if (!settings) return subscriptions;
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameSettingChangedEventArgs>(
        *settings, [this](std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> message,
                          Platform::Async::CancellationToken) {
            if (message && message->ChangedSetting() == Game::Startup::GameSetting::GameViewMode) {
                const auto gameSettings = Resolver().TryResolve<Game::Startup::IGameSettings>();
                if (gameSettings && gameSettings->GameViewMode() != Game::Startup::GameViewMode::Tower) {
                    // Leaving the tower view ends a drag for good: its release may never be
                    // accepted in the other view.
                    EndDrag();
                    _currentVelocity.Reset();
                    // Both positions are cleared together; clearing only one would make the next
                    // step see the whole old position as a change.
                    _prevPosition = Vector3{};
                    _currentPosition = Vector3{};
                }
            }
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

bool TowerInputController::IsTaken(TowerPointerButton button) const {
    return std::find(mouseButtons.begin(), mouseButtons.end(), button) != mouseButtons.end();
}

bool TowerInputController::IsInputAllowed() const { return _state && _state->IsInputAllowed(true); }

// The value stays until the next call, so an arrow has to send 0 when it is let go. While it is
// not 0 it replaces the Move action on this axis.
void TowerInputController::SetVerticalInput(int value) { _simulatedKeyboardInput[1] = std::clamp(value, -1, 1); }

void TowerInputController::SetHorizontalInput(int value) { _simulatedKeyboardInput[0] = std::clamp(value, -1, 1); }

void TowerInputController::OnInitializePotentialDrag(TowerPointerButton button) {
    if (!IsTaken(button) || !IsInputAllowed()) return;
    // A press stops a tower that is still gliding, even if no drag follows.
    _currentVelocity.Reset();
}

void TowerInputController::OnBeginDrag(TowerPointerButton button, Vector2 position) {
    if (!IsTaken(button) || !IsInputAllowed()) return;
    // The y axis is flipped here and in OnDrag alike. A pointer going from y 100 to 150 gives -150
    // - (-100) = -50, and at a sensitivity of 0.008 the height changes by -0.4.
    _pointerStartLocalPosition = Vector2{position.x, -position.y};
    _targetStartPosition = _currentPosition;
    _isDragging = true;
    if (_dragPublisher) _dragPublisher->Publish(Game::Input::TowerDragStateChangeEventArgs(true));
    _dragStartTime = Now();
}

void TowerInputController::OnDrag(TowerPointerButton button, Vector2 dragPosition) {
    if (!_isDragging || !IsTaken(button)) return;
    const Vector2 local{dragPosition.x, -dragPosition.y};
    // Computed from the start of the drag and not from the last call, so skipped or repeated calls
    // add no error. It also overwrites any key movement made on these axes since the drag began; z
    // is left alone.
    _currentPosition.x = _targetStartPosition.x + (local.x - _pointerStartLocalPosition.x) * mouseInputSensitivity.x;
    _currentPosition.y = _targetStartPosition.y + (local.y - _pointerStartLocalPosition.y) * mouseInputSensitivity.y;
}

void TowerInputController::OnEndDrag(TowerPointerButton button) {
    // A release is always taken, allowed or not: a drag that stayed open would keep the
    // dragging cursor and swallow the next press.
    if (!_isDragging || !IsTaken(button)) return;
    EndDrag();
    // Only a short drag glides on: with the threshold of 0.3 s, a 0.2 s swipe keeps its velocity
    // and a 0.5 s drag stops dead.
    if (disableNonSwipeVelocity && Now() - _dragStartTime > swipeTimeThreshold) _currentVelocity.Reset();
}

void TowerInputController::OnScroll(float scrollDelta, bool isMobile) {
    if (!IsInputAllowed()) return;
    // Applied straight to z with no glide: a delta of 2 adds 0.3 on desktop and 0.015 for a pinch.
    _currentPosition.z += scrollDelta * (isMobile ? pinchZoomSensitivity : zoomDesktopSensitivity);
}

void TowerInputController::EndDrag() {
    // Several paths end a drag (release, view change, disabling); this check makes each drag
    // publish its end once.
    if (!_isDragging) return;
    _isDragging = false;
    if (_dragPublisher) _dragPublisher->Publish(Game::Input::TowerDragStateChangeEventArgs(false));
}

void TowerInputController::OnDisable() {
    // The release may not arrive once the component is disabled, so the drag is closed here.
    EndDrag();
    _currentVelocity.Reset();
    CompositeSubscriberComponent::OnDisable();
}

void TowerInputController::Update() {
    if (!Initialized()) return;
    ReadNonMouseInput();
}

void TowerInputController::ReadNonMouseInput() {
    _nonMouseInput = Vector2{};
    // Keys typed while a UI element has the focus must not move the tower.
    if (_inputManager && !_inputManager->IsUIElementFocused() && IsInputAllowed()) {
        _nonMouseInput = _inputManager->KorvoInput().TowerModeInput().Move().ReadValue<Vector2>();
    }
    if (_simulatedKeyboardInput[0] != 0) _nonMouseInput.x = static_cast<float>(_simulatedKeyboardInput[0]);
    if (_simulatedKeyboardInput[1] != 0) _nonMouseInput.y = static_cast<float>(_simulatedKeyboardInput[1]);
    for (int axis = 0; axis < 2; ++axis) {
        const bool zero = Mathf::Approximately(Axis(_nonMouseInput, axis), 0.0f);
        // Times are noted only when the input starts or stops, not on each frame: the start drives
        // the acceleration, and the end minus the start sets how long the glide lasts.
        if (zero && _hasNonMouseInput[axis]) {
            _nonMouseInputEndTime[axis] = Now();
            _hasNonMouseInput[axis] = false;
        } else if (!zero && !_hasNonMouseInput[axis]) {
            _nonMouseInputStartTime[axis] = Now();
            _hasNonMouseInput[axis] = true;
        }
    }
}

void TowerInputController::PreCameraUpdate(float deltaTime) {
    const float dt = deltaTime;
    // A frame without elapsed time moves nothing and leaves the velocity as it was: the
    // velocity is a change per second and cannot be measured over no time.
    const bool timePassed = dt > 0.0f;

    if (timePassed) {
        // Decay of what keeps moving after a release.
        for (int axis = 0; axis < 2; ++axis) {
            float& velocity = _currentVelocity[axis];
            const AccelerationSource source = _currentVelocity.Source(axis);
            // An axis that is being driven gets its velocity measured further down; decaying it
            // here as well would move it twice.
            if (_isDragging || _hasNonMouseInput[axis] || Mathf::Approximately(velocity, 0.0f) ||
                source == AccelerationSource::None)
                continue;
            const bool inertia = source == AccelerationSource::Mouse ? mouseInertia : nonMouseInertia;
            if (!inertia) {
                velocity = 0.0f;
                continue;
            }
            float base = Axis(mouseDecelerationRate, axis);
            if (source == AccelerationSource::NonMouse) {
                const float held = _nonMouseInputEndTime[axis] - _nonMouseInputStartTime[axis];
                // With the default values a hold of 0.2 s gives a base of 0.1 * 0.1 * 0.2 = 0.002,
                // an almost instant stop, and 30 s gives 0.3; from 90 s on the cap of 0.9 applies.
                base = std::min(
                    Axis(nonMouseDecelerationDurationMultiplier, axis) * Axis(nonMouseDeceleration, axis) * held,
                    nonMouseMaxDecelerationBase);
            }
            // The base is the share of velocity left after one second, and the power makes the
            // decay independent of the frame rate: with base 0.1, half a second leaves about 0.32
            // of it. A base of 0 stops at once, and the max keeps a negative base from giving NaN.
            velocity *= std::pow(std::max(base, 0.0f), dt);
            if (std::fabs(velocity) < 1.0f) velocity = 0.0f;
            Axis(_currentPosition, axis) += velocity * dt;
        }
    }

    // Keyboard and stick movement.
    for (int axis = 0; axis < 2; ++axis) {
        if (!_hasNonMouseInput[axis]) continue;
        const float input = Axis(_nonMouseInput, axis) * Axis(nonMouseInputSensitivity, axis);
        // The hold time counts as at least 1 s, so speed is constant for the first second and then
        // grows. A full x input held for 3 s moves 0.12 * 3 * 1 * 0.02 = 0.0072 in a 0.02 s frame.
        const float movement = nonMouseInertia ? input * std::max(Now() - _nonMouseInputStartTime[axis], 1.0f) *
                                                     Axis(nonMouseAcceleration, axis) * dt
                                               : input;
        Axis(_currentPosition, axis) += movement;
    }

    if (timePassed) {
        // Velocity: smoothed towards the speed of this frame.
        for (int axis = 0; axis < 2; ++axis) {
            float rate = 0.0f;
            AccelerationSource source = AccelerationSource::None;
            // A drag takes precedence over keys when both are active, so the glide after it uses
            // the mouse decay.
            if (_isDragging && mouseInertia) {
                rate = Axis(mouseAcceleration, axis);
                source = AccelerationSource::Mouse;
            } else if (nonMouseInertia && _hasNonMouseInput[axis]) {
                rate = Axis(nonMouseAcceleration, axis);
                source = AccelerationSource::NonMouse;
            } else {
                // An axis that nothing drives keeps its velocity and source, which the decay above
                // needs in the next frame.
                continue;
            }
            // The clamp keeps a long frame from overshooting: at rate 10 a 0.02 s frame closes 0.2
            // of the gap to the measured speed, and from 0.1 s on the velocity becomes that speed.
            const float a = std::clamp(rate * dt, 0.0f, 1.0f);
            float& velocity = _currentVelocity[axis];
            // From rest, a move of 0.3 in 0.02 s is a speed of 15, so with a = 0.2 the velocity
            // becomes 3.
            velocity += a * ((AxisOf(_currentPosition, axis) - AxisOf(_prevPosition, axis)) / dt - velocity);
            _currentVelocity.Source(axis) = source;
        }
    }

    const Vector3 change = _currentPosition - _prevPosition;
    if (change.SqrMagnitude() >= MinSquaredChange && IsInputAllowed()) _changed.Raise(change);
    // Done even when the change was refused or too small: such movement is dropped, so the tower
    // does not jump when input is allowed again.
    _prevPosition = _currentPosition;
}

}  // namespace Game::Tower
