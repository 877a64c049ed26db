/*
 * Connects the window's widgets and two bus channels to a shared RobloxUsernameLinkForm, which
 * holds the state of the link. A link request clears the form and shows the window; a click on the
 * button starts the submit, and a successful link hides the window again. The public methods
 * forward to the form and do nothing, or answer false, while it does not exist. The submit
 * coroutine owns everything it needs, so it can finish after the dialog is destroyed.
 */
#include "game/account/Profile/LinkRobloxUsernameDialog.h"

#include <string>
#include <utility>

#include "game/account/Auth/BaseAuthDialog.h"
#include "game/auth/api/Validation/DataExistsValidator.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Account {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

void LinkRobloxUsernameDialog::OnConstruct() {
    _links = Resolver().Resolve<Platform::Bus::ISubscriber<Game::Profile::BaseLinkRobloxUsernameEventArgs>>();
    _gameStates = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    // The form receives copies of these handles, so the widgets must be assigned to the dialog
    // before OnConstruct runs; a handle set later would not reach the form.
    Game::Profile::RobloxUsernameLinkForm::Widgets widgets;
    widgets.Field = robloxUsername;
    widgets.ErrorText = errorText;
    widgets.SubmitButton = submitButton;
    widgets.LoadingContainer = loadingContainer;
    _form = std::make_shared<Game::Profile::RobloxUsernameLinkForm>(
        std::move(widgets), Resolver().Resolve<Game::Profile::IStudentAttributesService>(),
        Resolver().Resolve<Game::UI::INotificationService>(), Resolver().Resolve<Game::UI::LocalizationDatabase>());
    _dataExistsValidator = std::make_shared<TextFieldValidator>(std::make_shared<Game::Auth::DataExistsValidator>());
    // Comes last because it clears _form and hands _dataExistsValidator to the field.
    InitializePopup();
}

void LinkRobloxUsernameDialog::InitializePopup() {
    ClearPopup();
    // The listeners are stored with the widgets, so they capture a handle instead of this and look
    // the dialog up on every event; a late event finds nothing and is dropped.
    const Platform::Engine::ObjectHandle<LinkRobloxUsernameDialog> self(this);
    if (Game::UI::ExtendedInputField* field = robloxUsername.Get()) {
        field->SetValidator(_dataExistsValidator);
        (void)field->GetOnValueChanged().AddListener([self](const std::string&) {
            if (LinkRobloxUsernameDialog* dialog = self.Get()) dialog->OnInputChange();
        });
    }
    if (Platform::Ui::Button* button = submitButton.Get()) {
        (void)button->GetOnClick().AddListener([self] {
            // A click has nobody to wait for the result, so the task is released to run on its
            // own.
            if (LinkRobloxUsernameDialog* dialog = self.Get()) dialog->SubmitRobloxUsernameAsync().Forget();
        });
    }
}

std::vector<Platform::Bus::Subscription> LinkRobloxUsernameDialog::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_links->Subscribe(
        [this](const Game::Profile::BaseLinkRobloxUsernameEventArgs& args) { OnLinkRobloxUsernameRequested(args); }));
    subscriptions.push_back(SubscribeAsync(
        *_gameStates, [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                             CancellationToken token) { return OnGameLoadStateChanged(std::move(args), token); }));
    return subscriptions;
}

void LinkRobloxUsernameDialog::OnLinkRobloxUsernameRequested(
    const Game::Profile::BaseLinkRobloxUsernameEventArgs& args) {
    // The success on the same channel is the shop's news, not a request.
    if (dynamic_cast<const Game::Profile::LinkRobloxUsernameRequestedEventArgs*>(&args) == nullptr) return;
    // Cleared before it is shown, so a new request does not open on the text or error of an
    // earlier one.
    ClearPopup();
    if (Game::UI::UIPopup* window = popup.Get()) window->Toggle(true, Game::UI::UIElementVisibilityFlags::ForceChange);
}

Task<void> LinkRobloxUsernameDialog::OnGameLoadStateChanged(
    std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
    if (args && args->GameState() != Game::Startup::GameState::GameReady) {
        // Unlike the two account dialogs, no token is cancelled here: the submit runs under the
        // dialog's own destroy token, so leaving GameReady clears and hides the window but does
        // not end a running link.
        ClearPopup();
        if (Game::UI::UIPopup* window = popup.Get())
            window->Toggle(false, Game::UI::UIElementVisibilityFlags::ForceChangeDontAnimate);
    }
    return Platform::Async::CompletedTask();
}

void LinkRobloxUsernameDialog::ClearPopup() {
    // The form is created in OnConstruct; until then the call has nothing to clear.
    if (_form) _form->Clear();
}

void LinkRobloxUsernameDialog::SetLoading(bool loading) {
    if (_form) _form->SetLoading(loading);
}

void LinkRobloxUsernameDialog::SetError(std::string_view text) {
    if (_form) _form->SetError(text);
}

bool LinkRobloxUsernameDialog::CanSubmit() const { return _form && _form->CanSubmit(); }

void LinkRobloxUsernameDialog::OnInputChange() {
    if (_form) _form->OnInputChange();
}

bool LinkRobloxUsernameDialog::IsLoading() const { return _form && _form->IsLoading(); }

// Passes a handle, a shared form and the destroy token by value to a static coroutine, so nothing
// in its frame relies on this staying alive.
Task<void> LinkRobloxUsernameDialog::SubmitRobloxUsernameAsync() {
    return SubmitAndCloseAsync(Platform::Engine::ObjectHandle<LinkRobloxUsernameDialog>(this), _form,
                               GetDestroyCancellationToken());
}

Task<void> LinkRobloxUsernameDialog::SubmitAndCloseAsync(Platform::Engine::ObjectHandle<LinkRobloxUsernameDialog> self,
                                                         std::shared_ptr<Game::Profile::RobloxUsernameLinkForm> form,
                                                         CancellationToken life) {
    // The shared pointer keeps the form alive for the whole submit, even when the dialog that
    // created it is destroyed meanwhile.
    if (!form) co_return;
    auto linking = Game::Profile::RobloxUsernameLinkForm::SubmitAsync(form, life);
    const bool linked = co_await linking;
    LinkRobloxUsernameDialog* dialog = self.Get();
    // A failed link leaves the window open, so the error stays readable and the name can be
    // corrected. The handle is looked up after the wait, when the dialog may be gone.
    if (!linked || dialog == nullptr) co_return;
    if (Game::UI::UIPopup* window = dialog->popup.Get()) window->Toggle(false);
}

}  // namespace Game::Account
