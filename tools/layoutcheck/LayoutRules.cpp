/*
 * Checks the quoted includes of a source tree against layering rules that rest on folder names
 * alone. A Checker walks the project's top folders, and for each source file an IncludeScanner
 * collects the includes line by line. Classify turns both the including file's path and the
 * included path into a Location, and Allowed decides whether the first may include the second.
 * Anything refused, missing or unreadable becomes a violation in one shared report, which is
 * sorted at the end because directory listing order is not fixed. Failures to list or read are
 * reported like broken rules, so the scan goes on with the remaining files and folders.
 */
#include "tools/layoutcheck/LayoutRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <system_error>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace Tools::LayoutCheck {

namespace {

namespace fs = std::filesystem;

// Used twice: as the folders to scan and as the first components that make an include worth
// checking. A folder added here also needs a branch in Classify, or its files count as Outside,
// from which every include is allowed.
constexpr std::array<std::string_view, 6> kProjectFolders = {"platform", "base", "game", "app", "tools", "tests"};
// Compared exactly, letter case included, with the last extension of a file name, so "Shop.h.in"
// is not a source file.
constexpr std::array<std::string_view, 4> kSourceExtensions = {".h", ".hpp", ".cpp", ".inl"};

bool IsProjectFolder(std::string_view name) {
    return std::find(kProjectFolders.begin(), kProjectFolders.end(), name) != kProjectFolders.end();
}

// The kinds of place the rules tell apart. Each one needs a text in Describe and, as the including
// side, a case in Allowed, whose fallback after the switch is to refuse.
enum class Place {
    Platform,
    PlatformTest,
    Base,
    BaseTest,
    Api,
    ApiTesting,
    Implementation,
    AreaTests,
    App,
    AppTests,
    Tools,
    Tests,
    Outside,
};

struct Location {
    Place place = Place::Outside;
    std::string area;  // for the game's places; empty for a file directly under game/
};

// The parts are views into the given path, so they must not outlive its text. "game/shop/Shop.h"
// gives "game", "shop" and "Shop.h"; an empty path gives no parts.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// The folders of a path (its last component is the file) include one of the names.
bool HasFolder(const std::vector<std::string_view>& parts, std::initializer_list<std::string_view> names) {
    // Starts at 1 because the top folder is already known, and stops before the last part, which
    // is the file's name: platform/testing/FakeClock.h matches "testing", while platform/testing.h
    // has no folder to match.
    for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
        if (std::find(names.begin(), names.end(), parts[i]) != names.end()) return true;
    }
    return false;
}

// Works on the text alone and expects '/' separators with any ".." already resolved, since each
// part is judged by its position. Paths with fewer than two parts, or with an unknown first
// folder, are Outside.
Location Classify(std::string_view path) {
    const auto parts = Split(path);
    if (parts.size() < 2) return {};
    const std::string_view top = parts[0];
    if (top == "platform")
        return {HasFolder(parts, {"testing", "tests", "benchmarks"}) ? Place::PlatformTest : Place::Platform, {}};
    if (top == "base") return {HasFolder(parts, {"tests", "testing"}) ? Place::BaseTest : Place::Base, {}};
    // Unlike platform and base, where a test folder counts at any depth, app has its tests only
    // directly below it: app/ui/tests/X.cpp is plain App.
    if (top == "app") return {parts.size() > 2 && parts[1] == "tests" ? Place::AppTests : Place::App, {}};
    if (top == "tools") return {Place::Tools, {}};
    if (top == "tests") return {Place::Tests, {}};
    if (top != "game") return {};
    if (parts.size() == 2) return {Place::Implementation, {}};
    std::string area(parts[1]);
    // Only folders count: game/a/tests.h is the area's implementation, not its tests.
    const auto folder = [&](std::size_t i, std::string_view name) { return i + 1 < parts.size() && parts[i] == name; };
    // Position matters here too: game/shop/tests/X.cpp is AreaTests, but
    // game/shop/content/tests/X.cpp falls through to Implementation. Likewise "testing" counts
    // only right below api.
    if (folder(2, "tests") || folder(2, "benchmarks")) return {Place::AreaTests, std::move(area)};
    if (folder(2, "api")) return {folder(3, "testing") ? Place::ApiTesting : Place::Api, std::move(area)};
    return {Place::Implementation, std::move(area)};
}

