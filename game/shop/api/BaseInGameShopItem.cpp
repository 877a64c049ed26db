/*
 * Gives each new item a GUID text as its id, and reads amount and offer through a dynamic_cast
 * that yields null for a null item or one that is no CurrencyShopItem, which leads to 1 and None.
 */
#include "game/shop/api/BaseInGameShopItem.h"

#include "base/ids/Guid.h"
#include "game/shop/api/ShopItems.h"

namespace Game::Shop {

BaseInGameShopItem::BaseInGameShopItem() : Id(Base::Ids::Guid::NewGuid().ToString()) {}

std::int32_t BaseInGameShopItem::GetPurchaseAmount(const BaseInGameShopItem* item) {
    const auto* currency = dynamic_cast<const CurrencyShopItem*>(item);
    return currency ? currency->Amount : 1;
}

ShopOfferType BaseInGameShopItem::GetOfferType(const BaseInGameShopItem* item) {
    const auto* currency = dynamic_cast<const CurrencyShopItem*>(item);
    return currency ? currency->OfferType : ShopOfferType::None;
}

}  // namespace Game::Shop
