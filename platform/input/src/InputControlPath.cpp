/*
 * Turns a textual control path into parts and finds the controls that fit them. Parse splits the
 * text at slashes and ParsePart breaks each piece into layout, usage and name. The first part is
 * tested against the device, and Collect matches the later ones level by level against its tree of
 * controls. Parse reports bad text through an optional error string and an empty result.
 */
#include "Platform/Input/InputControlPath.h"

#include "NameMatch.h"
#include "Platform/Input/InputControl.h"
#include "Platform/Input/InputDevice.h"

namespace Platform::Input {

namespace {

// Always returns false, so a parser can report and give up in one statement. The error pointer may
// be null.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// inputs: one part's text; output: its layout, usage and name, or false with the reason.
bool ParsePart(std::string_view text, InputControlPath::Part& part, std::string* error) {
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '<' || c == '{' || (c == '#' && at + 1 < text.size() && text[at + 1] == '(')) {
            const char close = c == '<' ? '>' : (c == '{' ? '}' : ')');
            const std::size_t end = text.find(close, at);
            if (end == std::string_view::npos) return Fail(error, std::string("a '") + c + "' is never closed");
            // For "<Pad>" the opening bracket is at 0 and the closing one at 4, so this takes 3
            // characters from position 1, and the scan goes on at 5.
            const std::string_view inside = text.substr(at + (c == '#' ? 2 : 1), end - at - (c == '#' ? 2 : 1));
            if (c != '#' && inside.empty()) return Fail(error, std::string("an empty ") + c + close);
            std::string& field = c == '<' ? part.layout : part.usage;
            if (c != '#') {
                // An empty field means "not given yet", which is also why empty brackets are
                // refused above.
                if (!field.empty()) return Fail(error, std::string("two ") + c + close + " in one part");
                field = std::string(inside);
            }
            at = end + 1;
            continue;
        }
        if (c == '>' || c == '}' || c == ')') return Fail(error, std::string("a '") + c + "' that opens nothing");
        const std::size_t end = text.find_first_of("<{#>})", at);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        // A name ends at the next bracket, so "a<B>c" would give two names and is refused.
        if (!part.name.empty()) return Fail(error, "two names in one part");
        part.name = std::string(text.substr(at, stop - at));
        at = stop;
    }
    return true;
}

// A field left empty in the part sets no condition; those that are given must all hold. Only the
// name may use wildcards.
bool PartMatches(const InputControlPath::Part& part, const InputControl& control) {
    if (!part.layout.empty() && !control.IsLayout(part.layout)) return false;
    if (!part.usage.empty() && !control.HasUsage(part.usage)) return false;
    return part.name.empty() || MatchesWildcard(part.name, control.Name());
}

// Tests the candidates against parts[level] and goes into the children of those that match. Needs
// level to be below parts.size(). Results are appended in tree order, each parent's matches
// together.
void Collect(const std::vector<InputControlPath::Part>& parts, std::size_t level,
             const std::vector<InputControl*>& candidates, std::vector<InputControl*>& found) {
    for (InputControl* control : candidates) {
        if (!PartMatches(parts[level], *control)) continue;
        if (level + 1 == parts.size()) {
            found.push_back(control);
        } else {
            Collect(parts, level + 1, control->Children(), found);
        }
    }
}

}  // namespace

std::optional<InputControlPath> InputControlPath::Parse(std::string_view path, std::string* error) {
    InputControlPath parsed;
    parsed._text = std::string(path);
    std::string_view rest = path;
    // A leading slash marks the first part as a device name. It is removed before splitting, since
    // it would otherwise produce an empty first part.
    const bool byName = !rest.empty() && rest.front() == '/';
    if (byName) rest.remove_prefix(1);
    if (rest.empty()) {
        Fail(error, "the path '" + std::string(path) + "' is empty");
        return std::nullopt;
    }
    while (true) {
        // Brackets may not hold '/', so the first one ends the part.
        const std::size_t slash = rest.find('/');
        const std::string_view text = rest.substr(0, slash);
        Part part;
        std::string reason;
        // A doubled or trailing slash leaves an empty part, so "<Pad>/" is malformed.
        if (text.empty() || !ParsePart(text, part, &reason)) {
            Fail(error, "the path '" + std::string(path) +
                            "' is malformed: " + (text.empty() ? std::string("an empty part") : reason));
            return std::nullopt;
        }
        parsed._parts.push_back(std::move(part));
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    if (!byName && parsed._parts.front().layout.empty() && parsed._parts.front().usage.empty() &&
        parsed._parts.front().name != "*") {
        Fail(error, "the path '" + std::string(path) + "' names no device: start it with <Layout>, * or /Name");
        return std::nullopt;
    }
    return parsed;
}

bool InputControlPath::MatchesDevice(const InputDevice& device) const {
    if (_parts.empty()) return false;
    const Part& part = _parts.front();
    if (!part.layout.empty() && !device.IsLayout(part.layout)) return false;
    if (!part.usage.empty() && !device.HasUsage(part.usage)) return false;
    return part.name.empty() || MatchesWildcard(part.name, device.Name());
}

// Part 0 belongs to the device, so matching of controls starts at part 1, and a path with the
// device part alone finds nothing.
std::vector<InputControl*> InputControlPath::FindControls(const InputDevice& device) const {
    std::vector<InputControl*> found;
    if (_parts.size() < 2 || !MatchesDevice(device)) return found;
    Collect(_parts, 1, device.Children(), found);
    return found;
}

}  // namespace Platform::Input
