#pragma once

#include <memory>
#include <vector>

#include "game/shop/api/ShopItems.h"

namespace Game::Shop {

// The catalogue of the in-game shops (game content).
struct InGameShopsConfig {
    std::vector<std::shared_ptr<PlayerCharacterAvatar>> Avatars;
    std::shared_ptr<PlayerCharacterAvatar> DefaultAvatar;
    std::vector<std::shared_ptr<TowerDeco>> TowerDecos;
    std::vector<std::shared_ptr<EquipmentShopItem>> EquipmentShopItems;
    std::vector<std::shared_ptr<AvatarCustomizationShopItem>> AvatarCustomizations;
};

}  // namespace Game::Shop