std::string Describe(const Location& location) {
    switch (location.place) {
        case Place::Platform:
            return "platform";
        case Place::PlatformTest:
            return "platform's test code";
        case Place::Base:
            return "base";
        case Place::BaseTest:
            return "base's tests";
        case Place::Api:
            return "game/" + location.area + "/api";
        case Place::ApiTesting:
            return "game/" + location.area + "/api/testing";
        case Place::Implementation:
            return location.area.empty() ? "game's implementation" : "game/" + location.area + "'s implementation";
        case Place::AreaTests:
            return "game/" + location.area + "/tests";
        case Place::App:
            return "app";
        case Place::AppTests:
            return "app/tests";
        case Place::Tools:
            return "tools";
        case Place::Tests:
            return "tests";
        case Place::Outside:
            return "outside the project";
    }
    return "?";
}

// Files directly under game/ have an empty area and match nothing, not even each other, so the
// own-area permission does not cover them.
bool SameArea(const Location& from, const Location& to) { return !from.area.empty() && from.area == to.area; }

bool Allowed(const Location& from, const Location& to) {
    const Place p = to.place;
    // Reached when an include starts with a project folder but leaves it once normalised, such as
    // game/../core/X.h; the rules have no say over such a target.
    if (p == Place::Outside) return true;
    const bool platform = p == Place::Platform;
    const bool anyPlatform = platform || p == Place::PlatformTest;
    // base's tests and fakes are test code: only test code may include them.
    const bool base = p == Place::Base;
    const bool anyBase = base || p == Place::BaseTest;
    const bool api = p == Place::Api;
    const bool anyApi = api || p == Place::ApiTesting;
    switch (from.place) {
        case Place::Platform:
            return anyPlatform;
        case Place::PlatformTest:
            // A platform layer's tests may run against the stand-in of the outside services.
            return anyPlatform || p == Place::Tools;
        case Place::Base:
            return base || platform;
        case Place::BaseTest:
            return anyBase || anyPlatform || p == Place::Tools;
        case Place::Api:
            return platform || base || api;
        case Place::ApiTesting:
            return anyPlatform || anyBase || anyApi || p == Place::Tools;
        case Place::Implementation:
            // The own-area exception names Implementation alone, so an area's production code is
            // still refused its own tests and api/testing.
            return platform || base || api || (p == Place::Implementation && SameArea(from, to));
        case Place::AreaTests:
            return anyPlatform || anyBase || anyApi || p == Place::Tests || p == Place::Tools ||
                   ((p == Place::Implementation || p == Place::AreaTests) && SameArea(from, to));
        case Place::Tools:
            return anyPlatform || base || p == Place::Tools;
        case Place::App:
            return p != Place::AreaTests;
        case Place::AppTests:
        case Place::Tests:
        case Place::Outside:
            return true;
    }
    return false;
}

// Finds the quoted includes of one file. It follows comments and string literals (raw ones
// too) across lines, so a directive is recognised only as the first token of a line and
// never inside a comment or a literal, and a "/*" inside a string cannot hide later lines.
class IncludeScanner {
public:
    // Appends (line, path) for each `#include "path"` on this line.
    void ScanLine(std::string_view text, int line, std::vector<std::pair<int, std::string>>& out) {
        // Lines must arrive in file order, because an open comment or raw string carries over from
        // the previous call. At most one of the two is open at a time: each is opened only while
        // neither is active.
        std::size_t pos = 0;
        bool sawToken = false;
        while (pos < text.size()) {
            if (_rawEnd) {
                const auto end = text.find(*_rawEnd, pos);
                if (end == std::string_view::npos) return;
                pos = end + _rawEnd->size();
                _rawEnd.reset();
                // The end of a raw string is the tail of a token, so a '#' after it on the same
                // line is no directive. The end of a comment, below, leaves sawToken alone, since
                // a comment counts as blank space and a directive may follow it.
                sawToken = true;
                continue;
            }
            if (_inComment) {
                const auto end = text.find("*/", pos);
                if (end == std::string_view::npos) return;
                pos = end + 2;
                _inComment = false;
                continue;
            }
            const char c = text[pos];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++pos;
            } else if (text.substr(pos, 2) == "/*") {
                _inComment = true;
                pos += 2;
            } else if (text.substr(pos, 2) == "//") {
                return;
            } else if (c == '#' && !sawToken) {
                sawToken = true;
                pos = ScanDirective(text, pos + 1, line, out);
            } else if (c == '"' || c == '\'') {
                sawToken = true;
                pos = SkipQuoted(text, pos);
            } else if (IsIdentifierChar(c)) {
                sawToken = true;
                pos = ScanWord(text, pos);
            } else {
                sawToken = true;
                ++pos;
            }
        }
    }

