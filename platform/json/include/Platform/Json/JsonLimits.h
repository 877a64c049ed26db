#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Json {

// How much outside JSON is read at all. Writing, copying and converting a document
// recurse once per level of nesting, so a text that nests some ten thousand levels
// (a megabyte of "[") would overflow the stack; such a text is refused before it is
// parsed.
struct JsonLimits {
    // The deepest document the program reads (the learning stack inside a GraphQL answer)
    // nests under twenty levels; 64 leaves room for growth and keeps every recursion over
    // a document shallow.
    std::size_t MaxDepth = 64;
    // The longest text read as one document; 0: any length. The largest answer the
    // program asks for (the learning stack) stays in the single megabytes; 64 MiB is far
    // past any honest one and still fits in memory.
    std::size_t MaxBytes = 64 * 1024 * 1024;
};

// Why the text may not be parsed, none when it is within the limits. Counts the nesting
// of arrays and objects outside strings, in one pass and without allocating; whether the
// text is JSON at all is left to the parser.
std::optional<std::string> CheckLimits(std::string_view text, const JsonLimits& limits = {});

}  // namespace Platform::Json
