/*
 * Turns the text of a player's script into a list of timed actions, or into one message about the
 * first bad line. Parse cuts the text into lines, drops comments and hands the words to ParseLine,
 * which finds the kind in the Kinds table, checks the number of values against that kind's usage
 * text and converts them. A bad value is reported by throwing LineError, which Parse turns into
 * the result's Error. SetLookField serves twice: here it tries a look's fields in advance, and
 * ScriptRunner later writes them to the character's record.
 */
#include "app/Testing/PlayerScript.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace App::Testing {

namespace {

// A new kind needs a row in the table below, a larger array size, and a case both in ParseLine and
// in ScriptRunner::Run.
struct KindName {
    ScriptActionKind Kind;
    std::string_view Name;
    // Not only shown in errors: ParseLine counts its spaces to learn how many values the action
    // takes, so there must be exactly one space before each value and none elsewhere.
    std::string_view Usage;
};

constexpr std::array<KindName, 14> Kinds{{
    {ScriptActionKind::Walk, "walk", "walk X Y Z"},
    {ScriptActionKind::Sprint, "sprint", "sprint on|off"},
    {ScriptActionKind::Jump, "jump", "jump"},
    {ScriptActionKind::Hold, "hold", "hold ABILITY SECONDS"},
    {ScriptActionKind::Equip, "equip", "equip ITEM SLOT"},
    {ScriptActionKind::Model, "model", "model INDEX"},
    {ScriptActionKind::Fall, "fall", "fall ATTRIBUTE AMOUNT"},
    {ScriptActionKind::State, "state", "state NAME on|off"},
    {ScriptActionKind::Quit, "quit", "quit"},
    {ScriptActionKind::Pet, "pet", "pet KIND"},
    {ScriptActionKind::Beside, "beside", "beside KIND"},
    {ScriptActionKind::Tame, "tame", "tame"},
    {ScriptActionKind::Feed, "feed", "feed"},
    // Open-ended: any number of fields follow.
    {ScriptActionKind::Customise, "customise", "customise save|cancel FIELD=VALUE..."},
}};

// A bad line: the reason, which Parse prefixes with the line's number.
struct LineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Splits at runs of white space, so tabs, indentation and the carriage return of a Windows line
// ending never become part of a word.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Invariant, whole word, finite.
double Number(const std::string& word, std::string_view what) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars is content with a valid beginning and also reads "inf" and "nan", so the end and
    // the value are both checked: "1.5s" stops at the "s" and is refused.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        throw LineError(std::string(what) + " must be a finite number, not \"" + word + "\"");
    }
    return value;
}

// The whole word must be used up, so "2.5" stops at the point and is refused, as is a value that
// does not fit an int.
int WholeNumber(const std::string& word, std::string_view what) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw LineError(std::string(what) + " must be a whole number, not \"" + word + "\"");
    }
    return value;
}

bool Switch(const std::string& word) {
    if (word == "on") return true;
    if (word == "off") return false;
    throw LineError("expected on or off, not \"" + word + "\"");
}

// Needs at least one word, which Parse ensures by skipping blank lines. The time is words[0], the
// action words[1], and the values start at words[2]. Throws LineError at the first problem.
ScriptAction ParseLine(const std::vector<std::string>& words) {
    ScriptAction action;
    action.After = Number(words[0], "the time");
    if (action.After < 0.0) throw LineError("the time must not be negative");
    if (words.size() < 2) throw LineError("a time without an action");
    const KindName* kind = nullptr;
    for (const KindName& candidate : Kinds) {
        if (words[1] == candidate.Name) kind = &candidate;
    }
    if (!kind) throw LineError("unknown action \"" + words[1] + "\"");
    action.Kind = kind->Kind;
    // "hold ABILITY SECONDS" has two spaces, so two values: "1.5 hold Aim 2" has four words, and 4
    // - 1 equals 2 + 1. The check has to come before the switch, which indexes the words without
    // looking at their number.
    const std::size_t expected = static_cast<std::size_t>(std::count(kind->Usage.begin(), kind->Usage.end(), ' '));
    if (action.Kind == ScriptActionKind::Customise) {
        // Fields may be left out: "2 customise save" has three words and passes.
        if (words.size() < 3)
            throw LineError("customise takes save or cancel, then fields: " + std::string(kind->Usage));
    } else if (words.size() - 1 != expected + 1) {
        throw LineError(std::string(kind->Name) + " takes " + std::to_string(expected) +
                        " value(s): " + std::string(kind->Usage));
    }
    switch (action.Kind) {
        case ScriptActionKind::Walk:
            action.Point = {static_cast<float>(Number(words[2], "x")), static_cast<float>(Number(words[3], "y")),
                            static_cast<float>(Number(words[4], "z"))};
            break;
        case ScriptActionKind::Sprint:
            action.On = Switch(words[2]);
            break;
        case ScriptActionKind::Hold:
            action.Name = words[2];
            action.Seconds = Number(words[3], "the time held");
            if (action.Seconds <= 0.0) throw LineError("an ability is held for more than 0 seconds");
            break;
        case ScriptActionKind::Equip:
            action.Name = words[2];
            action.Index = WholeNumber(words[3], "the slot");
            if (action.Index < 0) throw LineError("the slot must not be negative");
            break;
        case ScriptActionKind::Model:
            action.Index = WholeNumber(words[2], "the model's index");
            // Only the sign can be judged here; ScriptRunner compares the index with the
            // character's number of models when the action runs.
            if (action.Index < 0) throw LineError("the model's index must not be negative");
            break;
        case ScriptActionKind::Fall:
            action.Name = words[2];
            action.Amount = static_cast<float>(Number(words[3], "the amount"));
            // Only falls: a client authors no rise of its own.
            if (!(action.Amount > 0.0f)) throw LineError("an attribute falls by more than 0");
            break;
        case ScriptActionKind::State:
            action.Name = words[2];
            action.On = Switch(words[3]);
            break;
        case ScriptActionKind::Pet:
        case ScriptActionKind::Beside:
            action.Name = words[2];
            break;
        case ScriptActionKind::Customise: {
            if (words[2] != "save" && words[2] != "cancel")
                throw LineError("expected save or cancel, not \"" + words[2] + "\"");
            action.On = words[2] == "save";
            // Each field is tried on a new record, so a bad name or value stops the start.
            Game::Profile::AvatarCustomizationData scratch;
            for (std::size_t i = 3; i < words.size(); ++i) {
                // Only the first "=" splits: "a=b=c" is the field "a" with the value "b=c", "a="
                // has an empty value, and "=b" is refused.
                const std::size_t equals = words[i].find('=');
                if (equals == std::string::npos || equals == 0)
                    throw LineError("expected FIELD=VALUE, not \"" + words[i] + "\"");
                std::string field = words[i].substr(0, equals);
                std::string value = words[i].substr(equals + 1);
                const std::string problem = PlayerScript::SetLookField(scratch, field, value);
                if (!problem.empty()) throw LineError(problem);
                // The text is kept, not the scratch record, so that the run changes just the named
                // fields of the look the character has by then.
                action.Fields.emplace_back(std::move(field), std::move(value));
            }
            break;
        }
        case ScriptActionKind::Jump:
        case ScriptActionKind::Quit:
        case ScriptActionKind::Tame:
        case ScriptActionKind::Feed:
            break;
    }
    return action;
}

}  // namespace

