/*
 * Supplies input from memory for tests. A test writes through the setters, and the code being
 * tested reads through IInputSource. Axes, look and held buttons last until they are changed,
 * while the edges and double presses last until NextFrame, so a test calls that between simulated
 * frames.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "Platform/Character/IInputSource.h"

namespace Platform::Character::Testing {

// An input source a test sets by hand: axes and look by value, buttons by state. Press and
// Release mark the frame's down and up edges until NextFrame clears them.
class FakeInputSource final : public IInputSource {
public:
    void SetAxis(const std::string& name, float value) { _axes[name] = value; }
    void SetLook(Engine::Vector2 look) { _look = look; }
    void Press(const std::string& name) {
        // After Press and then NextFrame, GetButton is still true but GetButtonDown is false.
        _held.insert(name);
        _down.insert(name);
    }
    void DoublePress(const std::string& name) {
        Press(name);
        _double.insert(name);
    }
    void Release(const std::string& name) {
        // The down edge is kept, so a press and release within one frame reports both edges while
        // GetButton is false.
        _held.erase(name);
        _up.insert(name);
    }
    void NextFrame() {
        _down.clear();
        _up.clear();
        _double.clear();
    }

    float GetAxis(std::string_view name) const override { return Find(name); }
    float GetAxisRaw(std::string_view name) const override {
        const float value = Find(name);
        // Keeps only the sign: 0.3 reads as 1, -0.2 as -1 and 0 as 0.
        return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
    }
    bool GetButton(std::string_view name) const override { return _held.contains(std::string(name)); }
    bool GetButtonDown(std::string_view name) const override { return _down.contains(std::string(name)); }
    bool GetButtonUp(std::string_view name) const override { return _up.contains(std::string(name)); }
    bool GetDoublePress(std::string_view name) const override { return _double.contains(std::string(name)); }
    Engine::Vector2 GetLookVector() const override { return _look; }

private:
    float Find(std::string_view name) const {
        // An axis that was never set reads 0, and looking it up does not add it.
        const auto found = _axes.find(std::string(name));
        return found != _axes.end() ? found->second : 0.0f;
    }

    std::map<std::string, float> _axes;
    std::set<std::string> _held, _down, _up, _double;
    Engine::Vector2 _look;
};

}  // namespace Platform::Character::Testing
