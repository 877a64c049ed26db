/*
 * Lower-cases, strips, measures and cuts UTF-8 text for user names. Case mapping is left to ICU,
 * while Length and Truncate walk the bytes themselves and share StartsCharacter, so that both
 * agree on where a character begins. The methods keep no state between calls.
 */
#include "game/account/Auth/UsernameText.h"

#include <memory>

#include <unicode/ucasemap.h>
#include <unicode/utypes.h>

namespace Game::Account {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. In "é" (C3 A9), C3 masks to C0 and starts a
// character, while A9 masks to 80 and does not.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

struct CaseMapCloser {
    void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

}  // namespace

std::string UsernameText::ToLower(std::string_view text) {
    if (text.empty()) return {};
    UErrorCode status = U_ZERO_ERROR;
    // The empty locale is the root locale: the default mappings, no language's own rules.
    const std::unique_ptr<UCaseMap, CaseMapCloser> map(ucasemap_open("", 0, &status));
    if (U_FAILURE(status)) return std::string(text);
    const auto length = static_cast<int32_t>(text.size());
    // Lower case may lengthen a text ("İ" becomes "i" and a combining dot); one pass
    // measures, the second writes.
    std::string lowered(text.size(), '\0');
    // The first try uses a buffer as long as the input, enough for "IVY". "İ" takes 2 bytes but
    // its lower case takes 3, so ICU reports an overflow and returns 3 as the size needed.
    int32_t needed = ucasemap_utf8ToLower(map.get(), lowered.data(), static_cast<int32_t>(lowered.size()), text.data(),
                                          length, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        // ICU functions do nothing when handed a failed status, so it must be reset before the
        // second pass.
        status = U_ZERO_ERROR;
        lowered.assign(static_cast<std::size_t>(needed), '\0');
        needed = ucasemap_utf8ToLower(map.get(), lowered.data(), static_cast<int32_t>(lowered.size()), text.data(),
                                      length, &status);
    }
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) return std::string(text);
    // Lower case can also be shorter: the Kelvin sign takes 3 bytes and its "k" only 1, so the
    // unused tail is cut off.
    lowered.resize(static_cast<std::size_t>(needed));
    return lowered;
}

std::string UsernameText::WithoutSpaces(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char byte : text) {
        if (byte != ' ') kept.push_back(byte);
    }
    return kept;
}

std::size_t UsernameText::Length(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The first byte counts even if it is a continuation byte, as there is no character before
        // it to join.
        if (at == 0 || StartsCharacter(text[at])) ++characters;
    }
    return characters;
}

std::string UsernameText::Truncate(std::string_view text, std::size_t maxLength) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at != 0 && !StartsCharacter(text[at])) continue;
        // The cut waits for the start of the next character. "aéb" with a limit of 2 reaches "b"
        // at byte 3 and returns the 3 bytes of "aé"; a limit of 0 returns an empty text at the
        // first byte.
        if (characters == maxLength) return std::string(text.substr(0, at));
        ++characters;
    }
    return std::string(text);
}

}  // namespace Game::Account
