/*
 * Connects the panel's widgets to a shared link form that does the checking, loading display and
 * submitting. OnConstruct builds the form and hooks up the field and the button; the other methods
 * do nothing, or answer false, until that has happened.
 */
#include "game/shop/LinkRobloxUsernamePanel.h"

#include <string>

#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Shop {

using Platform::Async::Task;

void LinkRobloxUsernamePanel::OnConstruct() {
    Game::Profile::RobloxUsernameLinkForm::Widgets widgets;
    widgets.Field = robloxUsername;
    widgets.ErrorText = errorText;
    widgets.SubmitButton = submitButton;
    widgets.LoadingContainer = loadingContainer;
    widgets.HideSubmitWhileLoading = true;
    _form = std::make_shared<Game::Profile::RobloxUsernameLinkForm>(
        std::move(widgets), Resolver().Resolve<Game::Profile::IStudentAttributesService>(),
        Resolver().Resolve<Game::UI::INotificationService>(), Resolver().Resolve<Game::UI::LocalizationDatabase>());
    if (robloxUsername) {
        // Captures the form by shared pointer rather than the panel, so the listener keeps the
        // form alive by itself.
        robloxUsername->GetOnValueChanged().AddListener([form = _form](const std::string&) { form->OnInputChange(); });
    }
    if (submitButton) submitButton->GetOnClick().AddListener([this] { SubmitRobloxUsernameAsync().Forget(); });
    // Puts the form in its idle state before the first submit.
    _form->SetLoading(false);
}

bool LinkRobloxUsernamePanel::CanSubmit() const { return _form && _form->CanSubmit(); }

void LinkRobloxUsernamePanel::ResetPanel() {
    if (!_form) return;
    _form->Clear();
    _form->SetError("");
}

Task<void> LinkRobloxUsernamePanel::SubmitRobloxUsernameAsync() {
    if (!_form) co_return;
    // The submit gets its own share of the form, and the destroy token ties the request to the
    // panel's lifetime.
    auto linking = Game::Profile::RobloxUsernameLinkForm::SubmitAsync(_form, GetDestroyCancellationToken());
    co_await linking;
}

}  // namespace Game::Shop
