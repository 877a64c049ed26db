#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Vector2.h"
#include "game/shop/World/NpcBase.h"
#include "game/shop/api/BaseInGameShopItem.h"

namespace Game::Shop::World {

// A shopkeeper's data: the goods it sells, in their configured order.
struct ItemsShopNpcData : BaseNpcData {
    std::vector<std::shared_ptr<BaseInGameShopItem>> StoreItems;
};

// A character that keeps a shop: a click on it opens the shop popup with its goods.
class ItemsShopNpc : public NpcBase {
public:
    // The shop tab's title.
    std::string ShopName;
    // Applied to every item picture of the shop.
    float ItemImageScale = 1.0f;
    Platform::Engine::Vector2 ItemImageOffset{0.0f, 0.0f};
};

}  // namespace Game::Shop::World
