#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "game/economy/api/EconomyEnums.h"
#include "game/shop/api/BaseInGameShopItem.h"
#include "game/shop/api/ShopEnums.h"

namespace Game::Shop {

// Buys shop items with in-game currency: checks, pays, grants and announces.
class IInGameShopItemPurchaseService {
public:
    virtual ~IInGameShopItemPurchaseService() = default;

    // Purchased when the inventory holds the item, else the status recorded this load.
    virtual ItemPurchaseStatus GetItemPurchasingStatus(const BaseInGameShopItem* item) const = 0;
    // customPrice replaces the item's price when given.
    virtual Game::Economy::PurchaseItemError CanPurchaseItem(const BaseInGameShopItem* item,
                                                             std::optional<std::int32_t> customPrice) const = 0;
    virtual Platform::Async::Task<Base::Results::APIResponse<>> TryPurchaseItemAsync(
        std::shared_ptr<BaseInGameShopItem> item, std::optional<std::int32_t> customPrice) = 0;
};

}  // namespace Game::Shop
