#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Services/IEconomy.h"
#include "Platform/Services/IServerEconomy.h"
#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Services::Detail {

struct MatchmakerQueue {
    std::string Name;
    double TicketTimeoutSeconds = 0;
};

// What a player of one identity's subject starts with, made when that player is: balances,
// owned items, cloud-save values.
struct PlayerSeed {
    std::string Subject;
    std::vector<PlayerBalance> Balances;
    std::vector<std::string> Inventory;
    std::vector<std::pair<std::string, std::string>> CloudSave;  // key, value
};

// The seed data of a fresh database (docs/wire/game-services.md): remote-configuration
// values by key, the cloud-code functions that exist, the currencies, the catalogue, the
// matchmaker's queues and what the fixture's players start with.
class ServicesFixture {
public:
    // Raises ServicesException (InvalidArgument) naming the file and what is wrong: a
    // missing or unreadable file, one over maxBytes, malformed JSON, a member of the wrong
    // type, a currency without id or with a negative maximum or initial balance.
    static ServicesFixture Load(const std::filesystem::path& path, std::size_t maxBytes);

    // Inside the caller's write transaction.
    void Seed(Sqlite::SqliteConnection& database) const;
    // What a database seeded by schema `previousVersion` lacks: the queues (before 2),
    // the catalogue and the player seeds (before 3).
    void SeedAdded(Sqlite::SqliteConnection& database, int previousVersion) const;

    const std::vector<std::pair<std::string, std::string>>& RemoteConfig() const { return _remoteConfig; }
    const std::vector<std::string>& Functions() const { return _functions; }
    const std::vector<CurrencyDefinition>& Currencies() const { return _currencies; }
    const std::vector<CatalogueItem>& Items() const { return _items; }
    const std::vector<PlayerSeed>& Players() const { return _players; }

private:
    std::vector<std::pair<std::string, std::string>> _remoteConfig;  // key, JSON text
    std::vector<std::string> _functions;
    std::vector<CurrencyDefinition> _currencies;
    std::vector<MatchmakerQueue> _queues;
    std::vector<CatalogueItem> _items;
    std::vector<PlayerSeed> _players;

    const CurrencyDefinition* FindCurrency(const std::string& id) const;
    bool IsCurrency(const std::string& id) const { return FindCurrency(id) != nullptr; }
    void SeedQueues(Sqlite::SqliteConnection& database) const;
    void SeedCatalogue(Sqlite::SqliteConnection& database) const;
    void SeedPlayers(Sqlite::SqliteConnection& database) const;
};

}  // namespace Platform::Services::Detail
