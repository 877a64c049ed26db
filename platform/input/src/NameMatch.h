#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Platform::Input {

// Names in control paths and action lookups compare ordinally, ignoring ASCII case.
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// `pattern` with '*' standing for any run of characters (none included).
inline bool MatchesWildcard(std::string_view pattern, std::string_view text) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return EqualsIgnoreCase(pattern, text);
    const std::string_view head = pattern.substr(0, star);
    if (text.size() < head.size() || !EqualsIgnoreCase(head, text.substr(0, head.size()))) return false;
    const std::string_view rest = pattern.substr(star + 1);
    for (std::size_t at = head.size(); at <= text.size(); ++at) {
        if (MatchesWildcard(rest, text.substr(at))) return true;
    }
    return false;
}

}  // namespace Platform::Input
