#pragma once

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Toggle.h"
#include "game/shop/api/IInGameItemsShopView.h"
#include "game/shop/api/ShopEnums.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::UI {

// The scene component behind a tab's page: shop tabs, the pet-food store and the friend
// lists derive from it.
class BaseInGameShopItemView : public Game::World::CompositeSubscriberComponent,
                               public Game::Shop::IInGameItemsShopView {};

// One tab as the scene wires it: its toggle, the shop it stands for, its page (may be
// absent) and the page's view.
struct InGameShopTabToggle {
    Platform::Ui::Toggle* Toggle = nullptr;
    Game::Shop::InGameShopType ShopType = Game::Shop::InGameShopType::Avatars;
    Platform::Engine::GameObject* Content = nullptr;
    Game::Shop::IInGameItemsShopView* View = nullptr;

    // Shows or hides the page, then repaints or cleans up the view.
    void OnToggled(bool isOn) const;
    bool IsOn() const { return Toggle && Toggle->GetIsOn(); }
};

}  // namespace Game::UI
