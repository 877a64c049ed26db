/*
 * Converts between text, float and double for JSON values, and tests texts for blankness.
 * ParseTolerantFloat peels decoration off a view step by step, copies what is left without its
 * group commas, and hands that to from_chars; IsOverflow then settles results that are out of
 * range. The helpers hold no state, and the views they return point into the caller's text, which
 * must outlive them.
 */
#include "Platform/Json/Scalars.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace Platform::Json {

namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsUnicodeSpace(std::uint32_t codePoint) {
    return codePoint == 0x85 || codePoint == 0xA0 || codePoint == 0x1680 ||
           (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x2028 || codePoint == 0x2029 ||
           codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x3000;
}

// Reads one UTF-8 sequence at text[index]; false for a malformed one.
bool NextCodePoint(std::string_view text, std::size_t& index, std::uint32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = 1;
    if (lead < 0x80) {
        codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        codePoint = lead & 0x1F;
        length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
        codePoint = lead & 0x0F;
        length = 3;
    } else if ((lead & 0xF8) == 0xF0) {
        codePoint = lead & 0x07;
        length = 4;
    } else {
        return false;
    }
    // Checked before the continuation bytes are read, so a sequence cut off at the end fails
    // instead of reading past the text. The index moves on success only.
    if (index + length > text.size()) return false;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[index + i]);
        if ((next & 0xC0) != 0x80) return false;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    index += length;
    return true;
}

std::string_view TrimAscii(std::string_view text) {
    while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = (b[i] >= 'A' && b[i] <= 'Z') ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

// The view changes only when the result is true, which lets callers chain attempts. substr clamps
// its length, so a text shorter than the prefix simply compares unequal.
bool StripPrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool StripSuffix(std::string_view& text, std::string_view suffix) {
    // The size test must come first, as the unsigned subtraction would wrap around for a text
    // shorter than the suffix.
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix) return false;
    text.remove_suffix(suffix.size());
    return true;
}

// from_chars reports overflow and underflow alike; the decimal magnitude tells them apart
// (an overflow becomes an infinity, an underflow a zero).
bool IsOverflow(std::string_view digits) {
    // Place of the first nonzero digit relative to the point: "123.4" gives 3 and "0.004" gives
    // -2.
    long magnitude = 0;
    bool seenPoint = false;
    bool seenNonZero = false;
    std::size_t i = 0;
    for (; i < digits.size() && digits[i] != 'e' && digits[i] != 'E'; ++i) {
        const char c = digits[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!seenNonZero && c == '0') {
            if (seenPoint) --magnitude;
        } else {
            seenNonZero = true;
            if (!seenPoint) ++magnitude;
        }
    }
    long exponent = 0;
    if (i < digits.size()) {
        std::string_view rest = digits.substr(i + 1);
        // from_chars accepts a leading minus but no plus.
        if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
        auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), exponent);
        (void)end;
        // The exponent does not even fit a long, so its sign alone decides.
        if (error == std::errc::result_out_of_range) return rest.front() != '-';
    }
    // "1e60" gives 1 + 60 = 61, an overflow; "1e-60" gives 1 - 60 = -59, an underflow.
    return magnitude + exponent > 0;
}

}  // namespace

bool IsBlank(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        if (IsAsciiSpace(text[index])) {
            ++index;
            continue;
        }
        std::uint32_t codePoint = 0;
        // A malformed sequence makes the text not blank. NextCodePoint has already moved the index
        // past a space it accepts.
        if (!NextCodePoint(text, index, codePoint) || !IsUnicodeSpace(codePoint)) return false;
    }
    return true;
}

std::string_view ShortTypeName(std::string_view qualifiedName) {
    const auto separator = qualifiedName.rfind("::");
    return separator == std::string_view::npos ? qualifiedName : qualifiedName.substr(separator + 2);
}

double FloatToNumber(float value) {
    // Infinities and NaN skip the trip through decimal text.
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    // to_chars writes the shortest decimal that reads back as the same float. Parsing that as a
    // double turns 1.1f into 1.1, where a plain cast would give about 1.10000002.
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = 0;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

float NumberToFloat(double value) {
    // Casting a double outside float's range is undefined behaviour, so such values become
    // infinities first. NaN fails both comparisons and goes through the cast.
    constexpr double largest = std::numeric_limits<float>::max();
    if (value > largest) return std::numeric_limits<float>::infinity();
    if (value < -largest) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::optional<float> ParseTolerantFloat(std::string_view text) {
    // Only an empty text has no value; one of spaces alone goes on and reads as 0.
    if (text.empty()) return std::nullopt;
    std::string_view rest = TrimAscii(text);

    bool negative = false;
    if (rest.size() >= 2 && rest.front() == '(' && rest.back() == ')') {
        negative = true;
        rest = TrimAscii(rest.substr(1, rest.size() - 2));
    }
    constexpr std::string_view currency = "\xC2\xA4";
    // Tried here and again after the sign, so the currency sign may stand on either side of it.
    if (!StripPrefix(rest, currency)) StripSuffix(rest, currency);
    rest = TrimAscii(rest);
    if (StripPrefix(rest, "-")) {
        negative = !negative;
    } else if (!StripPrefix(rest, "+")) {
        if (StripSuffix(rest, "-")) negative = !negative;
        else StripSuffix(rest, "+");
    }
    if (!StripPrefix(rest, currency)) StripSuffix(rest, currency);
    rest = TrimAscii(rest);

    const float sign = negative ? -1.0f : 1.0f;
    if (EqualsIgnoreCase(rest, "Infinity") || rest == "\xE2\x88\x9E") {
        return sign * std::numeric_limits<float>::infinity();
    }
    if (EqualsIgnoreCase(rest, "NaN")) return std::numeric_limits<float>::quiet_NaN();

    std::string digits;
    digits.reserve(rest.size());
    bool inFraction = false;
    for (const char c : rest) {
        // Commas are dropped only before the point or exponent: "1,234.5" becomes "1234.5", while
        // "1.2,3" keeps its comma and ends as 0.
        if (c == '.' || c == 'e' || c == 'E') inFraction = true;
        if (c == ',' && !inFraction) continue;
        digits.push_back(c);
    }
    // One sign is already gone. from_chars would take a second minus, and "--1" would read as 1
    // instead of 0.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') return 0.0f;

    float value = 0;
    const char* end = digits.data() + digits.size();
    auto [parsedEnd, error] = std::from_chars(digits.data(), end, value, std::chars_format::general);
    // The whole text must be a number: in "1e" parsing stops after the 1, so the result is 0.
    if (parsedEnd != end) return 0.0f;
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves value untouched when out of range, so the result is built from the
        // sign here.
        return IsOverflow(digits) ? sign * std::numeric_limits<float>::infinity() : sign * 0.0f;
    }
    if (error != std::errc()) return 0.0f;
    return sign * value;
}

}  // namespace Platform::Json
