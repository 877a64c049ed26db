#pragma once

#include <map>
#include <string>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Platform::Services {

// What a fetch tells the backend about the player and the application, for targeted
// values. The embedded backend serves one configuration to everybody and reads neither.
struct RemoteConfigAttributes {
    std::map<std::string, std::string> User;
    std::map<std::string, std::string> App;
};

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

// The application configuration of the initialised environment, fetched anew at each call.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual Async::Task<RemoteConfigValues> FetchConfigsAsync(RemoteConfigAttributes attributes,
                                                              Async::CancellationToken cancellation) = 0;
};

}  // namespace Platform::Services
