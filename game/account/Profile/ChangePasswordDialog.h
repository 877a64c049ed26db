#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RectTransform.h"
#include "game/account/Auth/BaseAuthDialog.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/ui/api/Forms/ExtendedInputField.h"

namespace Game::Account {

// Changes the password of the student signed in with e-mail and password: the new one
// typed twice. The sign-in service proves the change with the stored credentials and
// answers a federated account with its refusal. Leaving GameReady closes the window and
// cancels a change on its way.
class ChangePasswordDialog : public BaseAuthDialog {
public:
    // Content.
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> mainView;
    std::vector<Platform::Engine::GameObject*> editModeObjects;
    std::vector<Platform::Engine::GameObject*> viewModeObjects;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> newPasswordField;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> confirmPasswordField;

    void SetIsEditing(bool isEditing);

protected:
    void OnConstruct() override;
    void OnDestroy() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void InitializeDialog() override;
    void OnShown() override;
    void ClearForm() override;
    bool CanSubmit() const override;
    void UpdateStatusText() override;
    void OnPreSubmit() override;
    void OnPostSubmit() override;
    Platform::Async::Task<void> SubmitInternalAsync() override;

private:
    Platform::Async::Task<void> OnGameLoadStateChanged(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
        Platform::Async::CancellationToken token);

    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameStates;
    std::optional<Platform::Async::CancellationTokenSource> _changePasswordCts;
};

}  // namespace Game::Account
