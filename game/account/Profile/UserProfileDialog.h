#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/IClipboard.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Label.h"
#include "game/account/Auth/BaseAuthDialog.h"
#include "game/account/api/IProfilePictureSelectorService.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/profile/api/IUserProfileManager.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/ui/api/Dialogs/IDialogService.h"
#include "game/ui/api/ILoadingPopup.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Images/UserProfileImage.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"

namespace Game::Account {

// The signed-in student's profile window: who is signed in (name, e-mail, player id),
// the picture and its change, the sign-out, the account's deletion and the copy of the
// player id. Refreshed each time the game becomes ready and closed at every other state.
//
// A refresh or a picture change still running when the window is destroyed is cancelled
// and touches nothing of it. The deletion runs to its end once confirmed (the account is
// gone on the platform by then), touching only services: its saved data is cleared, the
// device forgets the account's e-mail and password, and the student is signed out
// whatever the clearing's outcome.
class UserProfileDialog : public BaseAuthDialog {
public:
    static constexpr const char* CopiedPlayerIdMessage = "Successfully copied player ID to clipboard";
    static constexpr const char* NoPlayerIdMessage = "There is no player ID to copy yet";
    static constexpr const char* CopyRefusedMessage = "The player ID could not be copied to the clipboard";

    // Content.
    Platform::Engine::ObjectHandle<Platform::Ui::Label> userInfoTxt;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> copyInfoToCliboardBtn;
    Platform::Engine::ObjectHandle<Game::UI::UserProfileImage> userProfileImage;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> logoutButton;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> changePfpButton;
    Platform::Engine::ObjectHandle<Platform::Ui::Button> deleteAccountButton;
    std::vector<Platform::Engine::GameObject*> idleProfilePictureObjects;
    std::vector<Platform::Engine::GameObject*> changingProfilePictureObjects;
    // Shown only to accounts that sign in with e-mail and password.
    std::vector<Platform::Engine::GameObject*> regularAuthObjects;

    void RefreshUserInfo(std::shared_ptr<const Game::PlatformData::LumenspireStudent> student);
    void UpdateView();
    void UpdateProfilePictureEditView(bool isEditing);
    Platform::Async::Task<void> SelectProfilePictureAsync();
    void OnDeleteAccountPressed();
    void OnCopyToClipboardBtnClicked();

    // The deletion's run, from its confirmation on; also when the window is gone.
    Platform::Async::Task<void> StartDeleteUserProcessAsync(Platform::Async::CancellationToken token);

protected:
    void OnConstruct() override;
    void OnDestroy() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void InitializeDialog() override;
    void OnShown() override;
    void OnHidden() override;
    void UpdateStatusText() override;
    Platform::Async::Task<void> SubmitInternalAsync() override;

private:
    // What the deletion needs, shared with it so that it runs on without the window.
    struct DeletionServices;

    Platform::Async::Task<void> OnGameLoadStateChanged(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
        Platform::Async::CancellationToken token);
    void OnUserProfileChange(const Game::UI::UserProfileChangeEventArgs& args);
    void RefreshUserInfoNow(const Game::PlatformData::LumenspireStudent& student);
    static Platform::Async::Task<void> RefreshUserInfoAsync(
        Platform::Engine::ObjectHandle<UserProfileDialog> self,
        std::shared_ptr<const Game::PlatformData::LumenspireStudent> student, Platform::Async::CancellationToken token);
    static Platform::Async::Task<void> ChangePictureAsync(Platform::Engine::ObjectHandle<UserProfileDialog> self,
                                                          std::shared_ptr<IProfilePictureSelectorService> selector,
                                                          Platform::Async::CancellationToken token);
    static Platform::Async::Task<void> DeleteUserAsync(std::shared_ptr<DeletionServices> services,
                                                       Platform::Async::CancellationToken token);
    void DismissDeletionPopup();

    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameStates;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::UI::UserProfileChangeEventArgs>> _profileChanges;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _authServices;
    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<Platform::Engine::IClipboard> _clipboard;
    // None until the picture service is registered: the change button then only logs.
    std::shared_ptr<IProfilePictureSelectorService> _imageLoader;
    std::shared_ptr<DeletionServices> _deletion;
    std::optional<Platform::Async::CancellationTokenSource> _changePfpCts;
    std::optional<Platform::Async::CancellationTokenSource> _repaintCts;
};

}  // namespace Game::Account
