#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RectTransform.h"
#include "game/account/Auth/BaseAuthDialog.h"
#include "game/account/api/IUserDetailsService.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/ui/api/Dialogs/IDialogService.h"
#include "game/ui/api/Forms/ExtendedInputField.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"

namespace Game::Account {

// Changes the signed-in student's display name (and with it the generated user name),
// after the student confirms it in a message box. The field holds the display name.
// Leaving GameReady closes the window and cancels a change on its way; a change whose
// answer comes after the window went touches nothing of it.
class ChangeDisplayNameDialog : public BaseAuthDialog {
public:
    // Content.
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> mainView;
    std::vector<Platform::Engine::GameObject*> editModeObjects;
    std::vector<Platform::Engine::GameObject*> viewModeObjects;
    Platform::Engine::ObjectHandle<Game::UI::ExtendedInputField> usernameField;

    // The field's text without leading and trailing white space.
    std::string GetNewPreferredName() const;
    // The text that refuses the name, or none.
    std::optional<std::string> CheckPreferredName(const std::string& name, bool checkUnchanged) const;
    Platform::Async::Task<bool> ConfirmUsernameChangeAsync(std::string newUsername);
    void SetIsEditing(bool isEditing);
    void UpdateUI(const std::string& preferredName);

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

    std::shared_ptr<Platform::Bus::IPublisher<Game::UI::UserProfileChangeEventArgs>> _profileChanges;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameStates;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::UI::IDialogService> _dialogs;
    std::shared_ptr<IUserDetailsService> _userDetails;
    std::optional<Platform::Async::CancellationTokenSource> _changeUsernameCts;
};

}  // namespace Game::Account
