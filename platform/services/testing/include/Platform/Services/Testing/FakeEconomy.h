/*
 * Keeps a player's economy in public fields that a test sets and reads directly, while the code
 * under test goes through the IEconomy calls. Balance reads and changes work on the Balances map,
 * and item reads answer from Inventory. The failure and hold fields are looked at when a call is
 * made, and where a call can be held, the hold is checked before the failure.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Services/IEconomy.h"
#include "Platform/Services/ServicesException.h"

namespace Platform::Services::Testing {

// The one fake of IEconomy: the signed-in player's balances and items held in memory,
// answered at once. A set failure makes the calls of its kind fail as an unreachable
// backend does; HoldInventoryReads and HoldBalanceLoads keep each item read or load of
// all balances open until the test settles it.
class FakeEconomy final : public IEconomy {
public:
    // The call is counted before it is judged, so a failed sync counts too. With FailingSyncs at
    // 2, the first two calls fail and the third succeeds, unless Failure is set, which fails it
    // regardless of the count.
    Async::Task<void> SyncConfigurationAsync(Async::CancellationToken) override {
        ++Syncs;
        if (Failure) throw ServicesException(ServicesErrorReason::ServiceUnavailable, *Failure);
        if (Syncs <= FailingSyncs) throw ServicesException(ServicesErrorReason::ServiceUnavailable, "sync failed");
        co_return;
    }
    std::vector<CurrencyDefinition> GetCurrencies() const override { return Currencies; }
    // Not a coroutine itself, as it hands on either a held task or the one from LoadBalances. A
    // held load skips the Failure check: its outcome is whatever the test settles it with.
    Async::Task<std::vector<PlayerBalance>> GetBalancesAsync(Async::CancellationToken) override {
        if (HoldBalanceLoads) {
            auto held = std::make_shared<Async::TaskCompletionSource<std::vector<PlayerBalance>>>();
            HeldBalanceLoads.push_back(held);
            return held->GetTask();
        }
        return LoadBalances();
    }
    Async::Task<PlayerBalance> GetBalanceAsync(std::string currencyId, Async::CancellationToken) override {
        if (Failure) throw ServicesException(ServicesErrorReason::ServiceUnavailable, *Failure);
        // Looking up a currency not seen before adds it at 0, so a later load of all balances
        // lists it as well.
        co_return PlayerBalance{currencyId, Balances[currencyId]};
    }
    Async::Task<PlayerBalance> IncrementBalanceAsync(std::string currencyId, std::int32_t amount,
                                                     Async::CancellationToken) override {
        return Change(std::move(currencyId), amount);
    }
    Async::Task<PlayerBalance> DecrementBalanceAsync(std::string currencyId, std::int32_t amount,
                                                     Async::CancellationToken) override {
        // Widened before the negation, since the negative of the smallest 32-bit amount does not
        // fit in 32 bits: -2147483648 becomes +2147483648 here.
        return Change(std::move(currencyId), -static_cast<std::int64_t>(amount));
    }
    Async::Task<PlayerBalance> SetBalanceAsync(std::string currencyId, std::int64_t balance,
                                               Async::CancellationToken) override {
        if (Failure) throw ServicesException(ServicesErrorReason::ServiceUnavailable, *Failure);
        // Checked before the write, so a refused value leaves the stored balance as it was. Zero
        // is accepted.
        if (balance < 0) throw ServicesException(ServicesErrorReason::BalanceOutOfRange, "below 0");
        Balances[currencyId] = balance;
        co_return PlayerBalance{currencyId, balance};
    }
    Async::Task<std::vector<std::string>> GetInventoryAsync(Async::CancellationToken) override {
        // Held and failing reads count too, so a test can tell how often the items were asked for
        // whatever the outcome.
        ++InventoryReads;
        if (HoldInventoryReads) {
            auto held = std::make_shared<Async::TaskCompletionSource<std::vector<std::string>>>();
            HeldInventoryReads.push_back(held);
            return held->GetTask();
        }
        if (InventoryFailure) {
            // This is a plain function, so a throw would leave at the call itself; the failure is
            // put into the task to reach the caller when it is awaited. Failure plays no part
            // here, only InventoryFailure does.
            return Async::FromException<std::vector<std::string>>(
                std::make_exception_ptr(ServicesException(ServicesErrorReason::ServiceUnavailable, *InventoryFailure)));
        }
        return Async::FromResult(Inventory);
    }
    // No call of this fake raises the event, not even a balance change; a test raises it through
    // Updated.
    ServicesEvent<std::string>& BalanceUpdated() override { return Updated; }

    // Not tied to Balances: a currency defined here has no balance entry until one is set or asked
    // for, and a change of an id missing here is accepted.
    std::vector<CurrencyDefinition> Currencies{{"COINS", "Coins", 0, 0}, {"PET_FOOD", "Pet Food", 0, 0}};
    std::map<std::string, std::int64_t> Balances;
    // The player's items, oldest first.
    std::vector<std::string> Inventory;
    int InventoryReads = 0;
    // Set: every item read fails with it.
    std::optional<std::string> InventoryFailure;
    // Set: every balance call fails with it.
    std::optional<std::string> Failure;
    bool HoldInventoryReads = false;
    // One source for each held read, in call order. Clearing HoldInventoryReads affects later
    // reads only; those already in here stay open until settled.
    std::vector<std::shared_ptr<Async::TaskCompletionSource<std::vector<std::string>>>> HeldInventoryReads;
    // Calls of SyncConfigurationAsync so far; the first FailingSyncs of them fail.
    int Syncs = 0;
    int FailingSyncs = 0;
    bool HoldBalanceLoads = false;
    std::vector<std::shared_ptr<Async::TaskCompletionSource<std::vector<PlayerBalance>>>> HeldBalanceLoads;
    ServicesEvent<std::string> Updated;

private:
    Async::Task<std::vector<PlayerBalance>> LoadBalances() {
        if (Failure) throw ServicesException(ServicesErrorReason::ServiceUnavailable, *Failure);
        std::vector<PlayerBalance> balances;
        // The map is walked in order of currency id, so the result's order does not depend on when
        // the balances were set.
        for (const auto& [currency, balance] : Balances) balances.push_back({currency, balance});
        co_return balances;
    }
    // Increments and decrements both end here, the latter with a negative delta. From a balance of
    // 5, a delta of -8 gives -3 and is refused, and the 5 stays; a delta of -5 gives 0 and is
    // stored.
    Async::Task<PlayerBalance> Change(std::string currencyId, std::int64_t delta) {
        if (Failure) throw ServicesException(ServicesErrorReason::ServiceUnavailable, *Failure);
        const std::int64_t balance = Balances[currencyId] + delta;
        if (balance < 0) throw ServicesException(ServicesErrorReason::BalanceOutOfRange, "below 0");
        Balances[currencyId] = balance;
        co_return PlayerBalance{currencyId, balance};
    }
};

}  // namespace Platform::Services::Testing
