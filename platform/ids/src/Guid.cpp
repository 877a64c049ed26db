#include "Platform/Ids/Guid.h"

#include <algorithm>
#include <random>

namespace Platform::Ids {

Guid Guid::NewGuid() {
    std::random_device random;
    Guid guid;
    for (std::size_t i = 0; i < guid._bytes.size(); i += 4) {
        const std::uint32_t word = random();
        for (std::size_t j = 0; j < 4; ++j) guid._bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    guid._bytes[6] = static_cast<std::uint8_t>((guid._bytes[6] & 0x0f) | 0x40);  // version 4
    guid._bytes[8] = static_cast<std::uint8_t>((guid._bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    return guid;
}

bool Guid::IsEmpty() const {
    return std::all_of(_bytes.begin(), _bytes.end(), [](std::uint8_t byte) { return byte == 0; });
}

std::string Guid::ToString() const {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += hex[_bytes[i] >> 4];
        text += hex[_bytes[i] & 15];
    }
    return text;
}

}  // namespace Platform::Ids
