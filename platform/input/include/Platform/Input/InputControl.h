#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Input/Fwd.h"
#include "Platform/Input/InputValue.h"

namespace Platform::Input {

// One control of a device: a key, a button, an axis, a stick, a touch, or a part of one
// (a stick's x, a touch's position). A control either holds state that events write, or
// reads other controls (a stick's up, the keyboard's shift, the primary touch). Controls
// are made and owned by their device.
class InputControl {
public:
    using Reader = std::function<InputValue()>;

    InputControl(const InputControl&) = delete;
    InputControl& operator=(const InputControl&) = delete;

    const std::string& Name() const { return _name; }
    // "Button", "Key", "Axis", "Integer", "Vector2", "Stick", "Dpad", "Touch", "Vector3"
    // or "Quaternion".
    const std::string& Layout() const { return _layout; }
    // The layout or one it is a kind of (a Key is a Button; a Stick and a Dpad are
    // Vector2s), ignoring case.
    bool IsLayout(std::string_view layout) const;
    InputValueType ValueType() const { return _type; }
    const std::vector<std::string>& Usages() const { return _usages; }
    bool HasUsage(std::string_view usage) const;

    InputDevice& Device() const { return _device; }
    InputControl* Parent() const { return _parent; }
    const std::vector<InputControl*>& Children() const { return _children; }
    // A control below this one by names ("x", "up", "position/x"), ignoring case.
    InputControl* TryGetChildControl(std::string_view path) const;
    // Throws std::invalid_argument naming the path when there is no such control below.
    InputControl& operator[](std::string_view path) const;
    // "/Device/control/child".
    std::string Path() const;

    InputValue ReadValue() const;
    float Magnitude() const { return ReadValue().Magnitude(); }
    // Actuated at least as far as the press point.
    bool IsPressed(float pressPoint = DefaultPressPoint) const { return Magnitude() >= pressPoint; }

    // Events write it directly; otherwise it reads its parts or other controls.
    bool HoldsState() const { return !_reader; }
    // Sums the values of one update's events and returns to its resting value at the
    // next update that brings none (deltas, scrolling).
    bool Accumulates() const { return _accumulates; }

    static constexpr float DefaultPressPoint = 0.5f;

private:
    friend class InputDevice;

    InputControl(InputDevice& device, InputControl* parent, std::string name, std::string layout, InputValueType type,
                 std::vector<std::string> usages, Reader reader);

    InputDevice& _device;
    InputControl* _parent;
    std::string _name;
    std::string _layout;
    InputValueType _type;
    std::vector<std::string> _usages;
    std::vector<InputControl*> _children;
    Reader _reader;
    InputValue _state;
    bool _accumulates = false;
    // An accumulating control whose sum belongs to an earlier update.
    bool _stale = false;
};

}  // namespace Platform::Input
