#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Input/Fwd.h"

namespace Platform::Input {

// A parsed control path: a device part, then one part per level of controls, separated
// by '/'. Each part may give a layout in angle brackets, a usage in braces and a name,
// in which '*' stands for any run of characters; a part of only "*" matches anything.
// "#(...)" display names are allowed and ignored. A leading '/' names the device by its
// name ("/Keyboard/a"). Examples: "<Keyboard>/shift", "*/{Submit}",
// "<Touchscreen>/touch*/position", "<Joystick>/{Hatswitch}", "<Gamepad>/leftStick/up".
// Names, layouts and usages compare ignoring case. A path to a device no system has
// ("<XRController>/trigger") parses and finds nothing.
class InputControlPath {
public:
    struct Part {
        std::string layout;
        std::string usage;
        std::string name;
    };

    // None, with the reason in `error`, for malformed text.
    static std::optional<InputControlPath> Parse(std::string_view path, std::string* error = nullptr);

    const std::string& Text() const { return _text; }
    const std::vector<Part>& Parts() const { return _parts; }
    bool MatchesDevice(const InputDevice& device) const;
    // The device's controls the path names, parents before their parts.
    std::vector<InputControl*> FindControls(const InputDevice& device) const;

private:
    std::string _text;
    std::vector<Part> _parts;
};

}  // namespace Platform::Input
