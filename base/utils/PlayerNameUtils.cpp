#include "base/utils/PlayerNameUtils.h"

namespace Base::Utils {

namespace {

constexpr std::size_t SuffixLength = 5;

// DigitSuffixPattern by hand: "." of the first group matches anything but a line feed,
// and the suffix is "#" followed by four ASCII digits at the very end.
bool MatchesDigitSuffix(std::string_view name) {
    if (name.size() < SuffixLength) return false;
    const std::string_view suffix = name.substr(name.size() - SuffixLength);
    if (suffix[0] != '#') return false;
    for (std::size_t i = 1; i < SuffixLength; ++i) {
        if (suffix[i] < '0' || suffix[i] > '9') return false;
    }
    return name.substr(0, name.size() - SuffixLength).find('\n') == std::string_view::npos;
}

}  // namespace

std::string PlayerNameUtils::StripPlayerNameDigitSuffix(std::string_view playerName) {
    if (!MatchesDigitSuffix(playerName)) return std::string(playerName);
    return std::string(playerName.substr(0, playerName.size() - SuffixLength));
}

bool PlayerNameUtils::PlayerNameHasDigitSuffix(std::string_view playerName) { return MatchesDigitSuffix(playerName); }

}  // namespace Base::Utils
