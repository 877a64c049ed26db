#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Engine/Color.h"

namespace Base::Utils {

// Number and text display helpers shared by the screens.
class StringUtils {
public:
    // The 62-character alphabet of the federated sign-in's random values.
    static constexpr std::string_view Characters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    // "st", "nd", "rd" or "th" after a rank; 11 to 13 (mod 100), zero and negatives take "th".
    // Empty or only white space (Unicode spaces included): a text that names nothing.
    static bool IsNullOrWhiteSpace(std::string_view text);
    // Letter case folded for the Latin letters; other bytes stay as they are, so a search
    // over names from anywhere still finds what the user typed.
    static std::string ToLower(std::string text);

    static std::string GetRankPostfix(int number);
    // Below 10000 as is; then truncated thousands "K", millions "M", billions "B".
    static std::string FormatNumberForDisplay(std::int64_t number);
    // "<color=#RRGGBBAA>text</color>", each channel clamped to 0..1 and rounded to 0..255.
    static std::string WithColorTag(std::string_view text, Platform::Engine::Color color);
    // "<size=150%>text</size>" with the percentage in the general number format.
    static std::string WithFontSizePercent(std::string_view text, float fontSizePercent);
    // `length` characters of `characters` (at most 256), drawn from the system's
    // cryptographically secure random source. Bytes at or above the largest multiple of the
    // alphabet's size are drawn again, so every character is equally likely: a plain
    // "byte mod n" would favour the first 256 mod n characters of a PKCE verifier.
    static std::string GenerateRandom(int length, std::string_view characters);
    // The same over a given byte source, so the mapping can be checked with known bytes.
    using ByteSource = std::function<void(std::span<unsigned char>)>;
    static std::string GenerateRandom(int length, std::string_view characters, const ByteSource& fill);
};

}  // namespace Base::Utils
