#pragma once

#include <vector>

#include "game/shop/api/ShopEventArgs.h"
#include "game/ui/api/Tabs/BaseTabViewPopup.h"

namespace Game::Shop {

// The tabbed popup of the shops that sell in-game items; a purchase closes it.
class InGameItemsShopPopup : public Game::UI::BaseTabViewPopup {
protected:
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    virtual void OnItemPurchased(const Game::Shop::InGameShopItemPurchasedEventArgs& args);
};

}  // namespace Game::Shop
