#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Toggle.h"
#include "game/account/Auth/BaseAuthDialog.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/ui/api/Forms/ExtendedInputField.h"

namespace Game::Account {

// The e-mail and password form with remember-me. With remember-me on, the fields are
// filled once, at set-up, from the device's memory; a change of the toggle is written to
// that memory at once. The logging-in objects follow the overall sign-in state, so they
// also show during an automatic login after a sign-up.
//
// The reveal toggle shows in the clear only what was typed since the fields were filled:
// revealing while the field still holds the remembered password, untouched, empties the
// field for typing (the stored password stays stored), so a remembered secret is never
// shown on a shared computer.
//
// A login whose dialog is only hidden runs on (signing in hides every dialog); one whose
// dialog is destroyed is cancelled and its answer touches nothing.
class LoginDialog : public BaseAuthDialog {
public:
    // Content.
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> emailInputField;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> passwordInputField;
    Platform::Engine::ObjectHandle<Platform::Ui::Toggle> rememberMeToggle;
    // Optional: on shows the password field's text in the clear.
    Platform::Engine::ObjectHandle<Platform::Ui::Toggle> revealPasswordToggle;
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> loggingInObjects;
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> notLoggedInObjects;

    void LoadFields();
    void UpdateObjectsBasedOnLogging(bool isLoggingIn);
    // The password field still holds the remembered password, as it was filled in.
    bool HoldsRememberedPassword() const { return _holdsRememberedPassword; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

    void InitializeDialog() override;
    void OnShown() override;
    bool CanSubmit() const override;
    Platform::Async::Task<void> SubmitInternalAsync() override;
    void OnPreSubmit() override;
    void OnPostSubmit() override;

private:
    void OnSignInEvent(const Game::Auth::GameAuthStateChangeEventArgs& args);
    void OnPasswordEdited();
    void OnRevealChanged(bool reveal);

    std::shared_ptr<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>> _authStateSubscriber;
    std::optional<Platform::Async::CancellationTokenSource> _loginCts;
    bool _holdsRememberedPassword = false;
};

}  // namespace Game::Account
