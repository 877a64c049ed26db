/*
 * Turns URL-safe Base64 text into bytes by looking up each character's 6-bit value and regrouping
 * the bits into eights; the lookup table is built at compile time.
 */
#include "Base64Url.h"

#include <array>
#include <cstdint>

namespace Platform::Services::Detail {

namespace {

// Starts from -1 because 0 is a real value, that of 'A'.
constexpr std::array<std::int8_t, 256> MakeTable() {
    std::array<std::int8_t, 256> table{};
    for (auto& entry : table) entry = -1;
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    for (std::size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> Table = MakeTable();

}  // namespace

std::optional<std::string> Base64Url::Decode(std::string_view text) {
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    // One character left over carries 6 bits: not a whole byte.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const std::int8_t value = Table[static_cast<unsigned char>(c)];
        if (value < 0) return std::nullopt;
        // Old bits shift out at the top unread. "QQ" is 16, 16: bits = 1040 with count 12, so 1040
        // >> 4 gives 65, 'A', and the last 4 bits are dropped.
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xFFu));
        }
    }
    return out;
}

}  // namespace Platform::Services::Detail
