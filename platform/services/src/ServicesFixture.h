#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Services/IEconomy.h"
#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Services::Detail {

struct MatchmakerQueue {
    std::string Name;
    double TicketTimeoutSeconds = 0;
};

// The seed data of a fresh database (docs/wire/game-services.md): remote-configuration
// values by key, the cloud-code functions that exist, the currencies, the matchmaker's
// queues.
class ServicesFixture {
public:
    // Raises ServicesException (InvalidArgument) naming the file and what is wrong: a
    // missing or unreadable file, one over maxBytes, malformed JSON, a member of the wrong
    // type, a currency without id or with a negative maximum or initial balance.
    static ServicesFixture Load(const std::filesystem::path& path, std::size_t maxBytes);

    // Inside the caller's write transaction.
    void Seed(Sqlite::SqliteConnection& database) const;
    // The queues alone, for a database seeded by a version that had no matchmaker.
    void SeedQueues(Sqlite::SqliteConnection& database) const;

    const std::vector<std::pair<std::string, std::string>>& RemoteConfig() const { return _remoteConfig; }
    const std::vector<std::string>& Functions() const { return _functions; }
    const std::vector<CurrencyDefinition>& Currencies() const { return _currencies; }

private:
    std::vector<std::pair<std::string, std::string>> _remoteConfig;  // key, JSON text
    std::vector<std::string> _functions;
    std::vector<CurrencyDefinition> _currencies;
    std::vector<MatchmakerQueue> _queues;
};

}  // namespace Platform::Services::Detail
