#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Startup {

// Which links the program hands to the host at all: an absolute "scheme://..." link of
// one of the allowed schemes (compared ignoring case, as schemes are), without spaces or
// control characters. Everything else (file:, javascript:, a bare word, an option such
// as "-flag", an empty text) is refused.
class UrlSchemePolicy {
public:
    // The schemes without their "://".
    explicit UrlSchemePolicy(std::vector<std::string> allowedSchemes);

    // http, https and the game's own scheme, taken from its deep-link prefix
    // ("brightmantle://").
    static UrlSchemePolicy ForGame(std::string_view deepLinkPrefix);

    // Nothing when the link may be opened; otherwise why not, naming at most its scheme
    // (a link can carry a secret: it is never repeated).
    std::optional<std::string> Check(std::string_view url) const;

    const std::vector<std::string>& AllowedSchemes() const { return _allowed; }

private:
    std::vector<std::string> _allowed;  // lower case
};

}  // namespace Game::Startup
