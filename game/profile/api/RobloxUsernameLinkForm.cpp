/*
 * Takes a typed Roblox username through one link: reads the field, hands the text to the
 * attributes service, and shows the outcome as a toast or in the error line. Two flags steer the
 * button: _linking covers the service call, _loading the visible notice, and RefreshButton
 * combines both with the field's content. SubmitAsync sets both before it waits and drops _linking
 * whatever the outcome, but goes on to the widgets only while the owner's token is live.
 */
#include "game/profile/api/RobloxUsernameLinkForm.h"

#include <exception>
#include <optional>
#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/utils/StringUtils.h"
#include "game/ui/api/RichTextEscaping.h"
#include "game/ui/api/UIComponentExtension.h"

namespace Game::Profile {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

RobloxUsernameLinkForm::RobloxUsernameLinkForm(Widgets widgets, std::shared_ptr<IStudentAttributesService> attributes,
                                               std::shared_ptr<Game::UI::INotificationService> notifications,
                                               std::shared_ptr<const Game::UI::LocalizationDatabase> localization)
    : _widgets(std::move(widgets)),
      _attributes(std::move(attributes)),
      _notifications(std::move(notifications)),
      _localization(std::move(localization)) {}

bool RobloxUsernameLinkForm::CanSubmit() const {
    const Game::UI::ExtendedInputField* field = _widgets.Field.Get();
    return field && !Base::Utils::StringUtils::IsNullOrWhiteSpace(field->GetText());
}

void RobloxUsernameLinkForm::SetLoading(bool loading) {
    _loading = loading;
    if (loading) SetError("");
    Game::UI::UIComponentExtension::SetActiveIfChanged(_widgets.LoadingContainer.Get(), loading);
    if (Platform::Ui::Button* button = _widgets.SubmitButton.Get()) {
        if (_widgets.HideSubmitWhileLoading)
            Game::UI::UIComponentExtension::SetActiveIfChanged(&button->GetGameObject(), !loading);
    }
    RefreshButton();
}

void RobloxUsernameLinkForm::SetError(std::string_view text) {
    Platform::Ui::Label* label = _widgets.ErrorText.Get();
    if (!label) return;
    Game::UI::RichTextEscaping::SetOutsideText(*label, text);
    Game::UI::UIComponentExtension::SetActiveIfChanged(&label->GetGameObject(), !text.empty());
}

void RobloxUsernameLinkForm::OnInputChange() { RefreshButton(); }

void RobloxUsernameLinkForm::Clear() {
    if (Game::UI::ExtendedInputField* field = _widgets.Field.Get()) field->SetText("");
    // Passing _linking instead of false keeps the notice up when the field is emptied in the
    // middle of a link. RefreshButton, run at the end of SetLoading, then disables the button
    // because the field is blank.
    SetLoading(_linking);
}

void RobloxUsernameLinkForm::RefreshButton() {
    // _linking is tested beside _loading because SetLoading is public: SetLoading(false) during a
    // running link must not enable the button again.
    if (Platform::Ui::Button* button = _widgets.SubmitButton.Get())
        button->SetInteractable(CanSubmit() && !_loading && !_linking);
}

// The form is taken by value as a shared pointer, so the coroutine keeps it alive across the wait
// even if its owner lets go.
Task<bool> RobloxUsernameLinkForm::SubmitAsync(std::shared_ptr<RobloxUsernameLinkForm> form, CancellationToken life) {
    // Nothing suspends between this test and setting _linking, so a second click finds the flag
    // set. CanSubmit also proves the field exists, which the next line relies on to dereference
    // it.
    if (form->_linking || !form->CanSubmit()) co_return false;
    const std::string typed = form->_widgets.Field.Get()->GetText();
    form->_linking = true;
    form->SetLoading(true);
    std::optional<Base::Results::APIResponse<std::vector<Game::PlatformData::StudentExtendedAttribute>>> response;
    try {
        auto storing = form->_attributes->UpdateRobloxUsernameAsync(typed, {});
        response = co_await storing;
    } catch (...) {
        // A cancellation is not logged as an error. Either way the response stays empty, and the
        // method later returns false with no error text.
        if (!Platform::Async::IsCancellation(std::current_exception()))
            Platform::Log::Debug::LogException(std::current_exception());
    }
    // Reset before the token test, so the flag does not stay set when the owner is gone, and
    // before SetLoading(false), whose RefreshButton would otherwise still see a running link and
    // leave the button disabled.
    form->_linking = false;
    // The form went with its owner: nothing left to show the answer in.
    if (life.IsCancellationRequested()) co_return false;
    form->SetLoading(false);
    if (!response) co_return false;
    if (!response->Success()) {
        form->SetError(response->Error().value_or(""));
        co_return false;
    }
    form->_notifications->Success(form->_localization->LinkRobloxUsernameSuccess.GetValue(),
                                  Game::UI::NotificationFlags::AutoDismiss, std::nullopt);
    co_return true;
}

}  // namespace Game::Profile
