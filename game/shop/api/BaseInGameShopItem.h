#pragma once

#include <cstdint>
#include <string>

#include "game/economy/api/EconomyEnums.h"
#include "game/shop/api/SceneObjectTemplate.h"
#include "game/shop/api/ShopEnums.h"

namespace Game::Shop {

// One thing a shop sells for in-game currency; its values are game content. Id is
// what the inventory saves.
class BaseInGameShopItem {
public:
    // Id starts as a new GUID text.
    BaseInGameShopItem();
    virtual ~BaseInGameShopItem() = default;

    std::string Id;
    std::string Name;
    Game::Economy::GameCurrencyType RequiredCurrencyType = Game::Economy::GameCurrencyType::Coin;
    std::int32_t Price = 0;
    SceneObjectTemplate Source;

    virtual InGameShopType ShopType() const = 0;
    // What a preview shows; Source unless the item has a preview of its own.
    virtual const SceneObjectTemplate& GetPreview() const { return Source; }
    virtual const SceneObjectTemplate& GetActual() const { return Source; }

    // A currency pack's amount, 1 for any other item and for no item.
    static std::int32_t GetPurchaseAmount(const BaseInGameShopItem* item);
    // A currency pack's offer badge, None otherwise.
    static ShopOfferType GetOfferType(const BaseInGameShopItem* item);
};

}  // namespace Game::Shop
