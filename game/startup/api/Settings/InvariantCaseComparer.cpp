#include "game/startup/api/Settings/InvariantCaseComparer.h"

#include <cstddef>
#include <cstdint>

namespace Game::Startup {

namespace {

// Code points above the Unicode range: a stray byte decodes to one of these, so it can
// only match the very same byte.
constexpr char32_t InvalidByteBase = 0x110000;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// inputs: the text and the offset of the next character;
// state:  none besides the offset, which moves past the character (or the one bad byte);
// output: the code point, or InvalidByteBase + byte for a byte that starts no valid
//         sequence (overlong forms and surrogates included).
char32_t Decode(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++offset;
        return InvalidByteBase + lead;
    }
    if (offset + length > text.size()) {
        ++offset;
        return InvalidByteBase + lead;
    }
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[offset + index]);
        if (!IsContinuation(next)) {
            ++offset;
            return InvalidByteBase + lead;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++offset;
        return InvalidByteBase + lead;
    }
    offset += length;
    return codePoint;
}

// Pairs laid out as upper case at even and lower case at odd code points.
char32_t LowerOfEvenPair(char32_t c) { return (c % 2 == 0) ? c + 1 : c; }
// Pairs laid out as upper case at odd and lower case at even code points.
char32_t LowerOfOddPair(char32_t c) { return (c % 2 == 1) ? c + 1 : c; }

// The simple lower-case mapping of one character; a character without one (and every
// one outside the covered scripts) maps to itself. The dotted and dotless i of Turkish
// (U+0130, U+0131) have no invariant partner and stay as they are.
char32_t ToLower(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return LowerOfEvenPair(c);
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return LowerOfOddPair(c);
    // Greek: the accented capitals, the plain capitals, and final sigma folded to sigma.
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c == 0x3C2) return 0x3C3;
    // Cyrillic.
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) {
        return LowerOfEvenPair(c);
    }
    if (c == 0x4C0) return 0x4CF;
    if (c >= 0x4C1 && c <= 0x4CE) return LowerOfOddPair(c);
    // Latin Extended Additional (Vietnamese among others).
    if ((c >= 0x1E00 && c <= 0x1E95) || (c >= 0x1EA0 && c <= 0x1EFF)) return LowerOfEvenPair(c);
    // Full-width Latin capitals.
    if (c >= 0xFF21 && c <= 0xFF3A) return c + 32;
    return c;
}

}  // namespace

bool InvariantCaseComparer::Equals(std::string_view first, std::string_view second) {
    std::size_t firstOffset = 0;
    std::size_t secondOffset = 0;
    while (firstOffset < first.size() && secondOffset < second.size()) {
        const char32_t a = Decode(first, firstOffset);
        const char32_t b = Decode(second, secondOffset);
        if (a == b) continue;
        if (a >= InvalidByteBase || b >= InvalidByteBase) return false;
        if (ToLower(a) != ToLower(b)) return false;
    }
    return firstOffset == first.size() && secondOffset == second.size();
}

}  // namespace Game::Startup