private:
    static bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

    static std::size_t SkipSpaces(std::string_view text, std::size_t pos) {
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
        return pos;
    }

    // Past the literal that opens at pos, or the end of the line when it is not closed there.
    static std::size_t SkipQuoted(std::string_view text, std::size_t pos) {
        const char quote = text[pos++];
        while (pos < text.size()) {
            // A backslash takes the next character with it, so an escaped quote does not close the
            // literal: in "a\"b" the scan jumps from index 2 to 4 and returns 6. A backslash at
            // the line's end can push pos past the text, which the final return brings back to its
            // size.
            if (text[pos] == '\\') pos += 2;
            else if (text[pos++] == quote) return pos;
        }
        return text.size();
    }

    // Takes the position just after the '#' and returns where ScanLine should go on. For other
    // directives and angle-bracket includes that is the first unread character, so comments and
    // literals later on the line are still followed.
    static std::size_t ScanDirective(std::string_view text, std::size_t pos, int line,
                                     std::vector<std::pair<int, std::string>>& out) {
        pos = SkipSpaces(text, pos);
        constexpr std::string_view kInclude = "include";
        if (text.substr(pos, kInclude.size()) != kInclude) return pos;
        pos = SkipSpaces(text, pos + kInclude.size());
        if (pos >= text.size() || text[pos] != '"') return pos;
        const auto close = text.find('"', pos + 1);
        if (close == std::string_view::npos) return text.size();
        // For #include "a/B.h" the quotes stand at 9 and 15, so 5 characters are taken from index
        // 10.
        out.emplace_back(line, std::string(text.substr(pos + 1, close - pos - 1)));
        return close + 1;
    }

    // An identifier or a number (whose digit separators are not character literals); a raw
    // string's prefix opens the raw string.
    std::size_t ScanWord(std::string_view text, std::size_t pos) {
        // The whole word is read before looking for a raw prefix, so FOOR"..." is an ordinary
        // string although it ends in R. A number such as 1'000 is taken whole too; otherwise its
        // quote would open a character literal and swallow the rest of the line.
        const std::size_t start = pos;
        const bool number = std::isdigit(static_cast<unsigned char>(text[pos])) != 0;
        while (pos < text.size() &&
               (IsIdentifierChar(text[pos]) || (number && (text[pos] == '\'' || text[pos] == '.'))))
            ++pos;
        const std::string_view word = text.substr(start, pos - start);
        if (number || pos >= text.size() || text[pos] != '"') return pos;
        if (word != "R" && word != "u8R" && word != "uR" && word != "UR" && word != "LR") return pos;
        const auto open = text.find('(', pos + 1);
        if (open == std::string_view::npos) return text.size();
        // The delimiter between the quote and the parenthesis belongs to the closing: R"x( is
        // ended by )x" and not by a plain )" inside the text.
        _rawEnd = ")" + std::string(text.substr(pos + 1, open - pos - 1)) + "\"";
        return open + 1;
    }

    bool _inComment = false;
    std::optional<std::string> _rawEnd;  // the closing of the raw string being read
};

bool IsSourceFile(const fs::path& path) {
    const std::string extension = path.extension().string();
    return std::find(kSourceExtensions.begin(), kSourceExtensions.end(), extension) != kSourceExtensions.end();
}

bool IsSkippedFolder(const fs::path& path) {
    const std::string name = path.filename().string();
    return name.starts_with("build") || name.starts_with(".");
}

// Meant for one scan: ScanFolder for each top folder, then Finish once, which moves the report
// out.
class Checker {
public:
    // "root/" and "root" name the same folder, so that the reported paths are the same.
    explicit Checker(const fs::path& root) : _root(root.lexically_normal()) {
        // A trailing separator leaves the normalised path without a file name; its parent is the
        // same folder without the separator.
        if (!_root.has_filename() && _root.has_parent_path()) _root = _root.parent_path();
    }

