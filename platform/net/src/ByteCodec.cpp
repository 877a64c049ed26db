/*
 * Checks UTF-8 text and measures or cuts it in code points; the checker decodes each sequence in
 * full, while the counting functions just look for bytes that are not continuations (10xxxxxx) and
 * so need valid input to be right.
 */
#include "Platform/Net/ByteCodec.h"

namespace Platform::Net {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates,
// nothing past U+10FFFF.
bool ByteReader::IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // Length 0 means a stray continuation byte or a lead of 0xF8 and up; the size test catches
        // a sequence cut off by the end before its bytes are read.
        if (length == 0 || i + length > text.size()) return false;
        std::uint32_t code = length == 1   ? lead
                             : length == 2 ? (lead & 0x1Fu)
                             : length == 3 ? (lead & 0x0Fu)
                                           : (lead & 0x07u);
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return false;
            // For E2 82 AC the value goes 0x2, 0x82, 0x20AC.
            code = (code << 6) | (next & 0x3Fu);
        }
        // C0 80 decodes to 0, below 0x80, so it is overlong.
        if ((length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000))
            return false;
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string TruncateToCodePoints(std::string_view text, std::size_t capacity) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // The cut falls where the next code point starts: "aé€" with capacity 2 stops at byte
            // 3 of 6.
            if (count == capacity) return std::string(text.substr(0, i));
            ++count;
        }
    }
    return std::string(text);
}

}  // namespace Platform::Net
