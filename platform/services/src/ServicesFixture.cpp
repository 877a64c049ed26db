/*
 * Reads the game-services seed data from a size-capped JSON file, checks it and writes it to the
 * database. Load builds the whole object in memory and throws at the first problem, so a caller
 * gets either a complete fixture or none. Sections are read in dependency order: currencies come
 * before the catalogue and the players, whose entries are checked against them. Seed then writes
 * everything, while SeedAdded writes just the parts that an older schema had no tables for; both
 * share the same private helpers. The writing methods open no transaction of their own.
 */
#include "ServicesFixture.h"

#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "Platform/Services/ServicesException.h"

namespace Platform::Services::Detail {

namespace {

// Never returns, so the code after a failed check can rely on what was checked; the lookup in the
// balances loop uses its pointer straight after the null test.
[[noreturn]] void Refuse(const std::filesystem::path& path, const std::string& what) {
    throw ServicesException(ServicesErrorReason::InvalidArgument,
                            "The game-services fixture " + path.string() + " " + what);
}

// The cap is tested after each chunk, not from the file's reported size, so no more than one
// 8192-byte chunk beyond maxBytes is ever held. A file of exactly maxBytes passes.
std::string ReadCapped(const std::filesystem::path& path, std::size_t maxBytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Refuse(path, "cannot be read");
    std::string text;
    char buffer[8192];
    // The last, short read sets the fail state but still delivers bytes, which is why gcount is
    // tested too. A file of 10000 bytes comes as 8192, then 1808, then 0, which ends the loop;
    // without the second test the 1808 would be lost.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (text.size() > maxBytes) Refuse(path, "is larger than " + std::to_string(maxBytes) + " bytes");
    }
    // The loop ends the same way at the end of the file and on a read error; bad() singles out the
    // error, so a partly read file is not parsed.
    if (file.bad()) Refuse(path, "cannot be read");
    return text;
}

}  // namespace

