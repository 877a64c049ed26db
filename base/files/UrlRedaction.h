#pragma once

#include <string>
#include <string_view>

namespace Base::Files {

// Addresses as log lines and error texts may show them: a query or a fragment can carry a
// signature or a token (a pre-signed storage address), so everything from the first "?"
// or "#" on is replaced by "?...", and a very long address is cut.
class UrlRedaction {
public:
    // Addresses longer than this are cut (with "..."): a log line is no place for a
    // data: address of a whole picture.
    static constexpr std::size_t MaxShownLength = 256;

    static std::string ForLog(std::string_view url);
};

}  // namespace Base::Files
