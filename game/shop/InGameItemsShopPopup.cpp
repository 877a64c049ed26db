#include "game/shop/InGameItemsShopPopup.h"

#include "Platform/Bus/Interfaces.h"

namespace Runtime::Shops {

std::vector<Platform::Bus::Subscription> InGameItemsShopPopup::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<Runtime::Shop::InGameShopItemPurchasedEventArgs>>()->Subscribe(
            [this](const Runtime::Shop::InGameShopItemPurchasedEventArgs& args) { OnItemPurchased(args); }));
    return subscriptions;
}

void InGameItemsShopPopup::OnItemPurchased(const Runtime::Shop::InGameShopItemPurchasedEventArgs&) {
    if (popup) popup->Toggle(false);
}

}  // namespace Runtime::Shops
