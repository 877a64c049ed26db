/*
 * Reads the remote_config and cloud_code_functions tables with plain queries and writes nothing.
 */
#include "ConfigurationStore.h"

namespace Platform::Services::Detail {

std::map<std::string, std::string> ConfigurationStore::RemoteConfig(Sqlite::SqliteConnection& database) {
    std::map<std::string, std::string> values;
    auto statement = database.Prepare("SELECT key, value FROM remote_config");
    while (statement.Step()) values.emplace(statement.Text(0), statement.Text(1));
    return values;
}

// The selected 1 is never read: a row's existence, which Step() reports, is the whole answer.
bool ConfigurationStore::HasFunction(Sqlite::SqliteConnection& database, const std::string& name) {
    auto statement = database.Prepare("SELECT 1 FROM cloud_code_functions WHERE name = ?1");
    statement.Bind(1, name);
    return statement.Step();
}

}  // namespace Platform::Services::Detail
