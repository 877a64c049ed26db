/*
 * Decides whether a link may be opened, and gives the reason when it may not. Check runs its tests
 * in a fixed order, each relying on the ones before: the scheme is looked up only once it is well
 * formed, and the address is cut out only once the scheme is known. Both sides of the lookup are
 * lowered first, so plain equality is enough.
 */
#include "game/startup/Lifecycle/UrlSchemePolicy.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Game::Startup {

namespace {

// std::tolower is undefined for negative values other than EOF, which a plain char can hold; hence
// the cast.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), followed by ':'; empty when the
// text does not begin with one.
std::string_view SchemeOf(std::string_view url) {
    if (url.empty() || !IsAsciiLetter(url.front())) return {};
    for (std::size_t i = 1; i < url.size(); ++i) {
        const char c = url[i];
        if (c == ':') return url.substr(0, i);
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '+' && c != '-' && c != '.') return {};
    }
    return {};
}

}  // namespace

UrlSchemePolicy::UrlSchemePolicy(std::vector<std::string> allowedSchemes) {
    for (auto& scheme : allowedSchemes) {
        // Empty entries are dropped, so an empty deep-link prefix leaves just http and https.
        if (!scheme.empty()) _allowed.push_back(LowerCase(scheme));
    }
}

UrlSchemePolicy UrlSchemePolicy::ForGame(std::string_view deepLinkPrefix) {
    const std::size_t colon = deepLinkPrefix.find(':');
    return UrlSchemePolicy({"http", "https", std::string(deepLinkPrefix.substr(0, colon))});
}

std::optional<std::string> UrlSchemePolicy::Check(std::string_view url) const {
    if (url.empty()) return "an empty link";
    const bool unprintable = std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass as control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    if (unprintable) return "a link with spaces or control characters";
    const std::string_view scheme = SchemeOf(url);
    if (scheme.empty()) return "a link without a scheme";
    // Bounded, so a long run of letters before a colon does not flood the log.
    constexpr std::size_t MaxSchemeShown = 32;
    const std::string lower = LowerCase(scheme);
    if (std::find(_allowed.begin(), _allowed.end(), lower) == _allowed.end()) {
        return "a link with the scheme \"" + lower.substr(0, MaxSchemeShown) + "\"";
    }
    const std::string_view rest = url.substr(scheme.size() + 1);
    if (rest.size() <= 2 || rest.substr(0, 2) != "//") return "a link without an address after its scheme";
    return std::nullopt;
}

}  // namespace Game::Startup
