/*
 * Reads the catalogue and a player's owned items, and sells a catalogue item for its price. A
 * purchase looks the item up, checks that the player lacks it, has EconomyStore take the price and
 * then writes the inventory row, all on the caller's connection in one transaction. Nothing is
 * kept between calls; the database holds all the state.
 */
#include "InventoryStore.h"

#include "EconomyStore.h"
#include "Platform/Services/ServicesException.h"
#include "Platform/Sqlite/SqliteTransaction.h"

namespace Platform::Services::Detail {

std::vector<CatalogueItem> InventoryStore::Catalogue(Sqlite::SqliteConnection& database) {
    std::vector<CatalogueItem> items;
    auto statement = database.Prepare("SELECT item_id, currency_id, price FROM catalogue_items ORDER BY position");
    while (statement.Step()) {
        items.push_back(
            CatalogueItem{statement.Text(0), statement.Text(1), static_cast<std::int32_t>(statement.Int64(2))});
    }
    return items;
}

std::vector<std::string> InventoryStore::Items(Sqlite::SqliteConnection& database, const std::string& playerId) {
    std::vector<std::string> items;
    auto statement = database.Prepare("SELECT item_id FROM inventory_items WHERE player_id = ?1 ORDER BY sequence");
    statement.Bind(1, playerId);
    while (statement.Step()) items.push_back(statement.Text(0));
    return items;
}

ItemPurchase InventoryStore::Purchase(Sqlite::SqliteConnection& database, const std::string& playerId,
                                      const std::string& itemId, const std::string& source, int logLimit) {
    // Immediate takes SQLite's write lock before the first read, so no other connection can change
    // the price or add the item between the checks and the writes.
    Sqlite::SqliteTransaction transaction(database, Sqlite::SqliteTransactionKind::Immediate);
    auto item = database.Prepare("SELECT currency_id, price FROM catalogue_items WHERE item_id = ?1");
    item.Bind(1, itemId);
    if (!item.Step()) {
        throw ServicesException(ServicesErrorReason::NotFound, "The item " + itemId + " is not in the catalogue");
    }
    const std::string currencyId = item.Text(0);
    // Held in 64 bits and negated below into a balance change: a price of 30 reaches EconomyStore
    // as -30.
    const std::int64_t price = item.Int64(1);
    // The columns are read before this, since a reset statement has no current row.
    item.Reset();
    auto owned = database.Prepare("SELECT 1 FROM inventory_items WHERE player_id = ?1 AND item_id = ?2");
    owned.Bind(1, playerId).Bind(2, itemId);
    if (owned.Step())
        throw ServicesException(ServicesErrorReason::Conflict, "The item " + itemId + " is owned already");
    owned.Reset();
    // The price first: a refusal raises before the item is written, and the transaction
    // then ends without a commit.
    ItemPurchase purchase{itemId, EconomyStore::ChangeWithin(database, playerId, currencyId, -price, source, logLimit)};
    auto add = database.Prepare("INSERT INTO inventory_items (player_id, item_id) VALUES (?1, ?2)");
    add.Bind(1, playerId).Bind(2, itemId).Run();
    transaction.Commit();
    return purchase;
}

}  // namespace Platform::Services::Detail
