#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "base/collections/ListenerList.h"
#include "game/input/api/Fwd.h"
#include "game/tower/Input/InputVelocity.h"
#include "game/tower/api/ITowerInputController.h"
#include "game/tower/api/ITowerInputStateProvider.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Tower {

// The tower input: pointer drags, scroll and pinch, and keys, a stick or the on-screen
// arrows move a virtual position (x turn, y height, z zoom); its change is raised once a
// frame, before the camera moves.
//   inputs: the drag and scroll calls of the tower input provider, the Move action and
//           the arrow buttons (read in Update), the view-mode setting;
//   state:  the virtual position and the previous frame's, the drag (start position,
//           start time), the per-axis velocity with its source, the keyboard hold times;
//   output: OnChanged with the change of the position, TowerDragStateChangeEventArgs when
//           a drag starts and ends.
// After a release a drag's velocity decays by mouseDecelerationRate per second; a held
// direction accelerates, and after it is let go decays by a base proportional to how long
// it was held, capped by nonMouseMaxDecelerationBase so that it always comes to rest.
// A velocity below 1 stops.
class TowerInputController final : public Game::World::CompositeSubscriberComponent, public ITowerInputController {
public:
    Platform::Engine::Vector2 mouseInputSensitivity{0.015f, 0.008f};
    float zoomDesktopSensitivity = 0.15f;
    float pinchZoomSensitivity = 0.0075f;
    Platform::Engine::Vector2 nonMouseInputSensitivity{0.12f, 0.08f};
    bool mouseInertia = true;
    Platform::Engine::Vector2 mouseDecelerationRate{0.1f, 0.1f};
    Platform::Engine::Vector2 mouseAcceleration{10.0f, 10.0f};
    bool disableNonSwipeVelocity = true;
    // Seconds: the longest drag that still flings.
    float swipeTimeThreshold = 0.3f;
    bool nonMouseInertia = true;
    Platform::Engine::Vector2 nonMouseAcceleration{1.0f, 1.0f};
    Platform::Engine::Vector2 nonMouseDeceleration{0.1f, 0.1f};
    Platform::Engine::Vector2 nonMouseDecelerationDurationMultiplier{0.1f, 0.1f};
    // The largest per-second decay base of keyboard motion: a base of 1 or more would keep
    // the motion going (or growing) for ever after a hold of 100 s.
    float nonMouseMaxDecelerationBase = 0.9f;
    std::vector<TowerPointerButton> mouseButtons{TowerPointerButton::Left};

    Platform::Bus::Subscription OnChanged(TowerInputChanged handler) override {
        return _changed.Add(std::move(handler));
    }

    Platform::Engine::Vector2 MouseInputSensitivity() const override { return mouseInputSensitivity; }
    void SetMouseInputSensitivity(Platform::Engine::Vector2 value) override { mouseInputSensitivity = value; }
    Platform::Engine::Vector2 NonMouseInputSensitivity() const override { return nonMouseInputSensitivity; }
    void SetNonMouseInputSensitivity(Platform::Engine::Vector2 value) override { nonMouseInputSensitivity = value; }
    bool MouseInertia() const override { return mouseInertia; }
    void SetMouseInertia(bool value) override { mouseInertia = value; }
    bool NonMouseInertia() const override { return nonMouseInertia; }
    void SetNonMouseInertia(bool value) override { nonMouseInertia = value; }
    Platform::Engine::Vector2 MouseDecelerationRate() const override { return mouseDecelerationRate; }
    void SetMouseDecelerationRate(Platform::Engine::Vector2 value) override { mouseDecelerationRate = value; }
    Platform::Engine::Vector2 NonMouseAcceleration() const override { return nonMouseAcceleration; }
    void SetNonMouseAcceleration(Platform::Engine::Vector2 value) override { nonMouseAcceleration = value; }
    Platform::Engine::Vector2 NonMouseDeceleration() const override { return nonMouseDeceleration; }
    void SetNonMouseDeceleration(Platform::Engine::Vector2 value) override { nonMouseDeceleration = value; }
    Platform::Engine::Vector2 NonMouseDecelerationDuration() const override {
        return nonMouseDecelerationDurationMultiplier;
    }
    void SetNonMouseDecelerationDuration(Platform::Engine::Vector2 value) override {
        nonMouseDecelerationDurationMultiplier = value;
    }
    float SwipeTimeThreshold() const override { return swipeTimeThreshold; }
    void SetSwipeTimeThreshold(float value) override { swipeTimeThreshold = value; }

    void SetVerticalInput(int value) override;
    void SetHorizontalInput(int value) override;
    void OnInitializePotentialDrag(TowerPointerButton button) override;
    void OnBeginDrag(TowerPointerButton button, Platform::Engine::Vector2 position) override;
    void OnDrag(TowerPointerButton button, Platform::Engine::Vector2 dragPosition) override;
    void OnEndDrag(TowerPointerButton button) override;
    void OnScroll(float scrollDelta, bool isMobile) override;

    // The integration step of one frame, before the camera rig moves: decay, keyboard
    // motion, velocity and the change raised. Runs in the camera updater's pre-update while
    // the subscriptions are held.
    void PreCameraUpdate(float deltaTime);

    bool IsDragging() const { return _isDragging; }
    const InputVelocity& Velocity() const { return _currentVelocity; }
    Platform::Engine::Vector3 CurrentPosition() const { return _currentPosition; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void Update() override;
    void OnDisable() override;

private:
    bool IsTaken(TowerPointerButton button) const;
    bool IsInputAllowed() const;
    // Ends a running drag and says so; the velocity is left to the caller.
    void EndDrag();
    void ReadNonMouseInput();

    std::shared_ptr<ITowerInputStateProvider> _state;
    std::shared_ptr<Game::Input::InputManager> _inputManager;
    std::shared_ptr<Platform::Bus::IPublisher<Game::Input::TowerDragStateChangeEventArgs>> _dragPublisher;
    Base::Collections::ListenerList<Platform::Engine::Vector3> _changed;

    InputVelocity _currentVelocity;
    Platform::Engine::Vector2 _pointerStartLocalPosition{};
    Platform::Engine::Vector3 _targetStartPosition{};
    Platform::Engine::Vector3 _prevPosition{};
    Platform::Engine::Vector3 _currentPosition{};
    bool _isDragging = false;
    float _dragStartTime = 0.0f;
    std::array<int, 2> _simulatedKeyboardInput{0, 0};
    Platform::Engine::Vector2 _nonMouseInput{};
    std::array<float, 2> _nonMouseInputStartTime{0.0f, 0.0f};
    std::array<float, 2> _nonMouseInputEndTime{0.0f, 0.0f};
    std::array<bool, 2> _hasNonMouseInput{false, false};
};

}  // namespace Game::Tower
