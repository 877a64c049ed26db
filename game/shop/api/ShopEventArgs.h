#pragma once

#include <memory>
#include <utility>

#include "game/shop/api/BaseInGameShopItem.h"

namespace Game::Shop {

// An in-game purchase went through: paid and granted.
class InGameShopItemPurchasedEventArgs {
public:
    InGameShopItemPurchasedEventArgs(std::shared_ptr<BaseInGameShopItem> item, InGameShopType shopType)
        : _item(std::move(item)), _shopType(shopType) {}

    InGameShopType ShopType() const { return _shopType; }
    const std::shared_ptr<BaseInGameShopItem>& Item() const { return _item; }

private:
    std::shared_ptr<BaseInGameShopItem> _item;
    InGameShopType _shopType;
};

}  // namespace Game::Shop
