#pragma once

#include <functional>
#include <vector>

#include "game/shop/api/IInGameItemsShopView.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/ui/api/Tabs/InGameShopTabToggle.h"
#include "game/ui/api/UIPopup.h"
#include "game/shop/PrizesShop.h"

namespace Runtime::Shops {

// The gift shop popup: a Robux tab and a prize tab; it always opens on the Robux tab.
class ItemsStoreUI : public Runtime::Components::CompositeSubscriberComponent {
public:
    Runtime::UI::UIPopup* Popup = nullptr;
    PrizesShop* prizesShop = nullptr;
    std::vector<Runtime::UI::InGameShopTabToggle> shopToggles;

    // Switches the matching tab on and every other off, painting or cleaning each.
    void SetShopToggleActive(Runtime::Shop::InGameShopType shopType);
    void SetOnPrizeBuyClicked(std::function<void(Runtime::Store::StoreItem)> handler);
    Runtime::Shop::IInGameItemsShopView* CurrentView() const { return _currentView; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

private:
    Runtime::Shop::IInGameItemsShopView* _currentView = nullptr;
};

}  // namespace Runtime::Shops
