#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Services::Detail {

// The URL-safe Base64 alphabet of JSON Web Tokens and Keys (RFC 4648 section 5), without
// padding; padding, when present, is accepted.
class Base64Url {
public:
    // Nothing when the text holds a character outside the alphabet or cannot be a
    // complete encoding.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Platform::Services::Detail
