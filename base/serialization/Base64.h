#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/serialization/Bytes.h"

namespace Base::Serialization {

// Base64 with the standard alphabet and "=" padding, no line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);

    // Strict: the length is a multiple of four, only alphabet characters (no white space),
    // at most two "=" and only at the end, and the unused bits of the last character are
    // zero. Anything else is no value.
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace Base::Serialization
