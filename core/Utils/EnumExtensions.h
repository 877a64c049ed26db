#pragma once

#include <string>
#include <string_view>

namespace Runtime::Utils {

// Display names of enumeration members for the administrator's flag switches.
class EnumExtensions {
public:
    // The member name with a space before every capital letter that follows a letter,
    // digit or "_" (the regular expression "(\B[A-Z])" replaced by " $1"), trimmed, then
    // every "_" replaced by a space: GameReady -> "Game Ready", HUD -> "H U D",
    // Some_Value -> "Some  Value". A flags value named as "A, B" is treated the same way
    // part by part. Results are cached; safe from any thread.
    static std::string GetFriendlyEnumName(std::string_view memberName);
};

}  // namespace Runtime::Utils
