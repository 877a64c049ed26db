#pragma once

#include <string>
#include <string_view>

namespace Platform::Ui {

// UTF-8 to code points and back; a malformed sequence reads as U+FFFD, one per bad byte.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
};

}  // namespace Platform::Ui
