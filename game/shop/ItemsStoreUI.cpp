#include "game/shop/ItemsStoreUI.h"

namespace Game::Shop {

void ItemsStoreUI::OnConstruct() {
    if (Popup) {
        Popup->onShow.AddListener([this] { SetShopToggleActive(Game::Shop::InGameShopType::Robux); });
        Popup->onHide.AddListener([this] {
            if (_currentView) _currentView->CleanUp();
        });
    }
    for (const Game::UI::InGameShopTabToggle& tab : shopToggles) {
        if (!tab.Toggle) continue;
        const Game::Shop::InGameShopType shopType = tab.ShopType;
        tab.Toggle->GetOnValueChanged().AddListener([this, shopType](bool isOn) {
            if (isOn) SetShopToggleActive(shopType);
        });
    }
}

void ItemsStoreUI::SetShopToggleActive(Game::Shop::InGameShopType shopType) {
    for (const Game::UI::InGameShopTabToggle& tab : shopToggles) {
        const bool match = tab.ShopType == shopType;
        if (match) _currentView = tab.View;
        // Switching a toggle on raises its handler again, so the chosen view may be painted
        // twice; views tolerate it (the prize store cancels its first fetch).
        if (tab.Toggle) tab.Toggle->SetIsOn(match);
        tab.OnToggled(match);
    }
}

void ItemsStoreUI::SetOnPrizeBuyClicked(std::function<void(Game::PlatformData::StoreItem)> handler) {
    if (prizesShop) prizesShop->OnBuyClicked.AddListener(std::move(handler));
}

}  // namespace Game::Shop
