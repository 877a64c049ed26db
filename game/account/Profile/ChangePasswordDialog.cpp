/*
 * Takes a new password typed in two fields, allows the submit when both match and are not blank,
 * and passes it to the authentication service. Input in either field runs the base dialog's input
 * handling, while CanSubmit and UpdateStatusText compare the two texts. The submit coroutine waits
 * under the token of _changePasswordCts, which destruction and leaving GameReady cancel, and
 * writes the result to the status line unless the dialog is gone or the token cancelled.
 */
#include "game/account/Profile/ChangePasswordDialog.h"

#include <string>
#include <utility>

#include "base/sceneobjects/RectTransformUtil.h"
#include "base/sceneobjects/SceneObjectUtils.h"
#include "base/utils/StringUtils.h"

namespace Game::Account {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

void ChangePasswordDialog::OnConstruct() {
    _gameStates = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    BaseAuthDialog::OnConstruct();
}

void ChangePasswordDialog::OnDestroy() {
    BaseAuthDialog::OnDestroy();
    // Wakes no member code later: a resumed submit finds the handle empty or the token cancelled
    // and returns first.
    CancelSource(_changePasswordCts);
}

std::vector<Platform::Bus::Subscription> ChangePasswordDialog::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync(
        *_gameStates, [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                             CancellationToken token) { return OnGameLoadStateChanged(std::move(args), token); }));
    return subscriptions;
}

void ChangePasswordDialog::InitializeDialog() {
    BaseAuthDialog::InitializeDialog();
    // Both fields get the same validator and listeners, because an edit in either one can make or
    // break the match. The loop copies handles, which still point to the same fields.
    for (const auto& handle : {newPasswordField, confirmPasswordField}) {
        Game::UI::ExtendedInputField* field = handle.Get();
        if (!field) continue;
        field->SetValidator(PasswordValidator);
        (void)field->GetOnValueChanged().AddListener(
            WhileAlive(*this, [](ChangePasswordDialog& dialog, const std::string&) { dialog.OnInputChange(); }));
        (void)field->GetOnSubmit().AddListener(WhileAlive(
            *this, [](ChangePasswordDialog& dialog, const std::string& text) { dialog.OnInputFieldSubmit(text); }));
    }
}

// OnShown calls this, so every opening starts with both password fields empty.
void ChangePasswordDialog::ClearForm() {
    BaseAuthDialog::ClearForm();
    if (Game::UI::ExtendedInputField* field = newPasswordField.Get()) field->SetText("");
    if (Game::UI::ExtendedInputField* field = confirmPasswordField.Get()) field->SetText("");
}

void ChangePasswordDialog::OnShown() {
    ClearForm();
    OnInputChange();
}

bool ChangePasswordDialog::CanSubmit() const {
    const Game::UI::ExtendedInputField* typed = newPasswordField.Get();
    const Game::UI::ExtendedInputField* again = confirmPasswordField.Get();
    if (!BaseAuthDialog::CanSubmit() || !typed || !again) return false;
    using Base::Utils::StringUtils;
    // The texts are compared exactly, without trimming: "abc1" and "abc1" followed by a space do
    // not match. Two fields of three spaces match each other but are refused as blank.
    return !StringUtils::IsNullOrWhiteSpace(typed->GetText()) && !StringUtils::IsNullOrWhiteSpace(again->GetText()) &&
           typed->GetText() == again->GetText();
}

void ChangePasswordDialog::UpdateStatusText() {
    const Game::UI::ExtendedInputField* typed = newPasswordField.Get();
    const Game::UI::ExtendedInputField* again = confirmPasswordField.Get();
    // Two empty fields are equal, so a fresh form shows no error. "abc" against a still empty
    // second field already counts as a mismatch.
    if (typed && again && typed->GetText() != again->GetText())
        SetStatusText(LocalizationDatabase->PasswordMismatchErrorMsg.GetValue(), true);
    else SetStatusText("", false);
}

void ChangePasswordDialog::OnPreSubmit() {
    BaseAuthDialog::OnPreSubmit();
    // Shows the running state; OnPostSubmit reverses it. The submit buttons are refreshed after
    // the swap in both directions.
    SetIsEditing(true);
    UpdateSubmitButtonsStates();
}

void ChangePasswordDialog::OnPostSubmit() {
    BaseAuthDialog::OnPostSubmit();
    SetIsEditing(false);
    UpdateSubmitButtonsStates();
}

void ChangePasswordDialog::SetIsEditing(bool isEditing) {
    Base::SceneObjects::SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(editModeObjects, isEditing);
    Base::SceneObjects::SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(viewModeObjects, !isEditing);
    if (Platform::Ui::RectTransform* view = mainView.Get())
        Base::SceneObjects::RectTransformUtil::RebuildLayoutsRecursively(*view);
}

Task<void> ChangePasswordDialog::SubmitInternalAsync() {
    const Platform::Engine::ObjectHandle<ChangePasswordDialog> self(this);
    // A change already on its way is cancelled before its source is replaced, so its late answer
    // cannot write over the status of the new one.
    CancelSource(_changePasswordCts);
    _changePasswordCts.emplace(NewOperationSource());
    const CancellationToken token = _changePasswordCts->Token();
    // The password goes out exactly as typed, spaces at the ends included, unlike the display
    // name, which is trimmed.
    auto changing = AuthenticationService->UpdatePasswordAsync(newPasswordField.Get()->GetText(), token);
    const auto response = co_await changing;
    // self comes first: once the dialog is destroyed, SetStatusText has no object to work on. A
    // cancelled change leaves the status line alone.
    if (!self.Get() || token.IsCancellationRequested()) co_return;
    // A refusal that carries no text falls back to an empty string.
    if (response.Success()) SetStatusText(LocalizationDatabase->PasswordSuccessfullyChangedMessage.GetValue(), false);
    else SetStatusText(response.Error().value_or(""), true);
}

Task<void> ChangePasswordDialog::OnGameLoadStateChanged(
    std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
    // Null arguments change nothing. For any state but GameReady the window is hidden without
    // animation and the change in progress is cancelled.
    if (args && args->GameState() != Game::Startup::GameState::GameReady) {
        if (Game::UI::UIPopup* window = popup.Get())
            window->Toggle(false, Game::UI::UIElementVisibilityFlags::ForceChangeDontAnimate);
        CancelSource(_changePasswordCts);
    }
    return Platform::Async::CompletedTask();
}

}  // namespace Game::Account
