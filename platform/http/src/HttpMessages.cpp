/*
 * Finds a header's value by name, ignoring letter case; the scan runs in list order, so the first
 * of any duplicates wins.
 */
#include "Platform/Http/HttpMessages.h"

#include <algorithm>
#include <cctype>

namespace Platform::Http {

const std::string* FindHeader(const HttpHeaders& headers, const std::string& name) {
    const auto sameName = [&name](const HttpHeader& header) {
        // Compared first because std::equal reads as many characters from name as the header's
        // name has.
        return header.Name.size() == name.size() &&
               std::equal(header.Name.begin(), header.Name.end(), name.begin(),
                          [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    const auto found = std::find_if(headers.begin(), headers.end(), sameName);
    // Points into the caller's list, so it lasts only while that list is unchanged.
    return found == headers.end() ? nullptr : &found->Value;
}

}  // namespace Platform::Http
