#pragma once

#include <string>
#include <string_view>

namespace Base::Utils {

// Player names of the game-services backend may end in "#" and four digits to tell
// equal names apart.
class PlayerNameUtils {
public:
    static constexpr std::string_view DigitSuffixPattern = "^(.*)(#\\d{4})$";

    // The name without its ending of "#" and four digits; any other name unchanged.
    static std::string StripPlayerNameDigitSuffix(std::string_view playerName);
    static bool PlayerNameHasDigitSuffix(std::string_view playerName);
};

}  // namespace Base::Utils
