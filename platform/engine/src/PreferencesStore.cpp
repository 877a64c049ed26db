/*
 * Keeps named int, float and string values in a map and moves them to and from a JSON file with
 * one section per type. Load replaces the whole map and clears the changed flag; Set and the
 * deletes raise the flag, and SaveIfChanged writes only while it is up. A failed Save leaves the
 * flag up, so the next SaveIfChanged tries again. File errors and bad entries are logged, and
 * loading goes on with whatever is usable.
 */
#include "PreferencesStore.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Platform/Log/Debug.h"

namespace Platform::Engine {

namespace {

using Json = nlohmann::json;

void LogError(const std::string& message) { Log::Debug::LogError("PlayerPrefs: " + message); }

// The double whose shortest form is the float's shortest form, so that 0.1f is written
// as 0.1; it reads back as the same float.
double ShortestNumber(float value) {
    // The shortest form of a float fits well within 32 characters. A plain cast of 0.1f would put
    // 0.10000000149011612 in the file.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (error != std::errc()) return static_cast<double>(value);
    double result = 0.0;
    std::from_chars(buffer, end, result);
    return result;
}

// Non-negative numbers parse as unsigned, so both kinds are checked against int.
bool FitsInt(const Json& value) {
    // The unsigned case must come first, because is_number_integer is true for it as well:
    // 18446744073709551615 read as long long would be -1 and pass as an int. A number written as
    // 1.0 is a float to the parser and is refused.
    if (value.is_number_unsigned()) return value.get<unsigned long long>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const long long number = value.get<long long>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

// Appended piece by piece, for the same false -Wrestrict of g++ 12 as SceneManager's.
std::string Describe(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted.push_back('\'');
    quoted.append(name);
    quoted.push_back('\'');
    return quoted;
}

}  // namespace

void PreferencesStore::Load() {
    // Cleared before any early return, so a missing, unreadable or corrupt file leaves an empty
    // store, and so does an empty path.
    _values.clear();
    _changed = false;
    if (_file.empty()) return;
    std::error_code error;
    const bool exists = std::filesystem::exists(_file, error);
    if (error) {
        LogError("cannot check " + Describe(_file) + " (" + error.message() + "); starting without preferences");
        return;
    }
    if (!exists) return;  // the first run
    std::ifstream in(_file, std::ios::binary);
    if (!in) {
        LogError("cannot open " + Describe(_file) + "; starting without preferences");
        return;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions turned off, a syntax error comes back as a discarded value. An empty file
    // ends up there too.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        LogError(Describe(_file) + " is corrupt (not a JSON object); starting without preferences");
        return;
    }
    // An absent section is passed over silently, one of the wrong type is logged, and both give
    // null. The pointer leads into `document` and is good only while that lives.
    auto section = [&](const char* name) -> const Json* {
        auto found = document.find(name);
        if (found == document.end()) return nullptr;
        if (!found->is_object()) {
            LogError(Describe(_file) + ": \"" + name + "\" is not an object; its values are skipped");
            return nullptr;
        }
        return &*found;
    };
    auto skip = [&](const std::string& key, const char* expected) {
        LogError(Describe(_file) + ": \"" + key + "\" is not " + expected + "; skipped");
    };
    if (const Json* ints = section("ints")) {
        for (const auto& [key, value] : ints->items()) {
            const bool fits = FitsInt(value);
            if (!fits) {
                skip(key, "an int");
                continue;
            }
            // All sections share one map, so a key present in several keeps the last one read:
            // ints, then floats, then strings.
            _values[key] = value.get<int>();
        }
    }
    if (const Json* floats = section("floats")) {
        for (const auto& [key, value] : floats->items()) {
            if (!value.is_number()) {
                skip(key, "a number");
                continue;
            }
            // A whole number is accepted here, so a hand-written 1 in "floats" loads as 1.0f.
            _values[key] = static_cast<float>(value.get<double>());
        }
    }
    if (const Json* strings = section("strings")) {
        for (const auto& [key, value] : strings->items()) {
            if (!value.is_string()) {
                skip(key, "a string");
                continue;
            }
            _values[key] = value.get<std::string>();
        }
    }
}

bool PreferencesStore::Save() {
    if (_file.empty()) {
        _changed = false;
        return true;
    }
    // The three sections are created up front, so each is written even when it has no entries.
    Json document = {{"ints", Json::object()}, {"floats", Json::object()}, {"strings", Json::object()}};
    for (const auto& [key, value] : _values) {
        if (const int* number = std::get_if<int>(&value)) {
            document["ints"][key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            document["floats"][key] = ShortestNumber(*real);
        } else {
            document["strings"][key] = std::get<std::string>(value);
        }
    }
    // Invalid UTF-8 in a value is replaced rather than failing the whole save.
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace);

    std::error_code error;
    if (_file.has_parent_path()) {
        // An existing folder is no error but makes the call return false, hence the check of
        // `error` and not of the result.
        std::filesystem::create_directories(_file.parent_path(), error);
        if (error) {
            LogError("cannot create the folder of " + Describe(_file) + " (" + error.message() + ")");
            return false;
        }
    }
    // Written beside the target, prefs.json as prefs.json.tmp, so that the rename stays within one
    // folder.
    std::filesystem::path temporary = _file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text << '\n';
        // Flushing brings a late write error into the stream state before the test below, which
        // also catches a failed open. The block then closes the stream before the rename.
        out.flush();
        if (!out) {
            LogError("cannot write " + Describe(temporary));
            out.close();
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    // The rename replaces the old file in one step: a crash leaves the old or the new
    // file, never half of one.
    std::filesystem::rename(temporary, _file, error);
    if (error) {
        LogError("cannot replace " + Describe(_file) + " (" + error.message() + ")");
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    _changed = false;
    return true;
}

bool PreferencesStore::SaveIfChanged() { return _changed ? Save() : true; }

void PreferencesStore::Set(const std::string& key, Value value) {
    // Raises the flag even when the value is the same. A key holds one type at a time: setting a
    // string over an int moves it to "strings" at the next save.
    _values[key] = std::move(value);
    _changed = true;
}

// The pointer stays good while other keys come and go, since map nodes do not move; deleting this
// key, DeleteAll or Load ends it.
const PreferencesStore::Value* PreferencesStore::Find(std::string_view key) const {
    auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void PreferencesStore::Delete(std::string_view key) {
    auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    _changed = true;
}

void PreferencesStore::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _changed = true;
}

}  // namespace Platform::Engine
