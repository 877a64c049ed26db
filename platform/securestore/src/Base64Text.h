#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::SecureStore {

// Standard Base64 with "=" padding, read strictly: anything but whole groups of the
// alphabet is no text.
class Base64Text {
public:
    static std::string Encode(std::string_view bytes);
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace Platform::SecureStore
