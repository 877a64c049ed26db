#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Game::Account {

// The text rules of a generated user name, on UTF-8 text. Lengths count characters (code
// points), never bytes, so a cut never splits a character.
class UsernameText {
public:
    // Lower case by the Unicode default rules (full mappings, final sigma), the same on
    // every device whatever its locale: "Ivy" is "ivy" on a Turkish desktop too. A text ICU
    // cannot map is kept as it is.
    static std::string ToLower(std::string_view text);
    // The text without any space character (U+0020); other white space stays.
    static std::string WithoutSpaces(std::string_view text);
    // Characters of the text; a stray continuation byte counts with the character before it.
    static std::size_t Length(std::string_view text);
    // The first `maxLength` characters of the text; the text itself when not longer.
    static std::string Truncate(std::string_view text, std::size_t maxLength);
};

}  // namespace Game::Account
