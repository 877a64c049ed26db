#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Platform::Engine {

// The values behind PlayerPrefs and their file:
//   {"ints": {"key": 1}, "floats": {"key": 0.5}, "strings": {"key": "text"}}
// An empty path keeps them in memory only.
class PreferencesStore {
public:
    using Value = std::variant<int, float, std::string>;

    explicit PreferencesStore(std::filesystem::path file) : _file(std::move(file)) {}

    // Replaces the values with the file's; a missing file is no preferences yet.
    void Load();
    bool Save();
    bool SaveIfChanged();

    void Set(const std::string& key, Value value);
    const Value* Find(std::string_view key) const;
    void Delete(std::string_view key);
    void DeleteAll();

private:
    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _changed = false;
};

}  // namespace Platform::Engine
