#pragma once

#include <string>
#include <vector>

#include "Platform/Services/IServerEconomy.h"
#include "Platform/Sqlite/SqliteConnection.h"

namespace Platform::Services::Detail {

// The SQL of the catalogue and the players' inventories. Worker thread.
class InventoryStore {
public:
    static std::vector<CatalogueItem> Catalogue(Sqlite::SqliteConnection& database);
    // The player's item ids, oldest first.
    static std::vector<std::string> Items(Sqlite::SqliteConnection& database, const std::string& playerId);
    // In one write transaction: the item's price taken from its currency and the item
    // added, or a refusal that leaves both as they were (NotFound: not in the catalogue;
    // Conflict: owned already; BalanceOutOfRange: the balance is below the price).
    static ItemPurchase Purchase(Sqlite::SqliteConnection& database, const std::string& playerId,
                                 const std::string& itemId, const std::string& source, int logLimit);
};

}  // namespace Platform::Services::Detail