    void ScanFolder(std::string_view top) {
        const fs::path folder = _root / top;
        std::error_code error;
        // A top folder that does not exist is skipped without a violation, so a tree may have only
        // some of them.
        if (!fs::is_directory(folder, error)) return;
        fs::recursive_directory_iterator it(folder, error);
        if (error) return Fail(std::string(top), "cannot be listed: " + error.message());
        for (; it != fs::recursive_directory_iterator(); it.increment(error)) {
            const fs::directory_entry& entry = *it;
            if (entry.is_directory(error)) {
                // Has to happen before the next increment, which is the step that would enter the
                // folder.
                if (IsSkippedFolder(entry.path())) it.disable_recursion_pending();
            } else if (IsSourceFile(entry.path()) && entry.is_regular_file(error)) {
                CheckFile(entry.path());
            }
        }
        // A failed increment turns the iterator into the end iterator, so the loop stops quietly
        // and only the error code tells a broken walk from a finished one.
        if (error) Fail(std::string(top), "cannot be listed: " + error.message());
    }

    LayoutReport Finish() {
        std::sort(_report.violations.begin(), _report.violations.end(), [](const auto& a, const auto& b) {
            return std::tie(a.file, a.line, a.include) < std::tie(b.file, b.line, b.include);
        });
        return std::move(_report);
    }

private:
    // Uses '/' on every platform, which Classify and the "game/" test in CheckFile depend on.
    std::string Relative(const fs::path& path) const { return path.lexically_relative(_root).generic_string(); }

    void Fail(std::string file, std::string rule) {
        _report.violations.push_back({std::move(file), 0, {}, std::move(rule)});
    }

    void CheckFile(const fs::path& path) {
        // Counted before the file is opened, so unreadable files are included in the total.
        ++_report.filesScanned;
        const std::string file = Relative(path);
        const Location from = Classify(file);
        if (file.starts_with("game/") && path.filename().string().starts_with("Fake") &&
            from.place != Place::ApiTesting)
            Fail(file, "fake outside api/testing");

        std::ifstream in(path, std::ios::binary);
        if (!in) return Fail(file, "cannot be read");
        // A fresh scanner for each file, so a comment or raw string left open in one cannot hide
        // includes in the next.
        IncludeScanner scanner;
        std::vector<std::pair<int, std::string>> includes;
        std::string text;
        for (int line = 1; std::getline(in, text); ++line) scanner.ScanLine(text, line, includes);
        // Reaching the end also stops getline; bad() singles out a real read error, and the
        // includes gathered so far are then dropped.
        if (in.bad()) return Fail(file, "cannot be read");

        for (auto& [line, include] : includes) {
            const auto slash = include.find('/');
            // Bare names and paths starting with ".." are passed over here, before they are
            // counted or looked up.
            if (slash == std::string::npos || !IsProjectFolder(std::string_view(include).substr(0, slash))) continue;
            ++_report.includesChecked;
            // Normalised so that a detour cannot disguise the area: game/shop/../auth/SignIn.h is
            // judged as game/auth/SignIn.h. The violation still quotes the include as written.
            const std::string target = fs::path(include).lexically_normal().generic_string();
            if (!Exists(target)) {
                _report.violations.push_back({file, line, include, "no such file under the root"});
                continue;
            }
            const Location to = Classify(target);
            if (!Allowed(from, to))
                _report.violations.push_back(
                    {file, line, include, Describe(from) + " may not include " + Describe(to)});
        }
    }

    // Remembers both answers, so a header included by many files is looked up on disk once per
    // scan. A lookup that fails with an error counts as a missing file.
    bool Exists(const std::string& target) {
        const auto known = _exists.find(target);
        if (known != _exists.end()) return known->second;
        std::error_code error;
        const bool exists = fs::is_regular_file(_root / target, error);
        _exists.emplace(target, exists);
        return exists;
    }

    fs::path _root;
    LayoutReport _report;
    std::unordered_map<std::string, bool> _exists;
};

}  // namespace

LayoutReport ScanLayout(const std::filesystem::path& root) {
    Checker checker(root);
    for (const std::string_view top : kProjectFolders) checker.ScanFolder(top);
    return checker.Finish();
}

// Drops the counts, so a root without any sources looks the same as one without violations;
// callers that must tell them apart need ScanLayout's filesScanned.
std::vector<LayoutViolation> CheckLayout(const std::filesystem::path& root) { return ScanLayout(root).violations; }

}  // namespace Tools::LayoutCheck