ServicesFixture ServicesFixture::Load(const std::filesystem::path& path, std::size_t maxBytes) {
    if (path.empty()) {
        throw ServicesException(ServicesErrorReason::InvalidArgument, "No game-services fixture is set");
    }
    // With exceptions switched off, a syntax error gives a discarded value, which the next check
    // refuses together with valid JSON that is no object, such as a bare array.
    const nlohmann::json document = nlohmann::json::parse(ReadCapped(path, maxBytes), nullptr, false);
    if (document.is_discarded() || !document.is_object()) Refuse(path, "is not a JSON object");

    ServicesFixture fixture;
    try {
        // A top-level section that is absent is skipped and leaves its list empty.
        if (const auto config = document.find("RemoteConfig"); config != document.end()) {
            if (!config->is_object()) Refuse(path, "has a RemoteConfig that is not an object");
            // Values are kept as JSON text, so their type survives: the string on comes out as
            // "on" with its quotes, the number 5 as 5.
            for (const auto& [key, value] : config->items()) fixture._remoteConfig.emplace_back(key, value.dump());
        }
        if (const auto code = document.find("CloudCode"); code != document.end()) {
            // at() throws when the section is there but lacks its list; the handler at the end
            // turns that into a refusal naming the file.
            for (const auto& function : code->at("Functions")) {
                fixture._functions.push_back(function.get<std::string>());
            }
        }
        if (const auto economy = document.find("Economy"); economy != document.end()) {
            for (const auto& entry : economy->at("Currencies")) {
                CurrencyDefinition currency;
                currency.Id = entry.at("Id").get<std::string>();
                // The Id stands in for a missing Name. A Name that is present but no string still
                // throws.
                currency.Name = entry.value("Name", currency.Id);
                currency.Initial = entry.value("Initial", std::int64_t{0});
                // Read in 64 bits so that the range check sees the number before it is narrowed:
                // 2147483648 is refused here, whereas a direct 32-bit read could change its value.
                const std::int64_t max = entry.value("Max", std::int64_t{0});
                if (currency.Id.empty()) Refuse(path, "has a currency without an Id");
                if (max < 0 || max > std::numeric_limits<std::int32_t>::max()) {
                    Refuse(path, "has currency " + currency.Id + " with a Max outside 0 to 2147483647");
                }
                currency.Max = static_cast<std::int32_t>(max);
                // A Max of 0 means no upper limit: Initial 150 passes with Max 0 and is refused
                // with Max 100.
                if (currency.Initial < 0 || (currency.Max > 0 && currency.Initial > currency.Max)) {
                    Refuse(path, "has currency " + currency.Id + " with an initial balance outside 0 to its Max");
                }
                fixture._currencies.push_back(std::move(currency));
            }
        }
        // Unlike Currencies, Items may be missing from an Economy section. It has a pass of its
        // own because the price check needs the full currency list.
        if (const auto economy = document.find("Economy"); economy != document.end() && economy->contains("Items")) {
            for (const auto& entry : economy->at("Items")) {
                CatalogueItem item;
                item.Id = entry.at("Id").get<std::string>();
                item.CurrencyId = entry.at("Currency").get<std::string>();
                const std::int64_t price = entry.at("Price").get<std::int64_t>();
                if (item.Id.empty()) Refuse(path, "has a catalogue item without an Id");
                if (!fixture.IsCurrency(item.CurrencyId)) {
                    Refuse(path, "has catalogue item " + item.Id + " priced in unknown currency " + item.CurrencyId);
                }
                if (price < 0 || price > std::numeric_limits<std::int32_t>::max()) {
                    Refuse(path, "has catalogue item " + item.Id + " with a Price outside 0 to 2147483647");
                }
                item.Price = static_cast<std::int32_t>(price);
                fixture._items.push_back(std::move(item));
            }
        }
        if (const auto players = document.find("Players"); players != document.end()) {
            for (const auto& entry : *players) {
                PlayerSeed seed;
                seed.Subject = entry.at("Subject").get<std::string>();
                if (seed.Subject.empty()) Refuse(path, "has a player without a Subject");
                if (const auto balances = entry.find("Balances"); balances != entry.end()) {
                    for (const auto& [currencyId, value] : balances->items()) {
                        const auto balance = value.get<std::int64_t>();
                        // The pointer leads into _currencies, which no longer grows at this stage,
                        // so it stays valid while the balance is checked.
                        const CurrencyDefinition* currency = fixture.FindCurrency(currencyId);
                        if (!currency) Refuse(path, "gives player " + seed.Subject + " unknown currency " + currencyId);
                        if (balance < 0 || (currency->Max > 0 && balance > currency->Max)) {
                            Refuse(path, "gives player " + seed.Subject + " a balance of " + currencyId +
                                             " outside 0 to its Max");
                        }
                        seed.Balances.push_back(PlayerBalance{currencyId, balance});
                    }
                }
                if (const auto inventory = entry.find("Inventory"); inventory != entry.end()) {
                    for (const auto& item : *inventory) seed.Inventory.push_back(item.get<std::string>());
                }
                if (const auto save = entry.find("CloudSave"); save != entry.end()) {
                    for (const auto& [key, value] : save->items()) {
                        if (key.empty())
                            Refuse(path, "gives player " + seed.Subject + " a cloud-save value without a key");
                        // The value must be a JSON string; a number or an object throws and ends
                        // as a malformed fixture.
                        seed.CloudSave.emplace_back(key, value.get<std::string>());
                    }
                }
                fixture._players.push_back(std::move(seed));
            }
        }
        if (const auto matchmaker = document.find("Matchmaker"); matchmaker != document.end()) {
            for (const auto& entry : matchmaker->at("Queues")) {
                MatchmakerQueue queue;
                queue.Name = entry.at("Name").get<std::string>();
                queue.TicketTimeoutSeconds = entry.at("TicketTimeoutSeconds").get<double>();
                if (queue.Name.empty()) Refuse(path, "has a matchmaker queue without a Name");
                // Written as a negation so that a value that compares false with everything, as
                // NaN does, would be refused along with 0 and negatives.
                if (!(queue.TicketTimeoutSeconds > 0)) {
                    Refuse(path, "has matchmaker queue " + queue.Name + " with a TicketTimeoutSeconds not above 0");
                }
                fixture._queues.push_back(std::move(queue));
            }
        }
    } catch (const nlohmann::json::exception& error) {
        // Missing members and wrong types from the reads above end here, so callers see one
        // exception type for a malformed fixture.
        Refuse(path, std::string("is malformed: ") + error.what());
    }
    return fixture;
}

