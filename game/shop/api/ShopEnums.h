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

enum class AvatarCustomizationCategory { None = 0, Hair = 1, Glasses = 2, HatOrHelmet = 3, Mask = 4, Backpack = 5 };

enum class ItemPurchaseStatus { None = 0, Purchasing = 1, Purchased = 2 };

// The badge a currency pack carries in its shop.
enum class ShopOfferType { None = 0, Hot = 1, Best = 2 };

}  // namespace Game::Shop
