#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "game/account/Auth/BaseAuthDialog.h"
#include "game/account/api/ISignUpService.h"
#include "game/auth/api/SignUpConfig.h"
#include "game/auth/api/Validation/SignUpGradeValidator.h"
#include "game/platformdata/api/LumenspireSignUp.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/ui/api/Forms/ExtendedDropdown.h"
#include "game/ui/api/Forms/ExtendedInputField.h"

namespace Game::Account {

// The new-account form: e-mail, the name the student wants to be called by, password
// twice, a grade out of the sign-up grades and an optional referral name. The mismatch
// of the two passwords shows as soon as they differ. A successful sign-up is followed by
// an automatic login elsewhere, whose state changes then drive the screen.
//
// A sign-up whose dialog is only hidden runs on; one whose dialog is destroyed is
// cancelled and its answer touches nothing.
class SignupDialog : public BaseAuthDialog {
public:
    // Content.
    Platform::Engine::ObjectHandle<Platform::Ui::Button> signupButton;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> emailInputField;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> passwordInputField;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> confirmPasswordInputField;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> userNameInputField;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> referralUsernameInputField;
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> signingUpObjects;
    std::vector<Platform::Engine::ObjectHandle<Platform::Engine::GameObject>> notSigningUpObjects;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedDropdown> gradeDropdown;

    void InitializeGradeDropdown();
    // The fields as typed, untrimmed; a blank referral is the empty text, which is sent.
    Game::PlatformData::LumenspireSignUpInput CreateSignUpInput() const;
    void SetSigningUpState(bool isSigningUp);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }
    void OnDestroy() override;

    void InitializeDialog() override;
    void OnShown() override;
    void ClearForm() override;
    bool CanSubmit() const override;
    Platform::Async::Task<void> SubmitInternalAsync() override;
    void OnPreSubmit() override;
    void OnPostSubmit() override;
    void UpdateStatusText() override;

private:
    bool PasswordsDiffer() const;

    std::shared_ptr<Game::Auth::SignUpGradeValidator> _gradeValidator;
    std::shared_ptr<ISignUpService> _signUpService;
    std::shared_ptr<const Game::Auth::SignUpConfig> _signUpConfig;
    std::shared_ptr<const Game::Startup::GameConfig> _gameConfig;
    std::optional<Platform::Async::CancellationTokenSource> _signUpCts;
};

}  // namespace Game::Account
