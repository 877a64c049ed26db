#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Json/EnumNames.h"
#include "Platform/Json/Members.h"
#include "game/shop/World/ItemsShopNpc.h"
#include "game/shop/api/ShopEnums.h"

namespace Game::Shop {

KORVO_JSON_ENUM(ShopOfferType, {ShopOfferType::None, "None"}, {ShopOfferType::Hot, "Hot"},
                {ShopOfferType::Best, "Best"})

}  // namespace Game::Shop

namespace Game::Shop::World {

// One pack of pet food: Amount units for Price coins.
struct PetFoodGoodsEntry {
    std::string Id;
    std::string Name;
    std::int32_t Amount = 0;
    std::int32_t Price = 0;
    ShopOfferType OfferType = ShopOfferType::None;
};

KORVO_JSON_MEMBERS(PetFoodGoodsEntry, Platform::Json::Member("Id", &PetFoodGoodsEntry::Id),
                   Platform::Json::Member("Name", &PetFoodGoodsEntry::Name),
                   Platform::Json::Member("Amount", &PetFoodGoodsEntry::Amount),
                   Platform::Json::Member("Price", &PetFoodGoodsEntry::Price),
                   Platform::Json::Member("OfferType", &PetFoodGoodsEntry::OfferType))

// A shopkeeper of pet food as the catalogue describes it.
struct PetFoodShopEntry {
    std::string Id;
    // The character's name.
    std::string Name = "Pet food keeper";
    // The shop tab's title.
    std::string ShopName = "Pet Food";
    float ItemImageScale = 1.0f;
    std::vector<PetFoodGoodsEntry> Goods;

    // The shopkeeper's data with one pet-food item per pack, in the catalogue's order.
    std::shared_ptr<ItemsShopNpcData> CreateNpcData() const;
};

KORVO_JSON_MEMBERS(PetFoodShopEntry, Platform::Json::Member("Id", &PetFoodShopEntry::Id),
                   Platform::Json::Member("Name", &PetFoodShopEntry::Name),
                   Platform::Json::Member("ShopName", &PetFoodShopEntry::ShopName),
                   Platform::Json::Member("ItemImageScale", &PetFoodShopEntry::ItemImageScale),
                   Platform::Json::Member("Goods", &PetFoodShopEntry::Goods))

// Configuration asset: the catalogue of the shops characters keep in the world.
struct WorldShopsConfig {
    PetFoodShopEntry PetFoodShop;
};

KORVO_JSON_MEMBERS(WorldShopsConfig, Platform::Json::Member("PetFoodShop", &WorldShopsConfig::PetFoodShop))

}  // namespace Game::Shop::World
