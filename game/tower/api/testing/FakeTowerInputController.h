/*
 * Logs what is fed into the tower's input and lets the test send the resulting movement itself.
 * Calls go as text into one list, while pointer positions go into a second list that grows only on
 * begin and drag. Input calls and change events are not linked: feeding a drag raises nothing, and
 * Raise records nothing. The tuning values are kept for reading back and never alter a delta.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/collections/ListenerList.h"
#include "game/tower/api/ITowerInputController.h"

namespace Game::Tower::Testing {

// A tower input that records its calls as text ("H1", "V-1", "begin", "drag", "end",
// "press", "scroll 0.5") and raises OnChanged when the test says; its tuning is stored.
class FakeTowerInputController final : public ITowerInputController {
public:
    Platform::Bus::Subscription OnChanged(TowerInputChanged handler) override {
        return _changed.Add(std::move(handler));
    }
    // Passes the delta as given: neither the sensitivities nor the inertia settings are applied to
    // it.
    void Raise(Platform::Engine::Vector3 delta) { _changed.Raise(delta); }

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
    Platform::Engine::Vector2 NonMouseDecelerationDuration() const override { return nonMouseDecelerationDuration; }
    void SetNonMouseDecelerationDuration(Platform::Engine::Vector2 value) override {
        nonMouseDecelerationDuration = value;
    }
    float SwipeTimeThreshold() const override { return swipeTimeThreshold; }
    void SetSwipeTimeThreshold(float value) override { swipeTimeThreshold = value; }

    // Each call is logged, also a repeated value or a return to zero, so setting 1 and then 0
    // leaves "V1" and "V0".
    void SetVerticalInput(int value) override { inputs.push_back("V" + std::to_string(value)); }
    void SetHorizontalInput(int value) override { inputs.push_back("H" + std::to_string(value)); }
    // The button is ignored here and in the drag calls, so the log cannot tell which one was used.
    void OnInitializePotentialDrag(TowerPointerButton) override { inputs.push_back("press"); }
    void OnBeginDrag(TowerPointerButton, Platform::Engine::Vector2 position) override {
        inputs.push_back("begin");
        // Positions has its own index: press, begin, drag, end makes four inputs but two
        // positions, and the drag is inputs[2] and positions[1].
        positions.push_back(position);
    }
    void OnDrag(TowerPointerButton, Platform::Engine::Vector2 dragPosition) override {
        inputs.push_back("drag");
        positions.push_back(dragPosition);
    }
    void OnEndDrag(TowerPointerButton) override { inputs.push_back("end"); }
    void OnScroll(float scrollDelta, bool isMobile) override {
        // The delta keeps the six decimals of std::to_string, so 0.5 is logged as "scroll
        // 0.500000", or "pinch 0.500000" when isMobile is set.
        inputs.push_back(std::string(isMobile ? "pinch " : "scroll ") + std::to_string(scrollDelta));
    }

    std::vector<std::string> inputs;
    // The positions of the begin and drag calls, in order.
    std::vector<Platform::Engine::Vector2> positions;
    // From here on the fields are the storage behind the tuning getters and setters, and a test
    // can also set or read them directly.
    Platform::Engine::Vector2 mouseInputSensitivity{};
    Platform::Engine::Vector2 nonMouseInputSensitivity{};
    bool mouseInertia = false;
    bool nonMouseInertia = false;
    Platform::Engine::Vector2 mouseDecelerationRate{};
    Platform::Engine::Vector2 nonMouseAcceleration{};
    Platform::Engine::Vector2 nonMouseDeceleration{};
    Platform::Engine::Vector2 nonMouseDecelerationDuration{};
    float swipeTimeThreshold = 0.0f;

private:
    // Holds the OnChanged handlers; Raise is the one place that calls them.
    Base::Collections::ListenerList<Platform::Engine::Vector3> _changed;
};

}  // namespace Game::Tower::Testing
