/*
 * Lets a button on the screen act as a control of an input device. Pointer down and up send 1 and
 * 0 through SendValueToControl, which resolves the control path each time and queues the value
 * with the current input system. If no existing device has the control, a device of the path's
 * layout is added for it. _lastSent remembers the last value so that a button disabled while
 * pressed can still be released.
 */
#include "Platform/Input/OnScreenButton.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "Platform/Input/Devices.h"
#include "Platform/Input/InputControlPath.h"
#include "Platform/Input/InputSystem.h"
#include "Platform/Log/Debug.h"

namespace Platform::Input {

namespace {

// A device of the layout for the on-screen controls to write to; null for a layout the
// layer makes no device of.
InputDevice* AddDeviceOfLayout(InputSystem& system, const std::string& layout) {
    struct Maker {
        const char* layout;
        InputDevice& (*make)(InputSystem&);
    };
    // The lambdas capture nothing, so they convert to plain function pointers and the table can be
    // constexpr.
    static constexpr Maker Makers[] = {
        {"Keyboard", [](InputSystem& s) -> InputDevice& { return s.AddDevice<Keyboard>(); }},
        {"Mouse", [](InputSystem& s) -> InputDevice& { return s.AddDevice<Mouse>(); }},
        {"Gamepad", [](InputSystem& s) -> InputDevice& { return s.AddDevice<Gamepad>(); }},
        {"Joystick", [](InputSystem& s) -> InputDevice& { return s.AddDevice<Joystick>(); }},
        {"Pen", [](InputSystem& s) -> InputDevice& { return s.AddDevice<Pen>(); }},
        {"Touchscreen", [](InputSystem& s) -> InputDevice& { return s.AddDevice<Touchscreen>(); }},
    };
    for (const Maker& maker : Makers) {
        // Ignores case, so "gamepad" finds "Gamepad". The lengths are compared first because
        // std::equal gets no end for the second range and would read past a shorter name.
        if (std::string_view(maker.layout).size() == layout.size() &&
            std::equal(layout.begin(), layout.end(), maker.layout, [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return &maker.make(system);
        }
    }
    return nullptr;
}

}  // namespace

void OnScreenButton::OnPointerDown(Ui::PointerEventData&) { SendValueToControl(1.0f); }

void OnScreenButton::OnPointerUp(Ui::PointerEventData&) { SendValueToControl(0.0f); }

void OnScreenButton::OnDisable() {
    // No pointer-up may reach a disabled button, so a control left at a nonzero value is set back
    // here.
    if (_lastSent && *_lastSent != 0.0f) SendValueToControl(0.0f);
}

void OnScreenButton::SendValueToControl(float value) {
    InputControl* control = ResolveControl();
    // A null control also covers the case of no current system, so Current() below does not throw.
    if (!control) return;
    InputSystem::Current().QueueValue(*control, value);
    _lastSent = value;
}

InputControl* OnScreenButton::ResolveControl() {
    InputSystem* system = InputSystem::TryCurrent();
    if (!system) return nullptr;
    std::string error;
    const auto path = InputControlPath::Parse(controlPath, &error);
    if (path) {
        for (InputDevice* device : system->Devices()) {
            const std::vector<InputControl*> controls = path->FindControls(*device);
            // The first match wins, in the order the devices were added to the system.
            if (!controls.empty()) return controls.front();
        }
        const std::string& layout = path->Parts().empty() ? std::string() : path->Parts().front().layout;
        // Only the first part of the path names a layout. Without one there is nothing to create
        // and the path is reported as unresolved.
        if (InputDevice* added = layout.empty() ? nullptr : AddDeviceOfLayout(*system, layout)) {
            const std::vector<InputControl*> controls = path->FindControls(*added);
            if (!controls.empty()) return controls.front();
        }
        error = "no control of the input system's devices has that path";
    }
    // Logs once per path text, as this runs at every press and release; a changed path is reported
    // again.
    if (_loggedPath != controlPath) {
        _loggedPath = controlPath;
        Log::Debug::LogError("The on-screen button's control path \"" + controlPath + "\" names no control: " + error);
    }
    return nullptr;
}

}  // namespace Platform::Input
