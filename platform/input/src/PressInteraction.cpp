/*
 * Compiles the text of an interaction into a PressInteraction, using NamedParameters for the
 * syntax and adding the rules on names and values.
 */
#include "PressInteraction.h"

#include <vector>

#include "NameMatch.h"
#include "NamedParameters.h"

namespace Platform::Input {

bool PressInteraction::Compile(std::string_view text, PressInteraction& interaction, std::string& error) {
    std::vector<NamedParameters> list;
    if (!NamedParameters::ParseList(text, list, error)) return false;
    // Resets the result only after the text has parsed; later errors can leave it partly filled,
    // so use it only when true is returned.
    interaction = {};
    if (list.empty()) return true;
    if (list.size() > 1) {
        error = "one interaction at most is supported, not '" + std::string(text) + "'";
        return false;
    }
    const NamedParameters& entry = list.front();
    if (!EqualsIgnoreCase(entry.name, "Press")) {
        error = "unknown interaction '" + entry.name + "'";
        return false;
    }
    interaction.present = true;
    for (const auto& [name, value] : entry.values) {
        float number = 0.0f;
        if (!NamedParameters::ParseNumber(value, number)) {
            error = "parameter '" + name + "' of interaction 'Press' is not a number: '" + value + "'";
            return false;
        }
        if (EqualsIgnoreCase(name, "pressPoint")) {
            interaction.pressPoint = number;
        } else if (EqualsIgnoreCase(name, "behavior") && (number == 0.0f || number == 1.0f || number == 2.0f)) {
            interaction.behavior = static_cast<Behavior>(static_cast<int>(number));
        } else {
            error = "interaction 'Press' has no parameter '" + name + "=" + value + "'";
            return false;
        }
    }
    return true;
}

}  // namespace Platform::Input
