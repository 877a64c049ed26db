#pragma once

#include <optional>
#include <string>

#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Services::Detail {

struct PlayerRecord {
    std::string Id;
    std::optional<std::string> Name;  // with its "#" and digits
    std::string NameDigits;
};

// The players of one environment, one per identity (issuer and subject). Worker thread.
class PlayerDirectory {
public:
    // The identity's player; created (with a new random id) when there is none and
    // create is set, else NotFound. A new player starts with what the fixture seeds for
    // its subject.
    static PlayerRecord FindOrCreate(Sqlite::SqliteConnection& database, const std::string& issuer,
                                     const std::string& subject, bool create);
    // The name, generated and stored first when there is none and generate is set.
    static std::optional<std::string> Name(Sqlite::SqliteConnection& database, const std::string& playerId,
                                           bool generate);
    // Stores name + "#" + the player's digits and returns it.
    static std::string SetName(Sqlite::SqliteConnection& database, const std::string& playerId,
                               const std::string& name);
};

}  // namespace Platform::Services::Detail
