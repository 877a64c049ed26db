#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Input/Fwd.h"
#include "Platform/Input/InputControl.h"

namespace Platform::Input {

// A device and its controls, fed by state events through the input system (scripts in
// tests, window events in the client). Its layout and the layouts it derives from name
// it in control paths ("<Mouse>", "<Pointer>").
class InputDevice {
public:
    virtual ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    // Unique within the input system that holds the device; 0 before it is added.
    int DeviceId() const { return _deviceId; }
    // The layout, with a number when the system holds more than one ("Gamepad1").
    const std::string& Name() const { return _name; }
    const std::string& Layout() const { return _layouts.front(); }
    // Its layout or one it derives from, ignoring case.
    bool IsLayout(std::string_view layout) const;
    const std::vector<std::string>& Usages() const { return _usages; }
    bool HasUsage(std::string_view usage) const;
    InputSystem* System() const { return _system; }

    // Top-level controls in layout order.
    const std::vector<InputControl*>& Children() const { return _children; }
    // Every control, parents before their parts.
    const std::vector<InputControl*>& AllControls() const { return _all; }
    InputControl* TryGetChildControl(std::string_view path) const;
    // Throws std::invalid_argument naming the path when the device has no such control.
    InputControl& operator[](std::string_view path) const;

protected:
    // `layouts`: the device's own layout first, then those it derives from.
    explicit InputDevice(std::vector<std::string> layouts, std::vector<std::string> usages = {});

    InputControl& AddControl(InputControl* parent, std::string name, std::string layout, InputValueType type,
                             std::vector<std::string> usages = {});
    InputControl& AddDerived(InputControl* parent, std::string name, std::string layout, InputValueType type,
                             InputControl::Reader reader, std::vector<std::string> usages = {});
    InputControl& AddButton(std::string name, std::vector<std::string> usages = {}, InputControl* parent = nullptr);
    InputControl& AddAxis(std::string name, std::vector<std::string> usages = {}, InputControl* parent = nullptr);
    // A 2-D control holding x and y; an accumulating one sums each update's events.
    InputControl& AddVector2(std::string name, InputControl* parent = nullptr, bool accumulates = false,
                             std::vector<std::string> usages = {});
    // A stick: x and y, and up, down, left and right as axes of 0..1 each.
    InputControl& AddStick(std::string name, std::vector<std::string> usages = {});
    // A direction pad: up, down, left and right buttons, read as a 2-D value with x and y.
    InputControl& AddDpad(std::string name, std::vector<std::string> usages = {});
    // A key that is down while any of the keys is (shift: either shift key).
    InputControl& AddAnyOf(std::string name, std::vector<InputControl*> keys);

    // Gives a derived control its reader once the controls it reads exist.
    static void SetReader(InputControl& control, InputControl::Reader reader) { control._reader = std::move(reader); }

    // Called after an event wrote the control (and its parts).
    virtual void OnStateWritten(InputControl&) {}

private:
    friend class InputSystem;

    // Whether the control (or its x and y, or its four directions) can take a value of
    // the type.
    static bool CanWrite(const InputControl& control, InputValueType type);
    bool Write(InputControl& control, InputValue value);
    void MarkAccumulatorsStale();
    // Back to rest for each accumulator no event of this update wrote; true when any moved.
    bool ResetStaleAccumulators();

    InputControl& Adopt(std::unique_ptr<InputControl> control);

    std::vector<std::string> _layouts;
    std::vector<std::string> _usages;
    std::string _name;
    int _deviceId = 0;
    InputSystem* _system = nullptr;
    std::vector<std::unique_ptr<InputControl>> _owned;
    std::vector<InputControl*> _all;
    std::vector<InputControl*> _children;
    std::vector<InputControl*> _accumulators;
};

}  // namespace Platform::Input
