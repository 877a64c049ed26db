/*
 * Turns bytes into Base64 text and back, three bytes to four characters of six bits each. Encoding
 * indexes the alphabet with each six-bit value, and decoding looks characters up in a reverse
 * table built from the same alphabet at compile time, so the two directions cannot drift apart.
 * Decoding accepts just the text that encoding would produce for the same bytes.
 */
#include "base/serialization/Base64.h"

#include <array>

namespace Base::Serialization {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Lies outside the real digit values 0 to 63. "=" maps to it too, so padding anywhere but at the
// end is refused.
constexpr std::uint8_t Invalid = 0xFF;

constexpr std::array<std::uint8_t, 256> BuildDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table) entry = Invalid;
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::uint8_t>(i);
    return table;
}

constexpr std::array<std::uint8_t, 256> DecodeTable = BuildDecodeTable();

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text.push_back(Alphabet[(group >> 18) & 0x3F]);
        text.push_back(Alphabet[(group >> 12) & 0x3F]);
        text.push_back(Alphabet[(group >> 6) & 0x3F]);
        text.push_back(Alphabet[group & 0x3F]);
    }
    const std::size_t rest = bytes.size() - i;
    // One byte fills two characters, the second with four zero bits at its end: 0x4D becomes
    // "TQ==".
    if (rest == 1) {
        const std::uint32_t group = bytes[i] << 16;
        text.push_back(Alphabet[(group >> 18) & 0x3F]);
        text.push_back(Alphabet[(group >> 12) & 0x3F]);
        text.append("==");
    } else if (rest == 2) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8);
        text.push_back(Alphabet[(group >> 18) & 0x3F]);
        text.push_back(Alphabet[(group >> 12) & 0x3F]);
        text.push_back(Alphabet[(group >> 6) & 0x3F]);
        text.push_back('=');
    }
    return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    const std::size_t digits = text.size() - padding;
    std::uint32_t group = 0;
    std::size_t inGroup = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const std::uint8_t value = DecodeTable[static_cast<unsigned char>(text[i])];
        if (value == Invalid) return std::nullopt;
        group = (group << 6) | value;
        if (++inGroup == 4) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            inGroup = 0;
        }
    }
    // The length check and the padding count leave 0, 2 or 3 digits over, never 1. Three digits
    // carry 18 bits, of which two bytes use 16.
    if (inGroup == 3) {
        if ((group & 0x3) != 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(group >> 10));
        bytes.push_back(static_cast<std::uint8_t>(group >> 2));
    } else if (inGroup == 2) {
        // Without this check "TR==" would decode to 0x4D just as "TQ==" does.
        if ((group & 0xF) != 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(group >> 4));
    }
    return bytes;
}

}  // namespace Base::Serialization