PlayerScriptResult PlayerScript::Parse(std::string_view text) {
    PlayerScriptResult result;
    int number = 0;
    std::size_t from = 0;
    // The bound is inclusive, so text ending in a line break gives one more, empty line, which is
    // skipped. With "1 jump\n", from goes 0, 7, 8, and 8 is past the size of 7.
    while (from <= text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(from, end - from);
        from = end + 1;
        ++number;
        // Without a "#", find gives npos and the whole line stays. The cut comes before the split
        // into words, so no value can contain a "#".
        line = line.substr(0, line.find('#'));
        const std::vector<std::string> words = Words(line);
        if (words.empty()) continue;
        try {
            ScriptAction action = ParseLine(words);
            action.Line = number;
            result.Actions.push_back(std::move(action));
        } catch (const LineError& error) {
            // The actions of the good lines before it are dropped too: a script is run whole or
            // not at all.
            result.Actions.clear();
            result.Error = "line " + std::to_string(number) + ": " + error.what();
            return result;
        }
    }
    if (result.Actions.empty()) result.Error = "no action in the script";
    return result;
}

PlayerScriptResult PlayerScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    PlayerScriptResult result;
    if (!in) {
        result.Error = file.string() + ": cannot be read";
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    result = Parse(text.str());
    if (!result.Succeeded()) result.Error = file.string() + ": " + result.Error;
    return result;
}

std::filesystem::path PlayerScript::FileOf(const std::vector<std::string>& arguments) {
    // Starts after the program's own name and stops one short of the end, so a "--script" with
    // nothing after it is ignored. The first one wins.
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == ScriptOption) return arguments[i + 1];
    }
    return {};
}

std::string PlayerScript::SetLookField(Game::Profile::AvatarCustomizationData& record, const std::string& field,
                                       const std::string& value) {
    // All changes go to this JSON copy, and the record is written only at the end, so each early
    // return leaves it untouched.
    nlohmann::json json = record;
    const auto member = json.find(field);
    // The first-time mark is the save's to clear, never the script's.
    if (member == json.end() || field == "IsFirstTimeUser") return "the look has no field \"" + field + "\"";
    try {
        // The JSON type of the field's present value decides how the text is read. The integer
        // test must come before the general number test, which is true for integers as well.
        if (member->is_boolean()) {
            if (value != "true" && value != "false") return field + " is true or false, not \"" + value + "\"";
            *member = value == "true";
        } else if (member->is_number_integer()) {
            *member = WholeNumber(value, field);
        } else if (member->is_number()) {
            *member = Number(value, field);
        } else {
            *member = value == "null" ? nlohmann::json(nullptr) : nlohmann::json(value);
        }
    } catch (const LineError& error) {
        // Callers get the reason as text; ParseLine throws it again as a LineError to have the
        // line's number added.
        return error.what();
    }
    json.get_to(record);
    return {};
}

std::string_view PlayerScript::NameOf(ScriptActionKind kind) {
    for (const KindName& candidate : Kinds) {
        if (candidate.Kind == kind) return candidate.Name;
    }
    // Reached only for a kind that has no row in Kinds.
    return "?";
}

}  // namespace App::Testing
