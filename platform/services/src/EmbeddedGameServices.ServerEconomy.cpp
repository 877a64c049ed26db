/*
 * Lets a game server read and change the economy of students who joined it, and lets any signed-in
 * caller read the catalogue. The student calls go through RequireServer, then AdmittedPlayer,
 * which turns the student id into a player id, then a worker job on the stores. AdmittedPlayer
 * knows only students whose join ticket this same object redeemed, so RedeemJoinTicketAsync has to
 * come first.
 */
#include "Platform/Services/EmbeddedGameServices.h"

#include "EconomyStore.h"
#include "EmbeddedServicesImplementation.h"
#include "InventoryStore.h"
#include "Platform/Services/ServicesException.h"

namespace Platform::Services {

using Async::CancellationToken;
using Async::Task;
using Detail::DatabaseWorker;
using Detail::EconomyStore;
using Detail::InventoryStore;

// Every call checks the caller's credentials and the student before it reaches the worker,
// so a refused call touches no data.

Task<std::vector<std::string>> EmbeddedGameServices::GetStudentInventoryAsync(std::string studentId,
                                                                              CancellationToken cancellation) {
    Implementation& impl = *_impl;
    // Comes before the student lookup, so a caller without the server role gets PermissionDenied
    // whether or not the student has joined.
    impl.RequireServer();
    // Throws NotFound for a student who has not joined. The id is returned by value, so the job
    // does not depend on the map afterwards.
    const std::string playerId = impl.AdmittedPlayer(studentId);
    std::function<std::vector<std::string>(DatabaseWorker::DatabaseSlot&)> read =
        [playerId](DatabaseWorker::DatabaseSlot& slot) {
            return InventoryStore::Items(Implementation::Database(slot), playerId);
        };
    Task<std::vector<std::string>> reading = impl.Worker.RunAsync(std::move(read), cancellation);
    std::vector<std::string> items = co_await reading;
    co_return items;
}

Task<PlayerBalance> EmbeddedGameServices::DebitStudentBalanceAsync(std::string studentId, std::string currencyId,
                                                                   std::int32_t amount,
                                                                   CancellationToken cancellation) {
    Implementation& impl = *_impl;
    impl.RequireServer();
    // Stricter than DecrementBalanceAsync, which lets 0 through: a debit of 0 is refused here,
    // before the student is looked up.
    if (amount <= 0) {
        throw ServicesException(ServicesErrorReason::InvalidArgument, "A debit takes an amount above 0");
    }
    const std::string playerId = impl.AdmittedPlayer(studentId);
    // The store takes a signed difference, so a debit of 30 is sent as -30. The source is the
    // server's own id, which lets the student's backend object see the change as one made
    // elsewhere.
    std::function<PlayerBalance(DatabaseWorker::DatabaseSlot&)> debit =
        [playerId, currencyId, amount, source = impl.SourceId,
         limit = impl.Options.BalanceChangeLogLimit](DatabaseWorker::DatabaseSlot& slot) {
            return EconomyStore::Change(Implementation::Database(slot), playerId, currencyId,
                                        -static_cast<std::int64_t>(amount), source, limit);
        };
    Task<PlayerBalance> debiting = impl.Worker.RunAsync(std::move(debit), cancellation);
    PlayerBalance balance = co_await debiting;
    co_return balance;
}

Task<ItemPurchase> EmbeddedGameServices::PurchaseItemForStudentAsync(std::string studentId, std::string itemId,
                                                                     CancellationToken cancellation) {
    Implementation& impl = *_impl;
    impl.RequireServer();
    const std::string playerId = impl.AdmittedPlayer(studentId);
    // The caller names the item but no price. The whole purchase is one store call in one job, so
    // no other job of this worker runs between its steps. Source and log limit are passed as for a
    // balance change.
    std::function<ItemPurchase(DatabaseWorker::DatabaseSlot&)> purchase =
        [playerId, itemId, source = impl.SourceId,
         limit = impl.Options.BalanceChangeLogLimit](DatabaseWorker::DatabaseSlot& slot) {
            return InventoryStore::Purchase(Implementation::Database(slot), playerId, itemId, source, limit);
        };
    Task<ItemPurchase> purchasing = impl.Worker.RunAsync(std::move(purchase), cancellation);
    ItemPurchase bought = co_await purchasing;
    co_return bought;
}

Task<std::vector<CatalogueItem>> EmbeddedGameServices::GetCatalogueAsync(CancellationToken cancellation) {
    Implementation& impl = *_impl;
    // A session of any role is enough, since the catalogue is read without a player or student id.
    impl.RequireSession();
    std::function<std::vector<CatalogueItem>(DatabaseWorker::DatabaseSlot&)> read =
        [](DatabaseWorker::DatabaseSlot& slot) { return InventoryStore::Catalogue(Implementation::Database(slot)); };
    Task<std::vector<CatalogueItem>> reading = impl.Worker.RunAsync(std::move(read), cancellation);
    std::vector<CatalogueItem> items = co_await reading;
    co_return items;
}

}  // namespace Platform::Services
