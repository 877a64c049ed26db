#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Fwd.h"
#include "game/shop/api/ShopItems.h"

namespace Game::Character {

// The items a character's avatar wears, one per slot (null: the slot stays empty).
using EquipmentItems = std::vector<std::shared_ptr<const Game::Shop::EquipmentShopItem>>;

// Gives a character the equipment chosen for its avatar and shows or hides it.
class IEquipmentController {
public:
    virtual ~IEquipmentController() = default;

    virtual void SetPlayerEquipmentVisibility(Platform::Engine::GameObject* character, bool active) = 0;
    // One entry per slot of the avatar.
    virtual void EquipAvatarItems(Platform::Engine::GameObject& avatarObject, EquipmentItems itemsToEquip) = 0;
};

}  // namespace Game::Character
