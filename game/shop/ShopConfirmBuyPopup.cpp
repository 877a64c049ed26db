/*
 * Asks the player to confirm a purchase and hands the answer back as a task. ShowForItemAsync
 * turns the item into dialog options and opens the box, and the caller waits for the result.
 * Meanwhile a subscription to game load changes can end the open request from outside, so the wait
 * does not outlast the ready state.
 */
#include "game/shop/ShopConfirmBuyPopup.h"

#include <memory>
#include <utility>

#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::Shop {

using Game::UI::DialogButtonContent;
using Game::UI::UIDialogResult;

Game::UI::UIDialogOptions ShopConfirmBuyPopup::OptionsFor(const Game::PlatformData::StoreItem& item) const {
    Game::UI::UIDialogOptions options;
    options.title = titleText;
    options.minimizeButton = false;
    options.closeButton = true;
    options.switchButtonsLooks = false;
    // An item without a picture gives an empty address, and one without a name gives empty
    // content; neither stops the box from opening.
    options.iconUrl = item.ImageUrl.value_or("");
    // The name comes from the platform: its tags must show as typed, not style the box.
    options.content = Game::UI::RichTextEscaping::Escape(item.Name.value_or(""));
    // The price alone is the caption of the yes button: a price of 250 reads "250".
    options.yesButton = DialogButtonContent(std::to_string(item.Price));
    options.cancelButton = DialogButtonContent(cancelButtonLabelText);
    return options;
}

Platform::Async::Task<UIDialogResult> ShopConfirmBuyPopup::ShowForItemAsync(Game::PlatformData::StoreItem item) {
    Game::UI::UIDialog* box = dialog.Get();
    // No box to ask with: nothing may be bought unconfirmed.
    if (!box) return Platform::Async::FromResult(UIDialogResult::Abort);
    return box->ShowAsync(OptionsFor(item));
}

std::vector<Platform::Bus::Subscription> ShopConfirmBuyPopup::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
               Platform::Async::CancellationToken) {
            // Every state other than GameReady closes the box; an event without arguments is
            // ignored.
            if (args && args->GameState() != Game::Startup::GameState::GameReady) {
                // Hiding alone would leave the waiting purchase without an answer.
                if (Game::UI::UIDialog* box = dialog.Get()) {
                    // The request is answered before the box is hidden.
                    box->Abort(true);
                    box->SetVisible(false, true);
                }
            }
            // The work above is done by now, so the publisher has nothing to wait for.
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

}  // namespace Game::Shop
