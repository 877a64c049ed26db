#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/shop/api/IInGameShopItemPurchaseService.h"

namespace Game::Shop::Testing {

// Purchases the test answers: each one is recorded and marks its item Purchasing; while
// Hold is on it waits for Answer, else it ends at once with NextResponse. A successful
// answer leaves the item Purchased when the test says the inventory keeps it, None
// otherwise (currency goods); a failed one leaves None.
class FakeInGameShopItemPurchaseService final : public IInGameShopItemPurchaseService {
public:
    using Response = Base::Results::APIResponse<>;

    ItemPurchaseStatus GetItemPurchasingStatus(const BaseInGameShopItem* item) const override {
        const auto found = Statuses.find(item);
        return found == Statuses.end() ? ItemPurchaseStatus::None : found->second;
    }
    Game::Economy::PurchaseItemError CanPurchaseItem(const BaseInGameShopItem*,
                                                     std::optional<std::int32_t>) const override {
        return CanPurchase;
    }
    Platform::Async::Task<Response> TryPurchaseItemAsync(std::shared_ptr<BaseInGameShopItem> item,
                                                         std::optional<std::int32_t> customPrice) override {
        Purchases.push_back({item, customPrice});
        Statuses[item.get()] = ItemPurchaseStatus::Purchasing;
        if (!Hold) {
            Finish(item.get(), NextResponse);
            return Platform::Async::FromResult(NextResponse);
        }
        _held.push_back({item.get(), {}});
        return _held.back().second.GetTask();
    }

    // Ends the oldest held purchase with the response.
    void Answer(Response response) {
        auto held = std::move(_held.front());
        _held.pop_front();
        Finish(held.first, response);
        held.second.TrySetResult(std::move(response));
    }
    std::size_t HeldCount() const { return _held.size(); }

    struct Purchase {
        std::shared_ptr<BaseInGameShopItem> Item;
        std::optional<std::int32_t> CustomPrice;
    };

    std::map<const BaseInGameShopItem*, ItemPurchaseStatus> Statuses;
    std::vector<Purchase> Purchases;
    bool Hold = false;
    bool KeepsPurchasedItems = false;
    Response NextResponse = Response::FromSuccess();
    Game::Economy::PurchaseItemError CanPurchase = Game::Economy::PurchaseItemError::None;

private:
    void Finish(const BaseInGameShopItem* item, const Response& response) {
        Statuses[item] =
            response.Success() && KeepsPurchasedItems ? ItemPurchaseStatus::Purchased : ItemPurchaseStatus::None;
    }

    std::deque<std::pair<const BaseInGameShopItem*, Platform::Async::TaskCompletionSource<Response>>> _held;
};

}  // namespace Game::Shop::Testing
