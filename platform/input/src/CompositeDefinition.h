#pragma once

#include <string>
#include <string_view>

#include "Platform/Input/InputValue.h"

namespace Platform::Input {

// A composite binding compiled from its path ("2DVector(mode=2)", "Dpad", "1DAxis").
struct CompositeDefinition {
    enum class Kind { Vector2, Axis };
    // 2DVector and Dpad: how the four parts make the vector.
    enum class Mode { DigitalNormalized = 0, Digital = 1, Analog = 2 };
    // 1DAxis: what both parts actuated at once give.
    enum class WhichSideWins { Neither = 0, Positive = 1, Negative = 2 };

    static constexpr int MaxParts = 4;

    Kind kind = Kind::Vector2;
    Mode mode = Mode::DigitalNormalized;
    float minValue = -1.0f;
    float maxValue = 1.0f;
    WhichSideWins whichSideWins = WhichSideWins::Neither;

    // False with the reason for an unknown composite or parameter.
    static bool Compile(std::string_view path, CompositeDefinition& definition, std::string& error);
    // up 0, down 1, left 2, right 3; negative 0, positive 1; -1 for a name the kind lacks.
    int PartIndex(std::string_view name) const;
    // From each part's strongest actuation; `pressPoint` decides a digital part.
    InputValue Evaluate(const float (&parts)[MaxParts], float pressPoint) const;
};

}  // namespace Platform::Input
