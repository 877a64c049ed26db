/*
 * Reads and changes the signed-in player's currencies, balances and inventory, and reports balance
 * changes made elsewhere. Requests run as worker jobs against EconomyStore and InventoryStore,
 * with the player id copied before the first wait. The first SyncConfigurationAsync to succeed
 * fills the currency list, sets LastSeenChange and starts PollBalancesAsync, which from then on
 * moves that mark forward and raises BalanceUpdated. Changes are written with this object's
 * SourceId, which the poll hands to the store so that it can tell them from those of others.
 */
#include "Platform/Services/EmbeddedGameServices.h"

#include <algorithm>

#include "EconomyStore.h"
#include "EmbeddedServicesImplementation.h"
#include "InventoryStore.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "Platform/Services/ServicesException.h"

namespace Platform::Services {

using Async::CancellationToken;
using Async::Task;
using Detail::DatabaseWorker;
using Detail::EconomyStore;
using Detail::InventoryStore;

namespace {

// What one sync job brings back: the currencies, and the newest change record at that moment, from
// which polling starts.
struct Configuration {
    std::vector<CurrencyDefinition> Currencies;
    std::int64_t LatestChange = 0;
};

// The answer of one poll: the changes found and the upper bound they were searched with, which
// becomes the next lower bound.
struct Poll {
    std::int64_t LatestChange = 0;
    std::vector<Detail::BalanceChange> Changes;
};

// Guards the sign of an increment or decrement, so that neither can be turned into the other by a
// negative amount. 0 passes.
void RequireAmount(std::int32_t amount) {
    if (amount < 0) {
        throw ServicesException(ServicesErrorReason::InvalidArgument, "A balance is changed by a positive amount");
    }
}

}  // namespace

// Inputs: the token (this object's lifetime), the poll interval. State: the last change
// record seen. Output: BalanceUpdated once per currency whose balance another backend
// object changed since the last poll, for the signed-in player. A failed poll is logged
// and the next one tries again.
Task<void> EmbeddedGameServices::Implementation::PollBalancesAsync(CancellationToken cancellation) {
    for (;;) {
        try {
            auto wait = Async::Delay(Options.BalancePollIntervalSeconds, Async::DelayType::Realtime,
                                     Async::PlayerLoopTiming::Update, cancellation);
            co_await wait;
        } catch (const Async::OperationCanceledException&) {
            co_return;
        }
        // The loop outlives sessions: with nobody signed in it skips the read and waits for the
        // next interval.
        if (!CurrentSession) continue;
        // Copied, since the session may end or change during the read; the copy is compared with
        // the current player afterwards.
        const std::string playerId = CurrentSession->PlayerId;
        const std::int64_t after = LastSeenChange;
        std::function<Poll(DatabaseWorker::DatabaseSlot&)> read =
            [playerId, after, source = SourceId](DatabaseWorker::DatabaseSlot& slot) {
                Sqlite::SqliteConnection& database = Database(slot);
                Poll poll;
                // Read before the changes and used as their upper bound. Read after them, it could
                // cover a record added in between that the search did not return, and that change
                // would never be reported.
                poll.LatestChange = EconomyStore::LatestChange(database);
                poll.Changes = EconomyStore::ChangesBetween(database, playerId, after, poll.LatestChange, source);
                return poll;
            };
        // The failure is kept rather than handled in the catch block, so that the cancellation
        // check below comes first for a failed read as well as for a good one.
        std::exception_ptr failure;
        Poll poll;
        try {
            Task<Poll> reading = Worker.RunAsync(std::move(read), cancellation);
            poll = co_await reading;
        } catch (...) {
            failure = std::current_exception();
        }
        // A cancelled token means this object is going or gone, so no member may be touched past
        // this point.
        if (cancellation.IsCancellationRequested()) co_return;
        if (failure) {
            Log::Debug::LogException(failure);
            // LastSeenChange stays where it was, so the next poll covers the same range again.
            // With the mark at 40 and a failed read, the next one still starts after 40.
            continue;
        }
        // Never moves back: with the mark at 12 and an answer of 10 it stays 12. It advances
        // before the player check, so records passed during one player's session are not searched
        // again for the next player.
        LastSeenChange = std::max(LastSeenChange, poll.LatestChange);
        // A change of another player, or of the previous one, is nobody's business here.
        if (!CurrentSession || CurrentSession->PlayerId != playerId) continue;
        // Currencies already reported in this poll. Changes to gold, gems and gold again raise the
        // event for gold and for gems, once each.
        std::vector<std::string> raised;
        for (const Detail::BalanceChange& change : poll.Changes) {
            if (std::find(raised.begin(), raised.end(), change.CurrencyId) != raised.end()) continue;
            raised.push_back(change.CurrencyId);
            BalanceUpdatedEvent.Raise(change.CurrencyId);
        }
    }
}

Task<PlayerBalance> EmbeddedGameServices::Implementation::ChangeBalanceAsync(std::string currencyId, std::int64_t delta,
                                                                             CancellationToken cancellation) {
    // The session check for both IncrementBalanceAsync and DecrementBalanceAsync, which leave it
    // to this method.
    const std::string playerId = RequireSession().PlayerId;
    // The source marks who made the change, for the polls of other backend objects. The limit goes
    // along for the store's change log.
    std::function<PlayerBalance(DatabaseWorker::DatabaseSlot&)> change =
        [playerId, currencyId, delta, source = SourceId,
         limit = Options.BalanceChangeLogLimit](DatabaseWorker::DatabaseSlot& slot) {
            return EconomyStore::Change(Database(slot), playerId, currencyId, delta, source, limit);
        };
    Task<PlayerBalance> changing = Worker.RunAsync(std::move(change), cancellation);
    PlayerBalance balance = co_await changing;
    co_return balance;
}

Task<void> EmbeddedGameServices::SyncConfigurationAsync(CancellationToken cancellation) {
    Implementation& impl = *_impl;
    // The worker's answer may come after this object has gone: checked before impl is touched.
    const CancellationToken gone = impl.Lifetime.Token();
    impl.RequireSession();
    // Both reads share one job, so the currency list and the starting mark arrive together and
    // need only one wait.
    std::function<Configuration(DatabaseWorker::DatabaseSlot&)> read = [](DatabaseWorker::DatabaseSlot& slot) {
        Sqlite::SqliteConnection& database = Implementation::Database(slot);
        return Configuration{EconomyStore::Currencies(database), EconomyStore::LatestChange(database)};
    };
    Task<Configuration> reading = impl.Worker.RunAsync(std::move(read), cancellation);
    Configuration configuration = co_await reading;
    gone.ThrowIfCancellationRequested();
    // The list is replaced only after a successful read; a failed sync leaves the earlier one in
    // place.
    impl.Currencies = std::move(configuration.Currencies);
    // Only the first successful sync sets the mark and starts the loop. A later one that moved the
    // mark would skip changes the poll has not reported yet, and a second loop would poll twice.
    if (!impl.Polling) {
        // Changes from before the first sync are history, not news.
        impl.LastSeenChange = configuration.LatestChange;
        impl.Polling = true;
        // Runs on the lifetime token, not the caller's, so cancelling a sync call does not stop
        // the polling.
        impl.PollBalancesAsync(impl.Lifetime.Token()).Forget();
    }
}

// Returns a copy of what the last successful sync stored, without asking the database. It is empty
// until then, and no session is required.
std::vector<CurrencyDefinition> EmbeddedGameServices::GetCurrencies() const { return _impl->Currencies; }

// Reads the database on each call; balances, unlike currencies, are not kept in this object.
Task<std::vector<PlayerBalance>> EmbeddedGameServices::GetBalancesAsync(CancellationToken cancellation) {
    const std::string playerId = _impl->RequireSession().PlayerId;
    std::function<std::vector<PlayerBalance>(DatabaseWorker::DatabaseSlot&)> read =
        [playerId](DatabaseWorker::DatabaseSlot& slot) {
            return EconomyStore::Balances(Implementation::Database(slot), playerId);
        };
    Task<std::vector<PlayerBalance>> reading = _impl->Worker.RunAsync(std::move(read), cancellation);
    std::vector<PlayerBalance> balances = co_await reading;
    co_return balances;
}

Task<std::vector<std::string>> EmbeddedGameServices::GetInventoryAsync(CancellationToken cancellation) {
    const std::string playerId = _impl->RequireSession().PlayerId;
    std::function<std::vector<std::string>(DatabaseWorker::DatabaseSlot&)> read =
        [playerId](DatabaseWorker::DatabaseSlot& slot) {
            return InventoryStore::Items(Implementation::Database(slot), playerId);
        };
    Task<std::vector<std::string>> reading = _impl->Worker.RunAsync(std::move(read), cancellation);
    std::vector<std::string> items = co_await reading;
    co_return items;
}

Task<PlayerBalance> EmbeddedGameServices::GetBalanceAsync(std::string currencyId, CancellationToken cancellation) {
    const std::string playerId = _impl->RequireSession().PlayerId;
    std::function<PlayerBalance(DatabaseWorker::DatabaseSlot&)> read =
        [playerId, currencyId](DatabaseWorker::DatabaseSlot& slot) {
            return EconomyStore::Balance(Implementation::Database(slot), playerId, currencyId);
        };
    Task<PlayerBalance> reading = _impl->Worker.RunAsync(std::move(read), cancellation);
    PlayerBalance balance = co_await reading;
    co_return balance;
}

Task<PlayerBalance> EmbeddedGameServices::IncrementBalanceAsync(std::string currencyId, std::int32_t amount,
                                                                CancellationToken cancellation) {
    // Comes before the session check inside ChangeBalanceAsync, so a negative amount is
    // InvalidArgument even when nobody is signed in.
    RequireAmount(amount);
    Task<PlayerBalance> changing = _impl->ChangeBalanceAsync(std::move(currencyId), amount, cancellation);
    PlayerBalance balance = co_await changing;
    co_return balance;
}

Task<PlayerBalance> EmbeddedGameServices::DecrementBalanceAsync(std::string currencyId, std::int32_t amount,
                                                                CancellationToken cancellation) {
    RequireAmount(amount);
    // Widened to the 64-bit type of the delta before the sign is turned: an amount of 250 is sent
    // as -250.
    Task<PlayerBalance> changing =
        _impl->ChangeBalanceAsync(std::move(currencyId), -static_cast<std::int64_t>(amount), cancellation);
    PlayerBalance balance = co_await changing;
    co_return balance;
}

// Sends an absolute value where the increment and decrement send a difference, so it does not
// build on the balance the caller last saw. The source and log limit go along as in
// ChangeBalanceAsync.
Task<PlayerBalance> EmbeddedGameServices::SetBalanceAsync(std::string currencyId, std::int64_t balance,
                                                          CancellationToken cancellation) {
    const std::string playerId = _impl->RequireSession().PlayerId;
    std::function<PlayerBalance(DatabaseWorker::DatabaseSlot&)> set =
        [playerId, currencyId, balance, source = _impl->SourceId,
         limit = _impl->Options.BalanceChangeLogLimit](DatabaseWorker::DatabaseSlot& slot) {
            return EconomyStore::Set(Implementation::Database(slot), playerId, currencyId, balance, source, limit);
        };
    Task<PlayerBalance> setting = _impl->Worker.RunAsync(std::move(set), cancellation);
    PlayerBalance result = co_await setting;
    co_return result;
}

// The reference points into this object and must not be used after it is destroyed. Nothing is
// raised before the first successful sync, because that is what starts the polling.
ServicesEvent<std::string>& EmbeddedGameServices::BalanceUpdated() { return _impl->BalanceUpdatedEvent; }

}  // namespace Platform::Services
