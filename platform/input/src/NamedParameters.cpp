/*
 * Parses the text form shared by processors and interactions: names separated by commas, each with
 * optional name=value parameters in parentheses. ParseList only splits and trims, leaving the
 * values as strings; callers turn them into numbers with ParseNumber and decide which names they
 * know.
 */
#include "NamedParameters.h"

#include <charconv>
#include <cmath>

#include "NameMatch.h"

namespace Platform::Input {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

// Leaves `value` untouched on failure.
bool NamedParameters::ParseNumber(std::string_view text, float& value) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) {
        value = 1.0f;
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        value = 0.0f;
        return true;
    }
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float parsed = 0.0f;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be used up, so "1.5x" fails although "1.5" was read; infinities and NaN
    // are refused too.
    if (status != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

// Entries are appended as they are completed, so after a failure the list may hold those before
// the bad one. For "Scale(factor=0.05),AxisDeadzone" the first pass stops at '(' (index 5), finds
// ')' at 17 and resumes after the comma at 19; the second finds no delimiter and takes the rest as
// a name.
bool NamedParameters::ParseList(std::string_view text, std::vector<NamedParameters>& list, std::string& error) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find_first_of("(,", at);
        NamedParameters entry;
        entry.name =
            std::string(Trim(text.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at)));
        if (entry.name.empty()) {
            error = "an entry without a name in '" + std::string(text) + "'";
            return false;
        }
        at = open == std::string_view::npos ? text.size() : open;
        if (at < text.size() && text[at] == '(') {
            // The first ')' closes the entry, so parentheses cannot nest inside a value.
            const std::size_t close = text.find(')', at);
            if (close == std::string_view::npos) {
                error = "a '(' that is never closed in '" + std::string(text) + "'";
                return false;
            }
            std::string_view inside = text.substr(at + 1, close - at - 1);
            while (!Trim(inside).empty()) {
                const std::size_t comma = inside.find(',');
                const std::string_view pair = inside.substr(0, comma);
                // Only the first '=' splits the pair: "a=b=c" gives the value "b=c". An empty
                // value passes here and is refused by ParseNumber.
                const std::size_t equals = pair.find('=');
                if (equals == std::string_view::npos || Trim(pair.substr(0, equals)).empty()) {
                    error = "the parameter '" + std::string(Trim(pair)) + "' of '" + entry.name + "' is not name=value";
                    return false;
                }
                entry.values.emplace_back(std::string(Trim(pair.substr(0, equals))),
                                          std::string(Trim(pair.substr(equals + 1))));
                if (comma == std::string_view::npos) break;
                inside.remove_prefix(comma + 1);
            }
            at = close + 1;
            while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
        }
        if (at < text.size()) {
            // After a closing parenthesis only blanks may come before the next comma, so
            // "Scale(factor=2)x" is an error.
            if (text[at] != ',') {
                error = "unexpected '" + std::string(1, text[at]) + "' in '" + std::string(text) + "'";
                return false;
            }
            ++at;
        }
        list.push_back(std::move(entry));
    }
    return true;
}

}  // namespace Platform::Input
