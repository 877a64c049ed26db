/*
 * Turns a singular into its English plural for a count by trying a table of irregular words first
 * and then a chain of ending rules. The first rule that fits returns, so their order is part of
 * the result. Case folding is ASCII only; other bytes are compared as they are.
 */
#include "base/utils/StringPluralization.h"

#include <array>

namespace Base::Utils {

namespace {

char ToLowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& ch : lower) ch = ToLowerAscii(ch);
    return lower;
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        if (ToLowerAscii(tail[i]) != ToLowerAscii(ending[i])) return false;
    }
    return true;
}

bool EndsWithAny(std::string_view text, std::initializer_list<std::string_view> endings) {
    for (const std::string_view ending : endings) {
        if (EndsWithIgnoreCase(text, ending)) return true;
    }
    return false;
}

}  // namespace

const std::map<std::string, std::string, std::less<>>& StringPluralization::Exceptions() {
    // Without its entry here, "belief" would reach the f rule and become "believes".
    static const std::map<std::string, std::string, std::less<>> exceptions{
        {"man", "men"},   {"woman", "women"}, {"child", "children"}, {"tooth", "teeth"},
        {"foot", "feet"}, {"mouse", "mice"},  {"belief", "beliefs"},
    };
    return exceptions;
}

std::string StringPluralization::Pluralize(std::string_view text, int number) {
    if (number == 1) return std::string(text);
    // The whole text is the key, so "man" becomes "men", but a phrase that ends in it goes on to
    // the ending rules.
    const auto irregular = Exceptions().find(ToLowerAscii(text));
    if (irregular != Exceptions().end()) return irregular->second;
    const std::string_view allButLast = text.substr(0, text.empty() ? 0 : text.size() - 1);
    if (EndsWithIgnoreCase(text, "y") && !EndsWithAny(text, {"ay", "ey", "iy", "oy", "uy"})) {
        return std::string(allButLast) + "ies";
    }
    // Must run before the plain s test: "bonus" becomes "bonuses", while "offers" counts as
    // already plural and is returned unchanged.
    if (EndsWithAny(text, {"us", "ss", "x", "ch", "sh"})) return std::string(text) + "es";
    if (EndsWithIgnoreCase(text, "s")) return std::string(text);
    if (EndsWithIgnoreCase(text, "f") && text.size() > 1) return std::string(allButLast) + "ves";
    if (EndsWithIgnoreCase(text, "fe") && text.size() >= 3) return std::string(text.substr(0, text.size() - 2)) + "ves";
    return std::string(text) + "s";
}

}  // namespace Base::Utils
