#include "game/shop/World/WorldShopsConfig.h"

#include "game/shop/api/ShopItems.h"

namespace Game::Shop::World {

std::shared_ptr<ItemsShopNpcData> PetFoodShopEntry::CreateNpcData() const {
    auto data = std::make_shared<ItemsShopNpcData>();
    // An asset without an id keeps the new one its data was made with.
    if (!Id.empty()) data->Id = Id;
    data->Name = Name;
    for (const PetFoodGoodsEntry& goods : Goods) {
        auto item = std::make_shared<PetFoodShopItem>();
        if (!goods.Id.empty()) item->Id = goods.Id;
        item->Name = goods.Name;
        item->Amount = goods.Amount;
        item->Price = goods.Price;
        item->OfferType = goods.OfferType;
        item->RequiredCurrencyType = Game::Economy::GameCurrencyType::Coin;
        data->StoreItems.push_back(std::move(item));
    }
    return data;
}

}  // namespace Game::Shop::World
