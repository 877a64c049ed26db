#pragma once

#include <map>
#include <string>
#include <utility>

namespace Platform::Services {

// The application configuration of one fetch: JSON texts by key.
class RemoteConfigValues {
public:
    RemoteConfigValues() = default;
    explicit RemoteConfigValues(std::map<std::string, std::string> values) : _values(std::move(values)) {}

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    // The JSON text under the key, or the default when there is none.
    std::string GetJson(const std::string& key, const std::string& defaultValue) const {
        const auto found = _values.find(key);
        return found == _values.end() ? defaultValue : found->second;
    }
    const std::map<std::string, std::string>& All() const { return _values; }

private:
    std::map<std::string, std::string> _values;
};

}  // namespace Platform::Services
