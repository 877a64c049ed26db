#include "game/shop/ShopConfirmBuyPopup.h"

#include <memory>
#include <utility>

#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Runtime::Shops {

using Runtime::UI::DialogButtonContent;
using Runtime::UI::UIDialogResult;

Runtime::UI::UIDialogOptions ShopConfirmBuyPopup::OptionsFor(const Runtime::Store::StoreItem& item) const {
    Runtime::UI::UIDialogOptions options;
    options.title = titleText;
    options.minimizeButton = false;
    options.closeButton = true;
    options.switchButtonsLooks = false;
    options.iconUrl = item.ImageUrl.value_or("");
    // The name comes from the platform: its tags must show as typed, not style the box.
    options.content = Runtime::UI::RichTextEscaping::Escape(item.Name.value_or(""));
    options.yesButton = DialogButtonContent(std::to_string(item.Price));
    options.cancelButton = DialogButtonContent(cancelButtonLabelText);
    return options;
}

Platform::Async::Task<UIDialogResult> ShopConfirmBuyPopup::ShowForItemAsync(Runtime::Store::StoreItem item) {
    Runtime::UI::UIDialog* box = dialog.Get();
    // No box to ask with: nothing may be bought unconfirmed.
    if (!box) return Platform::Async::FromResult(UIDialogResult::Abort);
    return box->ShowAsync(OptionsFor(item));
}

std::vector<Platform::Bus::Subscription> ShopConfirmBuyPopup::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<Runtime::GameLoad::GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Runtime::GameLoad::GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const Runtime::GameLoad::GameLoadStateChangeEventArgs> args,
               Platform::Async::CancellationToken) {
            if (args && args->GameState() != Runtime::GameLoad::GameState::GameReady) {
                // Hiding alone would leave the waiting purchase without an answer.
                if (Runtime::UI::UIDialog* box = dialog.Get()) {
                    box->Abort(true);
                    box->SetVisible(false, true);
                }
            }
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

}  // namespace Runtime::Shops
