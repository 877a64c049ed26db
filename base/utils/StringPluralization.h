#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Base::Utils {

// English plurals for the offer criteria descriptions.
class StringPluralization {
public:
    // The irregular plurals, keyed by the lower-case singular.
    static const std::map<std::string, std::string, std::less<>>& Exceptions();

    // `text` unchanged for 1; otherwise the irregular plural (lower case), or the regular
    // ending rules (y -> ies, s/x/ch/sh -> es, f/fe -> ves, else s) compared without
    // regard to case; the added ending is lower case, the rest keeps its case.
    static std::string Pluralize(std::string_view text, int number);
};

}  // namespace Base::Utils
