#pragma once

#include "game/shop/api/IInGameItemsShopView.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::UI {

// The scene component behind a tab's page: shop tabs, the pet-food store and the friend
// lists derive from it.
class BaseInGameShopItemView : public Game::World::CompositeSubscriberComponent,
                               public Game::Shop::IInGameItemsShopView {};

}  // namespace Game::UI