void ServicesFixture::Seed(Sqlite::SqliteConnection& database) const {
    // The key is the table's primary key, so a row already stored under it gives way to the
    // fixture's value.
    auto config = database.Prepare("INSERT OR REPLACE INTO remote_config (key, value) VALUES (?1, ?2)");
    for (const auto& [key, value] : _remoteConfig) {
        config.Bind(1, key).Bind(2, value).Run();
        // SQLite accepts new bindings on a statement that has run only after a reset, so each loop
        // here resets before its next turn.
        config.Reset();
    }
    // The name is the only column, so a repeated function has nothing to update and is ignored.
    auto functions = database.Prepare("INSERT OR IGNORE INTO cloud_code_functions (name) VALUES (?1)");
    for (const std::string& function : _functions) {
        functions.Bind(1, function).Run();
        functions.Reset();
    }
    auto currencies = database.Prepare(
        "INSERT OR REPLACE INTO currencies (currency_id, name, initial, maximum, position) VALUES (?1, ?2, ?3, ?4, "
        "?5)");
    // Stores the fixture's order, from 0 up, since a table keeps no order of its own.
    std::int64_t position = 0;
    for (const CurrencyDefinition& currency : _currencies) {
        currencies.Bind(1, currency.Id)
            .Bind(2, currency.Name)
            .Bind(3, currency.Initial)
            .Bind(4, std::int64_t{currency.Max})
            .Bind(5, position++)
            .Run();
        currencies.Reset();
    }
    SeedQueues(database);
    // Catalogue rows reference currencies, so they are written after the currencies above.
    SeedCatalogue(database);
    SeedPlayers(database);
}

// From version 1 both steps run, from 2 just the second, from 3 neither. Remote configuration,
// functions and currencies are not written here, so a new database, version 0, needs Seed instead.
void ServicesFixture::SeedAdded(Sqlite::SqliteConnection& database, int previousVersion) const {
    if (previousVersion < 2) SeedQueues(database);
    if (previousVersion < 3) {
        SeedCatalogue(database);
        SeedPlayers(database);
    }
}

void ServicesFixture::SeedCatalogue(Sqlite::SqliteConnection& database) const {
    auto items = database.Prepare(
        "INSERT OR REPLACE INTO catalogue_items (item_id, currency_id, price, position) VALUES (?1, ?2, ?3, ?4)");
    std::int64_t position = 0;
    for (const CatalogueItem& item : _items) {
        items.Bind(1, item.Id).Bind(2, item.CurrencyId).Bind(3, std::int64_t{item.Price}).Bind(4, position++).Run();
        items.Reset();
    }
}

// Fills the seed tables by subject and leaves the players table alone, because a subject may have
// no player yet.
void ServicesFixture::SeedPlayers(Sqlite::SqliteConnection& database) const {
    auto balances =
        database.Prepare("INSERT OR REPLACE INTO seed_balances (subject, currency_id, balance) VALUES (?1, ?2, ?3)");
    auto inventory =
        database.Prepare("INSERT OR REPLACE INTO seed_inventory (subject, item_id, position) VALUES (?1, ?2, ?3)");
    auto save = database.Prepare("INSERT OR REPLACE INTO seed_cloud_save (subject, key, value) VALUES (?1, ?2, ?3)");
    for (const PlayerSeed& seed : _players) {
        for (const PlayerBalance& balance : seed.Balances) {
            balances.Bind(1, seed.Subject).Bind(2, balance.CurrencyId).Bind(3, balance.Balance).Run();
            balances.Reset();
        }
        // Restarts for each player. An inventory of a, b, a ends as b at 1 and a at 2, since the
        // second a replaces the row at 0.
        std::int64_t position = 0;
        for (const std::string& item : seed.Inventory) {
            inventory.Bind(1, seed.Subject).Bind(2, item).Bind(3, position++).Run();
            inventory.Reset();
        }
        for (const auto& [key, value] : seed.CloudSave) {
            save.Bind(1, seed.Subject).Bind(2, key).Bind(3, value).Run();
            save.Reset();
        }
    }
}

// Returns the first match, or null for an unknown id. The pointer belongs to the fixture and lasts
// only while _currencies is unchanged.
const CurrencyDefinition* ServicesFixture::FindCurrency(const std::string& id) const {
    for (const CurrencyDefinition& currency : _currencies) {
        if (currency.Id == id) return &currency;
    }
    return nullptr;
}

void ServicesFixture::SeedQueues(Sqlite::SqliteConnection& database) const {
    auto queues =
        database.Prepare("INSERT OR REPLACE INTO matchmaker_queues (name, ticket_timeout_seconds) VALUES (?1, ?2)");
    for (const MatchmakerQueue& queue : _queues) {
        queues.Bind(1, queue.Name).Bind(2, queue.TicketTimeoutSeconds).Run();
        queues.Reset();
    }
}

}  // namespace Platform::Services::Detail
