/*
 * Scans a JSON text once, without recursion or parsing, and returns a refusal message, or no value
 * when the text is within both limits. It counts brackets outside strings and judges no other
 * syntax.
 */
#include "Platform/Json/JsonLimits.h"

namespace Platform::Json {

std::optional<std::string> CheckLimits(std::string_view text, const JsonLimits& limits) {
    if (limits.MaxBytes > 0 && text.size() > limits.MaxBytes) {
        return "The JSON text is " + std::to_string(text.size()) + " bytes long, more than the limit of " +
               std::to_string(limits.MaxBytes);
    }
    // Zero lifts the depth limit, just as it lifts the byte limit above.
    if (limits.MaxDepth == 0) return std::nullopt;
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // An escape covers one character, so after two backslashes a quote does end the
            // string.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // Counted before comparing: with MaxDepth 4 the fourth open bracket passes and the
                // fifth is refused.
                if (++depth > limits.MaxDepth) {
                    return "The JSON text nests deeper than " + std::to_string(limits.MaxDepth) + " levels";
                }
                break;
            case ']':
            case '}':
                // An unbalanced close is the parser's to report.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

}  // namespace Platform::Json
