/*
 * Turns bytes from the system's secure random source into hexadecimal or decimal text; both
 * methods draw through RandomBytes, which throws instead of returning a buffer that could not be
 * filled.
 */
#include "RandomText.h"

#include <stdexcept>
#include <vector>

#include "Platform/SecureStore/SecureRandom.h"

namespace Platform::Services::Detail {

namespace {

std::vector<unsigned char> RandomBytes(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    std::string error;
    if (!SecureStore::SecureRandom::Fill(bytes, error)) {
        throw std::runtime_error("The system's random source failed");
    }
    return bytes;
}

}  // namespace

std::string RandomText::Hex(std::size_t bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : RandomBytes(bytes)) {
        // High half first: byte 0x3A becomes "3a", so the text is twice as long as the byte count.
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

std::string RandomText::Digits(std::size_t count) {
    std::string text;
    // 250 is the largest multiple of 10 below 256: bytes above it are drawn again, so
    // every digit is equally likely.
    while (text.size() < count) {
        for (const unsigned char byte : RandomBytes(count - text.size())) {
            // Byte 57 gives '7'; bytes 250 to 255 add nothing, and the loop then draws just the
            // number still missing.
            if (byte < 250) text += static_cast<char>('0' + byte % 10);
        }
    }
    return text;
}

}  // namespace Platform::Services::Detail
