#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/shop/api/BaseInGameShopItem.h"
#include "game/shop/api/IIconProvider.h"
#include "game/shop/api/ShopEnums.h"

namespace Game::Shop {

// A whole character avatar.
class PlayerCharacterAvatar final : public BaseInGameShopItem {
public:
    InGameShopType ShopType() const override { return InGameShopType::Avatars; }
};

// A tower decoration, previewed with a template of its own.
class TowerDeco final : public BaseInGameShopItem {
public:
    InGameShopType ShopType() const override { return InGameShopType::TowerEffects; }
    const SceneObjectTemplate& GetPreview() const override { return Preview; }

    SceneObjectTemplate Preview;
};

// Equipment, handed to the local character when it is added to the inventory.
class EquipmentShopItem final : public BaseInGameShopItem {
public:
    InGameShopType ShopType() const override { return InGameShopType::Equipment; }

    std::string Category;
    // The character controller's item pickup.
    SceneObjectTemplate Pickup;
};

class AvatarCustomizationShopItem final : public BaseInGameShopItem {
public:
    InGameShopType ShopType() const override { return InGameShopType::AvatarCustomization; }

    AvatarCustomizationCategory Category = AvatarCustomizationCategory::None;
};

// Sells Amount units of a currency; never owned. Its subclass names its shop.
class CurrencyShopItem : public BaseInGameShopItem, public IIconProvider {
public:
    std::shared_ptr<Platform::Ui::Sprite> Icon() const override { return IconSprite; }

    Game::Economy::GameCurrencyType CurrencyType = Game::Economy::GameCurrencyType::Coin;
    std::shared_ptr<Platform::Ui::Sprite> IconSprite;
    std::int32_t Amount = 0;
    ShopOfferType OfferType = ShopOfferType::None;
};

// Pet food, sold by the world's pet-food shopkeeper; the pets eat it.
class PetFoodShopItem final : public CurrencyShopItem {
public:
    PetFoodShopItem() { CurrencyType = Game::Economy::GameCurrencyType::PetFood; }

    InGameShopType ShopType() const override { return InGameShopType::PetFood; }
};

}  // namespace Game::Shop
