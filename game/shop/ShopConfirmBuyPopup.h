#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/ui/api/Dialogs/UIDialog.h"
#include "game/shop/IShopConfirmBuyPopup.h"

namespace Runtime::Shops {

// The one confirmation box of a prize purchase: the prize's picture and name, its price on
// the yes button. Leaving GameReady hides it at once and answers the open request Abort.
class ShopConfirmBuyPopup : public Runtime::Components::CompositeSubscriberComponent, public IShopConfirmBuyPopup {
public:
    Platform::Engine::ObjectHandle<Runtime::UI::UIDialog> dialog;
    std::string cancelButtonLabelText = "Cancel";
    std::string titleText = "Buy item?";

    Platform::Async::Task<Runtime::UI::UIDialogResult> ShowForItemAsync(Runtime::Store::StoreItem item) override;
    // What the box shows for the item.
    Runtime::UI::UIDialogOptions OptionsFor(const Runtime::Store::StoreItem& item) const;

protected:
    void OnConstruct() override {}
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
};

}  // namespace Runtime::Shops
