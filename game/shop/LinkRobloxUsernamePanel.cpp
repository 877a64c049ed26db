#include "game/shop/LinkRobloxUsernamePanel.h"

#include <string>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/utils/StringUtils.h"
#include "game/ui/api/UIComponentExtension.h"

namespace Game::Shop {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

void LinkRobloxUsernamePanel::OnConstruct() {
    _attributes = Resolver().Resolve<Game::Profile::IStudentAttributesService>();
    _notifications = Resolver().Resolve<Game::UI::INotificationService>();
    _localization = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    if (robloxUsername) {
        robloxUsername->GetOnValueChanged().AddListener([this](const std::string&) {
            if (submitButton) submitButton->SetInteractable(!_loading && CanSubmit());
        });
    }
    if (submitButton) submitButton->GetOnClick().AddListener([this] { SubmitRobloxUsernameAsync().Forget(); });
    SetLoading(false);
}

bool LinkRobloxUsernamePanel::CanSubmit() const {
    return robloxUsername && !Base::Utils::StringUtils::IsNullOrWhiteSpace(robloxUsername->GetText());
}

void LinkRobloxUsernamePanel::ResetPanel() {
    if (robloxUsername) robloxUsername->SetText("");
    SetLoading(false);
}

void LinkRobloxUsernamePanel::SetLoading(bool loading) {
    _loading = loading;
    if (errorText) errorText->SetText("");
    Game::UI::UIComponentExtension::SetActiveIfChanged(loadingContainer, loading);
    if (submitButton) {
        Game::UI::UIComponentExtension::SetActiveIfChanged(&submitButton->GetGameObject(), !loading);
        submitButton->SetInteractable(!loading && CanSubmit());
    }
}

Task<void> LinkRobloxUsernamePanel::SubmitRobloxUsernameAsync() {
    Task<void> submitting = Submit(this, GetDestroyCancellationToken());
    co_await submitting;
}

Task<void> LinkRobloxUsernamePanel::Submit(LinkRobloxUsernamePanel* self, CancellationToken life) {
    // A second click while one is stored would send the name twice.
    if (self->_loading || !self->CanSubmit()) co_return;
    const auto notifications = self->_notifications;
    const auto localization = self->_localization;
    const std::string typed = self->robloxUsername->GetText();
    self->SetLoading(true);
    try {
        auto storing = self->_attributes->UpdateRobloxUsernameAsync(typed, life);
        const auto response = co_await storing;
        // The panel went with its scene: nothing left to show the answer in.
        if (life.IsCancellationRequested()) co_return;
        self->SetLoading(false);
        if (response.Success()) {
            notifications->Success(localization->LinkRobloxUsernameSuccess.GetValue(),
                                   Game::UI::NotificationFlags::AutoDismiss, std::nullopt);
        } else if (self->errorText) {
            self->errorText->SetText(response.Error().value_or(""));
        }
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
        if (!life.IsCancellationRequested()) self->SetLoading(false);
    }
}

}  // namespace Game::Shop
