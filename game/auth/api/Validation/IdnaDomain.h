#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::Auth {

// A domain name in its ASCII form (international labels in Punycode, "xn--..."), by
// libidn2's UTS #46 mapping without the transitional rules; none for a domain that
// mapping refuses (empty or overlong labels, control and other disallowed characters,
// malformed UTF-8).
class IdnaDomain {
public:
    static std::optional<std::string> ToAscii(std::string_view domain);
};

}  // namespace Game::Auth
