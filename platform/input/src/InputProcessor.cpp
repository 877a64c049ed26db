/*
 * Compiles a textual list of processors and runs input values through them. CompileList turns each
 * entry into a kind with up to two optional numbers, checked against a table of known names.
 * ApplyAll then feeds a value through the processors, where a number left out gets its default
 * only at that moment.
 */
#include "InputProcessor.h"

#include <algorithm>
#include <cmath>

#include "NameMatch.h"
#include "NamedParameters.h"

namespace Platform::Input {

namespace {

float Deadzone(float value, float min, float max) {
    const float size = std::fabs(value);
    if (size < min) return 0.0f;
    // The max <= min test also keeps the division below from dividing by zero; the zone then acts
    // as a step from 0 to full size at min.
    if (size > max || max <= min) return value < 0.0f ? -1.0f : 1.0f;
    const float scaled = (size - min) / (max - min);
    return value < 0.0f ? -scaled : scaled;
}

// Applies f to the components the value's type uses: x for Float, y for the others too, and z for
// Vector3 alone.
template <class F>
InputValue EachComponent(InputValue value, F&& f) {
    value.x = f(value.x);
    if (value.type != InputValueType::Float) value.y = f(value.y);
    if (value.type == InputValueType::Vector3) value.z = f(value.z);
    return value;
}

}  // namespace

// Appends to processors in text order. Entries ahead of a faulty one have already been added when
// it returns false.
bool InputProcessor::CompileList(std::string_view text, std::vector<InputProcessor>& processors, std::string& error) {
    std::vector<NamedParameters> list;
    if (!NamedParameters::ParseList(text, list, error)) return false;
    struct Known {
        const char* name;
        Kind kind;
        const char* first;
        const char* second;
    };
    // The two names in a row decide which parameter lands in _first and which in _second; null
    // means there is no such parameter.
    static constexpr Known known[] = {
        {"Scale", Kind::Scale, "factor", nullptr},
        {"ScaleVector2", Kind::ScaleVector2, "x", "y"},
        {"Invert", Kind::Invert, nullptr, nullptr},
        {"InvertVector2", Kind::InvertVector2, "invertX", "invertY"},
        {"Clamp", Kind::Clamp, "min", "max"},
        {"AxisDeadzone", Kind::AxisDeadzone, "min", "max"},
        {"StickDeadzone", Kind::StickDeadzone, "min", "max"},
        {"NormalizeVector2", Kind::NormalizeVector2, nullptr, nullptr},
    };
    for (const NamedParameters& entry : list) {
        const auto found = std::find_if(std::begin(known), std::end(known),
                                        [&entry](const Known& k) { return EqualsIgnoreCase(k.name, entry.name); });
        if (found == std::end(known)) {
            error = "unknown processor '" + entry.name + "'";
            return false;
        }
        InputProcessor processor;
        processor._kind = found->kind;
        for (const auto& [name, given] : entry.values) {
            float number = 0.0f;
            // The null test must come first, as a null name cannot be compared.
            const bool first = found->first && EqualsIgnoreCase(name, found->first);
            const bool second = found->second && EqualsIgnoreCase(name, found->second);
            if (!first && !second) {
                error = "processor '" + entry.name + "' has no parameter '" + name + "'";
                return false;
            }
            if (!NamedParameters::ParseNumber(given, number)) {
                error = "parameter '" + name + "' of processor '" + entry.name + "' is not a number: '" + given + "'";
                return false;
            }
            (first ? processor._first : processor._second) = number;
        }
        processors.push_back(processor);
    }
    return true;
}

InputValue InputProcessor::ApplyAll(const std::vector<InputProcessor>& processors, InputValue value,
                                    const InputSettings& settings) {
    // Order matters, as each step gets the previous result: -0.5 inverted and then clamped to 0 to
    // 1 gives 0.5, but clamped first it gives 0.
    for (const InputProcessor& processor : processors) value = processor.Apply(value, settings);
    return value;
}

InputValue InputProcessor::Apply(InputValue value, const InputSettings& settings) const {
    switch (_kind) {
        case Kind::Scale: {
            const float factor = _first.value_or(1.0f);
            return EachComponent(value, [factor](float v) { return v * factor; });
        }
        case Kind::ScaleVector2:
            value.x *= _first.value_or(1.0f);
            value.y *= _second.value_or(1.0f);
            return value;
        case Kind::Invert:
            return EachComponent(value, [](float v) { return -v; });
        case Kind::InvertVector2:
            // The numbers serve as flags. Left out, they count as 1, so both axes flip by default;
            // invertX at 0 flips y alone.
            if (_first.value_or(1.0f) != 0.0f) value.x = -value.x;
            if (_second.value_or(1.0f) != 0.0f) value.y = -value.y;
            return value;
        case Kind::Clamp: {
            const float min = _first.value_or(0.0f);
            const float max = _second.value_or(0.0f);
            // std::clamp requires min <= max, so a smaller max is raised to min; min 2 with max 1
            // turns every input into 2.
            return EachComponent(value, [min, max](float v) { return std::clamp(v, min, std::max(min, max)); });
        }
        case Kind::AxisDeadzone: {
            // Limits not given in the text come from the settings passed with this call, so
            // changed settings apply without compiling again.
            const float min = _first.value_or(settings.DefaultDeadzoneMin);
            const float max = _second.value_or(settings.DefaultDeadzoneMax);
            return EachComponent(value, [min, max](float v) { return Deadzone(v, min, max); });
        }
        case Kind::StickDeadzone: {
            const float min = _first.value_or(settings.DefaultDeadzoneMin);
            const float max = _second.value_or(settings.DefaultDeadzoneMax);
            const float size = value.Magnitude();
            if (size <= 0.0f) return value;
            // Works on the length rather than on each axis, so the direction is kept. With limits
            // 0.2 and 1, (0.36, 0.48) has length 0.6, which scales to 0.5 and gives (0.3, 0.4).
            const float scaled = std::fabs(Deadzone(size, min, max));
            return EachComponent(value, [scaled, size](float v) { return v / size * scaled; });
        }
        case Kind::NormalizeVector2: {
            const float size = std::sqrt(value.x * value.x + value.y * value.y);
            // Short vectors are stretched as well: (0.3, 0.4) becomes (0.6, 0.8). A zero vector
            // has no direction and stays as it is.
            if (size > 0.0f) {
                value.x /= size;
                value.y /= size;
            }
            return value;
        }
    }
    return value;
}

}  // namespace Platform::Input
