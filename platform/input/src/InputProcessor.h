#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Input/InputSettings.h"
#include "Platform/Input/InputValue.h"

namespace Platform::Input {

// One processor of a binding or an action, compiled from its text.
class InputProcessor {
public:
    // Reads a comma-separated processor list ("Scale(factor=0.05)"); false with the reason
    // for an unknown processor or parameter, or a malformed number.
    static bool CompileList(std::string_view text, std::vector<InputProcessor>& processors, std::string& error);
    static InputValue ApplyAll(const std::vector<InputProcessor>& processors, InputValue value,
                               const InputSettings& settings);

    InputValue Apply(InputValue value, const InputSettings& settings) const;

private:
    enum class Kind {
        Scale,
        ScaleVector2,
        Invert,
        InvertVector2,
        Clamp,
        AxisDeadzone,
        StickDeadzone,
        NormalizeVector2
    };

    Kind _kind = Kind::Scale;
    std::optional<float> _first;
    std::optional<float> _second;
};

}  // namespace Platform::Input
