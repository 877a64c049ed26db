#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Input {

// One entry of a list such as "Scale(factor=0.05),AxisDeadzone": a name and its
// parameters in the order given.
struct NamedParameters {
    std::string name;
    std::vector<std::pair<std::string, std::string>> values;

    // Reads the list; false with the reason for malformed text. Blank text is an empty list.
    static bool ParseList(std::string_view text, std::vector<NamedParameters>& list, std::string& error);
    // Invariant-culture numbers; "true" and "false" read as 1 and 0.
    static bool ParseNumber(std::string_view text, float& value);
};

}  // namespace Platform::Input
