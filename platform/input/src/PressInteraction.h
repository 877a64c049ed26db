#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Input {

// The "Press" interaction of an action or a binding, compiled from its text.
struct PressInteraction {
    enum class Behavior { PressOnly = 0, ReleaseOnly = 1, PressAndRelease = 2 };

    bool present = false;
    // None: the input system's default press point.
    std::optional<float> pressPoint;
    Behavior behavior = Behavior::PressOnly;

    // Blank text is no interaction; anything but one "Press" entry is an error.
    static bool Compile(std::string_view text, PressInteraction& interaction, std::string& error);
};

}  // namespace Platform::Input
