/*
 * Turns raw bytes into padded Base64 and back, three bytes to four characters at a time. Both
 * directions gather one group in the low 24 bits of an integer and cut it up again.
 * FileSecureStore uses the pair to hold sealed bytes as JSON strings.
 */
#include "Base64Text.h"

#include <cstdint>

namespace Platform::SecureStore {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64Text::Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        // Without the cast to unsigned char, a signed char 0xE9 would widen to 0xFFFFFFE9, and its
        // high bits would overwrite the first byte of the group.
        if (left > 1) group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 2]));
        text.push_back(Alphabet[(group >> 18) & 63]);
        text.push_back(Alphabet[(group >> 12) & 63]);
        // "Hi" gives the group 0x486900, cut into 18, 6 and 36, so the text is "SGk=".
        text.push_back(left > 1 ? Alphabet[(group >> 6) & 63] : '=');
        text.push_back(left > 2 ? Alphabet[group & 63] : '=');
    }
    return text;
}

std::optional<std::string> Base64Text::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        // Only the end of the last group may be padding. Any other "=" reaches ValueOf, which
        // gives -1, so "QQ=Q" and "A===" are refused. Empty text never gets here and decodes to an
        // empty string.
        if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const bool isPadding = j >= 4 - static_cast<std::size_t>(padding);
            const int value = isPadding ? 0 : ValueOf(text[i + j]);
            if (value < 0) return std::nullopt;
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<char>((group >> 16) & 0xFF));
        if (padding < 2) bytes.push_back(static_cast<char>((group >> 8) & 0xFF));
        if (padding < 1) bytes.push_back(static_cast<char>(group & 0xFF));
    }
    return bytes;
}

}  // namespace Platform::SecureStore
