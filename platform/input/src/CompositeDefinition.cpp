/*
 * Turns a composite binding's path text into a checked definition and combines its parts' readings
 * into one value. Compile settles the kind first and then accepts just that kind's parameters.
 * PartIndex gives a part's name its slot and Evaluate reads the slots back, so the two must agree
 * on the order.
 */
#include "CompositeDefinition.h"

#include <cmath>
#include <vector>

#include "NameMatch.h"
#include "NamedParameters.h"

namespace Platform::Input {

bool CompositeDefinition::Compile(std::string_view path, CompositeDefinition& definition, std::string& error) {
    std::vector<NamedParameters> list;
    if (!NamedParameters::ParseList(path, list, error)) return false;
    if (list.size() != 1) {
        error = "a composite's path names one composite, not '" + std::string(path) + "'";
        return false;
    }
    const NamedParameters& entry = list.front();
    // Starts from the defaults, so a parameter the path leaves out keeps its default. A failure
    // further down leaves the caller's definition partly filled.
    definition = {};
    if (EqualsIgnoreCase(entry.name, "2DVector") || EqualsIgnoreCase(entry.name, "Dpad")) {
        definition.kind = Kind::Vector2;
    } else if (EqualsIgnoreCase(entry.name, "1DAxis")) {
        definition.kind = Kind::Axis;
    } else {
        error = "unknown composite '" + entry.name + "'";
        return false;
    }
    for (const auto& [name, value] : entry.values) {
        float number = 0.0f;
        const bool isNumber = NamedParameters::ParseNumber(value, number);
        // The enumerated parameters need whole numbers: mode=2 passes, while mode=1.5 falls
        // through to the error below. Together with the check for 0 to 2 this keeps the casts
        // within the declared enumerators.
        const bool whole = isNumber && number == std::floor(number);
        if (definition.kind == Kind::Vector2 && EqualsIgnoreCase(name, "mode") && whole && number >= 0.0f &&
            number <= 2.0f) {
            definition.mode = static_cast<Mode>(static_cast<int>(number));
        } else if (definition.kind == Kind::Axis && EqualsIgnoreCase(name, "minValue") && isNumber) {
            definition.minValue = number;
        } else if (definition.kind == Kind::Axis && EqualsIgnoreCase(name, "maxValue") && isNumber) {
            definition.maxValue = number;
        } else if (definition.kind == Kind::Axis && EqualsIgnoreCase(name, "whichSideWins") && whole &&
                   number >= 0.0f && number <= 2.0f) {
            definition.whichSideWins = static_cast<WhichSideWins>(static_cast<int>(number));
        } else {
            error = "composite '" + entry.name + "' has no parameter '" + name + "=" + value + "'";
            return false;
        }
    }
    return true;
}

int CompositeDefinition::PartIndex(std::string_view name) const {
    // The position in the array is the slot Evaluate reads, so reordering the names here alone
    // would swap directions.
    static constexpr const char* vectorParts[] = {"up", "down", "left", "right"};
    static constexpr const char* axisParts[] = {"negative", "positive"};
    if (kind == Kind::Vector2) {
        for (int i = 0; i < 4; ++i) {
            if (EqualsIgnoreCase(name, vectorParts[i])) return i;
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            if (EqualsIgnoreCase(name, axisParts[i])) return i;
        }
    }
    return -1;
}

InputValue CompositeDefinition::Evaluate(const float (&parts)[MaxParts], float pressPoint) const {
    if (kind == Kind::Axis) {
        const float negative = parts[0];
        const float positive = parts[1];
        // Each side scales its own half of the range. With minValue -1 and maxValue 3 the middle
        // is 1, so positive at 0.5 gives 2 and negative at 1 gives -1.
        const float middle = (minValue + maxValue) * 0.5f;
        bool useNegative = negative > 0.0f;
        bool usePositive = positive > 0.0f;
        // Under Neither both flags turn false, and the result is the middle.
        if (useNegative && usePositive) {
            useNegative = whichSideWins == WhichSideWins::Negative;
            usePositive = whichSideWins == WhichSideWins::Positive;
        }
        if (usePositive) return InputValue::Of(middle + (maxValue - middle) * positive);
        if (useNegative) return InputValue::Of(middle - (middle - minValue) * negative);
        return InputValue::Of(middle);
    }
    float up = parts[0];
    float down = parts[1];
    float left = parts[2];
    float right = parts[3];
    // A part exactly at the press point counts as pressed. Analog mode skips this and keeps the
    // raw strengths.
    if (mode != Mode::Analog) {
        up = up >= pressPoint ? 1.0f : 0.0f;
        down = down >= pressPoint ? 1.0f : 0.0f;
        left = left >= pressPoint ? 1.0f : 0.0f;
        right = right >= pressPoint ? 1.0f : 0.0f;
    }
    // Opposite parts cancel out. Up and right pressed give (1, 1), which DigitalNormalized
    // shortens to about (0.71, 0.71) so a diagonal is no longer than a straight direction.
    Engine::Vector2 vector(right - left, up - down);
    if (mode == Mode::DigitalNormalized) vector = vector.Normalized();
    return InputValue::Of(vector);
}

}  // namespace Platform::Input
