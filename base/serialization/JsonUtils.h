#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "Platform/Json/Json.h"

namespace Base::Serialization {

class JsonUtils {
public:
    // The UTF-8 JSON document in the buffer (a leading byte-order mark is skipped), read
    // as T with T's own conversion. Nothing is caught: a malformed document, a member
    // named twice in one object or a type mismatch throws (nlohmann::json::exception or
    // Platform::Json::JsonError, both std::exception) to the caller, which turns it into
    // its own error result. A buffer past the limits is a JsonError with the reason,
    // thrown before anything is parsed.
    template <typename T>
    static T Deserialize(std::span<const std::uint8_t> buffer, const Platform::Json::JsonLimits& limits = {}) {
        const std::string_view text(reinterpret_cast<const char*>(buffer.data()), buffer.size());
        if (auto refused = Platform::Json::CheckLimits(text, limits)) throw Platform::Json::JsonError(*refused);
        const auto document = Platform::Json::ReadDocument(text);
        T value{};
        document.get_to(value);
        return value;
    }
};

}  // namespace Base::Serialization
