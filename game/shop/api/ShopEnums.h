#pragma once

namespace Game::Shop {

// The in-game shops; also what a purchase announcement names.
enum class InGameShopType {
    Avatars = 0,
    TowerEffects = 1,
    PetFood = 2,
    Pets = 3,
    Equipment = 4,
    AvatarCustomization = 5,
    Robux = 6,
    Prizes = 7
};

}  // namespace Game::Shop
