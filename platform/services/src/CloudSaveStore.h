#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/Services/EmbeddedServicesOptions.h"
#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Services::Detail {

// The SQL of cloud save, one transaction per call. Worker thread.
class CloudSaveStore {
public:
    // Raises InvalidArgument for a key outside the allowed form, TooLarge for a value
    // over the limit, KeyLimitExceeded when the player would hold more keys than allowed;
    // then nothing is written.
    static void Save(Sqlite::SqliteConnection& database, const EmbeddedServicesOptions& limits,
                     const std::string& playerId, const std::map<std::string, std::string>& values);
    static std::map<std::string, std::string> Load(Sqlite::SqliteConnection& database, const std::string& playerId,
                                                   const std::set<std::string>& keys);
    // NotFound when the key holds nothing.
    static void Delete(Sqlite::SqliteConnection& database, const std::string& playerId, const std::string& key);
    static std::vector<std::string> ListKeys(Sqlite::SqliteConnection& database, const std::string& playerId);
    static void DeleteAll(Sqlite::SqliteConnection& database, const std::string& playerId);

    // 1 to maxLength characters of letters, digits, "-" and "_".
    static bool IsValidKey(const std::string& key, std::size_t maxLength);
};

}  // namespace Platform::Services::Detail
