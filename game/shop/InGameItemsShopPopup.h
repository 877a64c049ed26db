#pragma once

#include <vector>

#include "game/shop/api/InGameShopItemPurchasedEventArgs.h"
#include "game/ui/api/Tabs/BaseTabViewPopup.h"

namespace Runtime::Shops {

// The tabbed popup of the shops that sell in-game items; a purchase closes it.
class InGameItemsShopPopup : public Runtime::UI::BaseTabViewPopup {
protected:
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    virtual void OnItemPurchased(const Runtime::Shop::InGameShopItemPurchasedEventArgs& args);
};

}  // namespace Runtime::Shops
