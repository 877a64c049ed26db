#pragma once

#include <vector>

#include "game/shop/api/IInGameItemsShopView.h"
#include "game/ui/api/Tabs/InGameShopTab.h"
#include "game/ui/api/UIPopup.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::UI {

// A popup with tabs: the first tab whose toggle is on is painted, every other one is
// cleaned up, and the current page is cleaned up when the popup hides.
class BaseTabViewPopup : public Game::World::CompositeSubscriberComponent {
public:
    UIPopup* popup = nullptr;
    std::vector<InGameShopTabToggle> tabs;

    Game::Shop::IInGameItemsShopView* CurrentView() const { return _currentView; }
    // Cleans up every tab that is off, in list order, then paints the first one that is on.
    void UpdateViews();

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    virtual void OnWindowVisible() { UpdateViews(); }
    virtual void OnWindowHidden();

private:
    Game::Shop::IInGameItemsShopView* _currentView = nullptr;
};

}  // namespace Game::UI
