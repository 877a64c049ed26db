#pragma once

#include <memory>

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/account/Auth/BaseSubmitFormDialog.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/SignUpConfig.h"
#include "game/auth/api/Validation/SignUpGradeValidator.h"
#include "game/profile/api/IProfileCompletionService.h"
#include "game/startup/api/GameLoad/RestartGameWithStudentRequestEventArgs.h"
#include "game/ui/api/Forms/ExtendedDropdown.h"
#include "game/ui/api/Forms/ExtendedInputField.h"

namespace Game::Account {

// Name and grade (and an optional referral name) for a signed-in account whose learning
// profile is not complete yet. It opens when the game load asks for the completion and
// answers that request for as long as it lives: it holds the completion service's
// answerer handle from its construction to its destruction, so that a player without
// this dialog fails the load at once instead of waiting for it. Any sign-in state other
// than SignedIn hides it, which cancels a completion that runs.
class CompleteProfileDialog : public BaseSubmitFormDialog {
public:
    // Content; inputField holds the preferred name.
    Platform::Engine::ObjectHandle<Game::UI::ExtendedDropdown> gradeDropdown;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> referralUsernameInputField;

    void InitializeGradeDropdown();
    bool IsAnswering() const { return _answerer.IsActive(); }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

    void InitializeDialog() override;
    void ClearForm() override;
    bool CanSubmitInputData() const override;
    Platform::Async::Task<void> SubmitInternalAsync() override;

private:
    void OnCompleteProfileRequested(const Game::Startup::CompleteProfileRequestedEventArgs& args);
    void OnGameAuthStateChange(const Game::Auth::GameAuthStateChangeEventArgs& args);

    std::shared_ptr<const Game::Auth::SignUpConfig> _signUpConfig;
    std::shared_ptr<Game::Profile::IProfileCompletionService> _profileCompletionService;
    std::shared_ptr<Game::Auth::SignUpGradeValidator> _gradeValidator;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::Startup::CompleteProfileRequestedEventArgs>> _requestSubscriber;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>> _authStateSubscriber;
    Platform::Bus::Subscription _answerer;
};

}  // namespace Game::Account
