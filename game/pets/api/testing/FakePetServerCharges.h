/*
 * Keeps an in-memory ledger of pet charges, keyed by the player's RawEncoded value. A purchase or
 * debit is recorded on entry, waits on Gate if Hold is set, and only then checks and changes the
 * wallet. The balance that counts is therefore the one found when the charge resumes.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/pets/api/IPetServerCharges.h"
#include "game/pets/api/PetShopItem.h"

namespace Game::Pets::Testing {

// Balances of "Pet Food" and coins and the items held, per player index. Each call is
// noted; Hold keeps a call pending until Release, so a test can send a second request
// while the first one is still being charged.
class FakePetServerCharges final : public IPetServerCharges {
public:
    struct Wallet {
        std::int64_t PetFood = 0;
        std::int64_t Coins = 0;
        std::set<std::string> Items;
    };

    Platform::Async::Task<Base::Results::APIResponse<bool>> HoldsItemAsync(
        Platform::Net::PlayerRef player, std::shared_ptr<PetShopItem> item,
        Platform::Async::CancellationToken) override {
        // Indexing creates an empty wallet for a player not seen before, who then simply holds
        // nothing.
        co_return Base::Results::APIResponse<bool>::FromResult(Wallets[player.RawEncoded].Items.contains(item->Id));
    }

    Platform::Async::Task<Base::Results::APIResponse<>> PurchaseItemAsync(Platform::Net::PlayerRef player,
                                                                          std::shared_ptr<PetShopItem> item,
                                                                          Platform::Async::CancellationToken) override {
        // Recorded before the wait, so a test can see a purchase that is still pending or is
        // refused later.
        Purchases.push_back({player.RawEncoded, item->Id});
        if (Hold) {
            auto gate = Gate;
            co_await gate.GetTask();
        }
        // Looked up after the wait: with 60 coins, two held purchases at 50 leave 10 after the
        // first, and the second is refused.
        Wallet& wallet = Wallets[player.RawEncoded];
        std::int64_t& balance =
            item->RequiredCurrencyType == Game::Economy::GameCurrencyType::PetFood ? wallet.PetFood : wallet.Coins;
        // Refuses before any change. A balance equal to the price is enough and ends at 0.
        if (balance < item->Price) co_return Base::Results::APIResponse<>::FromError("Not enough currency");
        balance -= item->Price;
        wallet.Items.insert(item->Id);
        co_return Base::Results::APIResponse<>::FromSuccess();
    }

    Platform::Async::Task<Base::Results::APIResponse<>> DebitPetFoodAsync(Platform::Net::PlayerRef player,
                                                                          std::int32_t amount,
                                                                          Platform::Async::CancellationToken) override {
        Debits.push_back({player.RawEncoded, amount});
        if (Hold) {
            auto gate = Gate;
            co_await gate.GetTask();
        }
        Wallet& wallet = Wallets[player.RawEncoded];
        // A negative amount would raise the balance when subtracted, so it is refused as well.
        if (amount < 0 || wallet.PetFood < amount)
            co_return Base::Results::APIResponse<>::FromError("Not enough Pet Food");
        wallet.PetFood -= amount;
        co_return Base::Results::APIResponse<>::FromSuccess();
    }

    // Completes every held call.
    void Release() {
        // Cleared before the gate opens, so a charge started by a resumed caller is not held. Gate
        // stays completed, so holding again needs a new source in it.
        Hold = false;
        Gate.TrySetResult();
    }

    bool Hold = false;
    Platform::Async::TaskCompletionSource<void> Gate;
    std::map<std::uint32_t, Wallet> Wallets;
    std::vector<std::pair<std::uint32_t, std::string>> Purchases;
    std::vector<std::pair<std::uint32_t, std::int32_t>> Debits;
};

}  // namespace Game::Pets::Testing
