/*
 * Strips the qualification from a demangled type name in one left-to-right scan, counting bracket
 * depth as it goes.
 */
#include "game/world/api/ShortClassName.h"

#include <cstddef>

#include "Platform/Log/ExceptionInfo.h"

namespace Game::World {

std::string ShortClassName(const std::type_info& type) {
    const std::string full = Platform::Log::Demangle(type.name());
    // The last "::" outside template arguments ends the qualification.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') ++depth;
        else if ((c == '>' || c == ')') && depth > 0) --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    // For "a::Box<b::C>" start is 3; without a "::" at depth 0 it stays 0 and the whole name
    // returns.
    return full.substr(start);
}

}  // namespace Game::World
