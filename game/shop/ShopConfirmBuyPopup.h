#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "game/shop/IShopConfirmBuyPopup.h"
#include "game/ui/api/Dialogs/UIDialog.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Shop {

// The one confirmation box of a prize purchase: the prize's picture and name, its price on
// the yes button. Leaving GameReady hides it at once and answers the open request Abort.
class ShopConfirmBuyPopup : public Game::World::CompositeSubscriberComponent, public IShopConfirmBuyPopup {
public:
    Platform::Engine::ObjectHandle<Game::UI::UIDialog> dialog;
    std::string cancelButtonLabelText = "Cancel";
    std::string titleText = "Buy item?";

    Platform::Async::Task<Game::UI::UIDialogResult> ShowForItemAsync(Game::PlatformData::StoreItem item) override;
    // What the box shows for the item.
    Game::UI::UIDialogOptions OptionsFor(const Game::PlatformData::StoreItem& item) const;

protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
};

}  // namespace Game::Shop
