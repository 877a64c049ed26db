#pragma once

#include <map>
#include <string>

#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Services::Detail {

// The environment's application configuration and its cloud-code functions. Worker thread.
class ConfigurationStore {
public:
    // Every remote-configuration value by key, as JSON text.
    static std::map<std::string, std::string> RemoteConfig(Sqlite::SqliteConnection& database);
    static bool HasFunction(Sqlite::SqliteConnection& database, const std::string& name);
};

}  // namespace Platform::Services::Detail
