#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "game/shop/InGameItemsShopPopup.h"
#include "game/world/api/Fwd.h"

namespace Game::Shop::World {

class ItemsShopView;

// The shop a shopkeeper in the world opens: a left click on a character with shop data
// names the shop on its tab, fills the list with its goods and shows the window. A
// purchase leaves it open, so that a student can buy again.
class ShopPopup : public Game::Shop::InGameItemsShopPopup {
public:
    // The tab whose title names the shopkeeper's shop.
    static constexpr std::size_t ShopNameTabIndex = 4;

    ItemsShopView* itemsShopView = nullptr;

    // The window's close action: hides it; the pictures it owns go with it.
    void OnPopupClose();

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnWindowHidden() override;

private:
    void OnWorldElementInteraction(const Game::World::WorldElementInputInteractionEventArgs& args);
    void WriteShopName(const std::string& shopName);

    std::shared_ptr<Game::World::IGameItemPreviewService> _previews;
};

}  // namespace Game::Shop::World
