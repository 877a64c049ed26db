#pragma once

#include "game/shop/api/BaseInGameShopItem.h"
#include "game/shop/api/ShopEnums.h"

namespace Game::Pets {

// The shop item of one pet kind; holding it makes the student the owner of that kind.
class PetShopItem final : public Game::Shop::BaseInGameShopItem {
public:
    Game::Shop::InGameShopType ShopType() const override { return Game::Shop::InGameShopType::Pets; }
};

}  // namespace Game::Pets
