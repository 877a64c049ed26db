#pragma once

#include <functional>
#include <vector>

#include "game/shop/PrizesShop.h"
#include "game/shop/api/IInGameItemsShopView.h"
#include "game/ui/api/Tabs/InGameShopTab.h"
#include "game/ui/api/UIPopup.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Shop {

// The gift shop popup: a Robux tab and a prize tab; it always opens on the Robux tab.
class ItemsStoreUI : public Game::World::CompositeSubscriberComponent {
public:
    Game::UI::UIPopup* Popup = nullptr;
    PrizesShop* prizesShop = nullptr;
    std::vector<Game::UI::InGameShopTabToggle> shopToggles;

    // Switches the matching tab on and every other off, painting or cleaning each.
    void SetShopToggleActive(Game::Shop::InGameShopType shopType);
    void SetOnPrizeBuyClicked(std::function<void(Game::PlatformData::StoreItem)> handler);
    Game::Shop::IInGameItemsShopView* CurrentView() const { return _currentView; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    Game::Shop::IInGameItemsShopView* _currentView = nullptr;
};

}  // namespace Game::Shop
