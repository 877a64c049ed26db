#include "Platform/Ids/Guid.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/SecureStore/SecureRandom.h"

namespace Platform::Ids {

Guid Guid::NewGuid() {
    Guid guid;
    std::string error;
    if (!SecureStore::SecureRandom::Fill(guid._bytes, error)) {
        throw std::runtime_error("No random bytes for a new GUID (" + error + ")");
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
