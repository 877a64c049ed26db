/*
 * Listens for in-game item purchases and hides the popup when one is announced, whichever item it
 * was.
 */
#include "game/shop/InGameItemsShopPopup.h"

#include "Platform/Bus/Interfaces.h"

namespace Game::Shop {

std::vector<Platform::Bus::Subscription> InGameItemsShopPopup::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // The handler captures this, so the returned subscription must not outlive the popup
    // component.
    subscriptions.push_back(
        Resolver().Resolve<Platform::Bus::ISubscriber<Game::Shop::InGameShopItemPurchasedEventArgs>>()->Subscribe(
            [this](const Game::Shop::InGameShopItemPurchasedEventArgs& args) { OnItemPurchased(args); }));
    return subscriptions;
}

void InGameItemsShopPopup::OnItemPurchased(const Game::Shop::InGameShopItemPurchasedEventArgs&) {
    if (popup) popup->Toggle(false);
}

}  // namespace Game::Shop
