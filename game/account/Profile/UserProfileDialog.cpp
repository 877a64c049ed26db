/*
 * Drives a profile window from two event streams and four buttons. A game-ready event, or a change
 * to the current student object, goes through RefreshUserInfo, which cancels the previous refresh
 * before starting the next; any other load state closes the window and cancels a picture change.
 * Slow work runs in static coroutines that take what they need as arguments: the refresh and the
 * picture change hold a handle they must check before touching the window, while the deletion
 * holds only shared services. OnConstruct has to run before anything else here, because the other
 * methods use the resolved services without null checks, the picture service excepted.
 */
#include "game/account/Profile/UserProfileDialog.h"

#include <exception>
#include <span>
#include <string>
#include <utility>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/sceneobjects/SceneObjectUtils.h"
#include "base/utils/StringUtils.h"
#include "game/auth/api/IAuthUser.h"
#include "game/ui/api/Dialogs/UIDialogOptions.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::Account {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::ObjectHandle;
using Platform::Log::Debug;

// Owned jointly by the window and a running DeleteUserAsync, so the services outlive whichever
// ends first. The popup's operation id lives here, not in the window, because both DeleteUserAsync
// and DismissDeletionPopup need the same value.
struct UserProfileDialog::DeletionServices {
    std::shared_ptr<Game::UI::IDialogService> Dialogs;
    std::shared_ptr<const Game::UI::LocalizationDatabase> Texts;
    std::shared_ptr<Game::UI::ILoadingPopup> LoadingPopup;
    std::shared_ptr<Game::PlatformData::IDatabaseService> Database;
    std::shared_ptr<Game::Profile::IUserProfileManager> Profiles;
    std::shared_ptr<Game::Auth::IAuthenticationService> AuthenticationService;
    std::shared_ptr<Game::Auth::IAuthenticationStore> AuthenticationStore;
    // The loading popup the deletion opened; empty when none.
    std::string LoadingPopupOperation;
};

void UserProfileDialog::OnConstruct() {
    _gameStates = Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    _profileChanges = Resolver().Resolve<Platform::Bus::ISubscriber<Game::UI::UserProfileChangeEventArgs>>();
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    _authServices = Resolver().Resolve<Game::Auth::IAuthenticationServiceCollection>();
    _notifications = Resolver().Resolve<Game::UI::INotificationService>();
    _clipboard = Resolver().Resolve<Platform::Engine::IClipboard>();
    // The one optional service: TryResolve may leave it null, and SelectProfilePictureAsync tests
    // for that before use.
    _imageLoader = Resolver().TryResolve<IProfilePictureSelectorService>();
    _deletion = std::make_shared<DeletionServices>();
    _deletion->Dialogs = Resolver().Resolve<Game::UI::IDialogService>();
    _deletion->Texts = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    _deletion->LoadingPopup = Resolver().Resolve<Game::UI::ILoadingPopup>();
    _deletion->Database = Resolver().Resolve<Game::PlatformData::IDatabaseService>();
    _deletion->Profiles = Resolver().Resolve<Game::Profile::IUserProfileManager>();
    // Depends on _authServices having been resolved above. The deletion keeps the main service
    // itself, whereas the logout button goes through the whole collection.
    _deletion->AuthenticationService = _authServices->GetMainAuthService();
    _deletion->AuthenticationStore = Resolver().Resolve<Game::Auth::IAuthenticationStore>();
    // The base class's part runs last, so every service field is already filled for whatever it
    // does.
    BaseAuthDialog::OnConstruct();
}

// Cancels the window's own two operations. The deletion is left alone: it has no source here, and
// its coroutine holds its own reference to the services.
void UserProfileDialog::OnDestroy() {
    BaseAuthDialog::OnDestroy();
    CancelSource(_changePfpCts);
    CancelSource(_repaintCts);
}

// Both handlers capture the bare this pointer, so the returned subscriptions must not outlive the
// window. The state handler returns a task and the profile handler runs synchronously, hence the
// two ways of subscribing.
std::vector<Platform::Bus::Subscription> UserProfileDialog::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync(
        *_gameStates, [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                             CancellationToken token) { return OnGameLoadStateChanged(std::move(args), token); }));
    subscriptions.push_back(_profileChanges->Subscribe(
        [this](const Game::UI::UserProfileChangeEventArgs& args) { OnUserProfileChange(args); }));
    return subscriptions;
}

// A button whose handle is empty is skipped, so a window built without one of them still works.
// Each listener is wrapped in WhileAlive and receives the dialog as an argument instead of
// capturing this.
void UserProfileDialog::InitializeDialog() {
    BaseAuthDialog::InitializeDialog();
    if (Platform::Ui::Button* button = logoutButton.Get()) {
        // Through the collection, so that the student's changed records are written
        // before the session ends; the main service is signed out with the others.
        (void)button->GetOnClick().AddListener(
            WhileAlive(*this, [](UserProfileDialog& dialog) { dialog._authServices->SignOut(false); }));
    }
    if (Platform::Ui::Button* button = changePfpButton.Get()) {
        (void)button->GetOnClick().AddListener(
            WhileAlive(*this, [](UserProfileDialog& dialog) { dialog.SelectProfilePictureAsync().Forget(); }));
    }
    if (Platform::Ui::Button* button = deleteAccountButton.Get()) {
        (void)button->GetOnClick().AddListener(
            WhileAlive(*this, [](UserProfileDialog& dialog) { dialog.OnDeleteAccountPressed(); }));
    }
    if (Platform::Ui::Button* button = copyInfoToCliboardBtn.Get()) {
        (void)button->GetOnClick().AddListener(
            WhileAlive(*this, [](UserProfileDialog& dialog) { dialog.OnCopyToClipboardBtnClicked(); }));
    }
}

void UserProfileDialog::OnShown() {
    ClearForm();
    OnInputChange();
}

// Stops only the refresh. A picture change goes on while the window is hidden; it is cancelled by
// a new selection, by a load state other than ready, or by destruction.
void UserProfileDialog::OnHidden() { CancelSource(_repaintCts); }

void UserProfileDialog::UpdateStatusText() { SetStatusText("", false); }

// The window has no form to send, so the submit step inherited from the base class finishes at
// once.
Task<void> UserProfileDialog::SubmitInternalAsync() { return Platform::Async::CompletedTask(); }

Task<void> UserProfileDialog::OnGameLoadStateChanged(
    std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
    // Comes before the null check and the state test, so every state event takes down a deletion
    // popup that is still up.
    DismissDeletionPopup();
    if (!args) return Platform::Async::CompletedTask();
    if (args->GameState() == Game::Startup::GameState::GameReady) {
        RefreshUserInfo(_stateContainer->CurrentStudent());
        UpdateProfilePictureEditView(false);
        UpdateView();
    } else {
        // Closed without animation, so the window is not left fading out while the game changes
        // state.
        if (Game::UI::UIPopup* window = popup.Get())
            window->Toggle(false, Game::UI::UIElementVisibilityFlags::ForceChangeDontAnimate);
        CancelSource(_changePfpCts);
    }
    return Platform::Async::CompletedTask();
}

// The id is left in place after the dismissal; clearing it is up to DeleteUserAsync, which may
// still be running and may dismiss the same id again.
void UserProfileDialog::DismissDeletionPopup() {
    if (_deletion->LoadingPopupOperation.empty()) return;
    // Closes only while the deletion's entry is still the one shown.
    _deletion->LoadingPopup->Dismiss(_deletion->LoadingPopupOperation);
}

void UserProfileDialog::OnUserProfileChange(const Game::UI::UserProfileChangeEventArgs& args) {
    if (dynamic_cast<const Game::UI::UserProfileInfoChangeEventArgs*>(&args) == nullptr) return;
    // Only the very student object the game holds: a change of another copy, or of a
    // student signed out meanwhile, is not this window's.
    const auto current = _stateContainer->CurrentStudent();
    // Compares addresses, not contents: an equal copy of the student is ignored. The null test is
    // needed because two null pointers compare equal, so an event without a user would otherwise
    // pass when nobody is signed in.
    if (!current || args.User().get() != current.get()) return;
    RefreshUserInfo(args.User());
}

// At most one refresh is current: the old source is cancelled before emplace replaces it, and the
// coroutine gets the new source's token. A null student is accepted and leaves the window as it
// was.
void UserProfileDialog::RefreshUserInfo(std::shared_ptr<const Game::PlatformData::LumenspireStudent> student) {
    CancelSource(_repaintCts);
    _repaintCts.emplace(NewOperationSource());
    RefreshUserInfoAsync(ObjectHandle<UserProfileDialog>(this), std::move(student), _repaintCts->Token()).Forget();
}

Task<void> UserProfileDialog::RefreshUserInfoAsync(ObjectHandle<UserProfileDialog> self,
                                                   std::shared_ptr<const Game::PlatformData::LumenspireStudent> student,
                                                   CancellationToken token) {
    UserProfileDialog* dialog = self.Get();
    // The only check needed, as the body never suspends after it: text and picture are updated
    // together or not at all.
    if (dialog == nullptr || token.IsCancellationRequested() || !student) co_return;
    dialog->RefreshUserInfoNow(*student);
    if (Game::UI::UserProfileImage* picture = dialog->userProfileImage.Get()) picture->Repaint(student);
}

void UserProfileDialog::RefreshUserInfoNow(const Game::PlatformData::LumenspireStudent& student) {
    Platform::Ui::Label* label = userInfoTxt.Get();
    if (!label) return;
    std::optional<std::string> playerId;
    // The tests run in this order so that the optional is dereferenced only once it is known to
    // hold a value. A failed lookup, a missing id and a blank id all show as "N/A".
    if (!_authServices->TryGetPlayerId(playerId) || !playerId ||
        Base::Utils::StringUtils::IsNullOrWhiteSpace(*playerId))
        playerId = "N/A";
    // Names, the e-mail and the id come from outside: shown as typed, never as markup.
    std::string text = Game::UI::RichTextEscaping::Escape(student.GetFullName()) + "\n";
    // A missing e-mail still takes up its line. For a student named Ann Lee with no e-mail and id
    // 42, the label reads "Ann Lee", an empty line, then "Player Id: 42".
    text += Game::UI::RichTextEscaping::Escape(student.Email.value_or("")) + "\n";
    text += "Player Id: " + Game::UI::RichTextEscaping::Escape(*playerId) + "\n";
    label->SetText(std::move(text));
}

void UserProfileDialog::UpdateView() {
    const auto user = AuthenticationService ? AuthenticationService->CurrentUser() : nullptr;
    // With nobody signed in, or with a federated provider, this is false and the e-mail-account
    // objects are hidden.
    const bool regular = user && user->Provider() == Game::Auth::FederatedProvider::None;
    Base::SceneObjects::SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(regularAuthObjects, regular);
}

// The two groups are always switched in opposite directions, so exactly one of them is meant to be
// active at a time.
void UserProfileDialog::UpdateProfilePictureEditView(bool isEditing) {
    Base::SceneObjects::SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(idleProfilePictureObjects, !isEditing);
    Base::SceneObjects::SceneObjectUtils::SetSceneObjectsActiveSafeNoGC(changingProfilePictureObjects, isEditing);
}

Task<void> UserProfileDialog::SelectProfilePictureAsync() {
    if (!_imageLoader) {
        Debug::LogError("UserProfileDialog: no profile picture service is registered; the picture stays as it is");
        return Platform::Async::CompletedTask();
    }
    // A second press cancels the earlier selection's token before its source is replaced.
    CancelSource(_changePfpCts);
    _changePfpCts.emplace(NewOperationSource());
    UpdateProfilePictureEditView(true);
    return ChangePictureAsync(ObjectHandle<UserProfileDialog>(this), _imageLoader, _changePfpCts->Token());
}

Task<void> UserProfileDialog::ChangePictureAsync(ObjectHandle<UserProfileDialog> self,
                                                 std::shared_ptr<IProfilePictureSelectorService> selector,
                                                 CancellationToken token) {
    std::exception_ptr failure;
    try {
        auto changing = selector->SelectProfilePictureAsync(token);
        co_await changing;
    } catch (...) {
        // Held back instead of leaving at once, so that the view is restored after success,
        // failure and cancellation alike; the exception is then rethrown to the caller unchanged.
        failure = std::current_exception();
    }
    // Whatever the outcome the picture area is idle again; a window gone meanwhile is
    // not touched.
    if (UserProfileDialog* dialog = self.Get()) dialog->UpdateProfilePictureEditView(false);
    if (failure) std::rethrow_exception(failure);
}

void UserProfileDialog::OnCopyToClipboardBtnClicked() {
    std::optional<std::string> playerId;
    // The id is read afresh instead of being taken from the label, so the "N/A" placeholder can
    // never end up on the clipboard.
    if (!_authServices->TryGetPlayerId(playerId) || !playerId ||
        Base::Utils::StringUtils::IsNullOrWhiteSpace(*playerId)) {
        // Nothing to copy: the clipboard keeps what it holds.
        _notifications->Warning(NoPlayerIdMessage, Game::UI::NotificationFlags::All, std::nullopt);
        return;
    }
    if (!_clipboard->SetText(*playerId)) {
        _notifications->Warning(CopyRefusedMessage, Game::UI::NotificationFlags::All, std::nullopt);
        return;
    }
    _notifications->Success(CopiedPlayerIdMessage, Game::UI::NotificationFlags::All, std::nullopt);
}

void UserProfileDialog::OnDeleteAccountPressed() { StartDeleteUserProcessAsync({}).Forget(); }

Task<void> UserProfileDialog::StartDeleteUserProcessAsync(CancellationToken token) {
    return DeleteUserAsync(_deletion, std::move(token));
}

// Inputs: the services of the deletion and a token (none from the button). State: the
// loading popup's operation, shown from the confirmation until the end. Outputs: the
// account deleted on the platform, its saved data cleared, the device's stored e-mail
// and password forgotten and the student signed out; or, when the platform refuses, an
// error line and nothing changed.
Task<void> UserProfileDialog::DeleteUserAsync(std::shared_ptr<DeletionServices> services, CancellationToken token) {
    // The reference stays valid across every suspension because the services parameter, kept in
    // the coroutine's frame, owns the database of texts.
    const Game::UI::LocalizationDatabase& texts = *services->Texts;
    try {
        Game::UI::UIDialogOptions options;
        options.title = texts.DeleteAccountDialogTitle.GetValue();
        options.content = texts.DeleteAccountDialogMessage.GetValue();
        options.closeButton = true;
        options.minimizeButton = false;
        options.switchButtonsLooks = true;
        options.yesButton = Game::UI::DialogButtonContent(texts.DeleteAccountButtonText.GetValue());
        options.noButton = Game::UI::DialogButtonContent(texts.CancelDeleteAccountButtonText.GetValue());
        auto asking = services->Dialogs->ShowDialogAsync(std::move(options));
        const Game::UI::UIDialogResult answer = co_await asking;
        if (answer != Game::UI::UIDialogResult::Yes) co_return;
        // The question may have stayed open for a long time, so the token is checked again before
        // anything is changed. The popup's id is normally still empty here, and the handler below
        // then has nothing to dismiss.
        token.ThrowIfCancellationRequested();

        services->LoadingPopupOperation =
            services->LoadingPopup->Show(texts.DeletingUserAccountInProgressMessage.GetValue(), false);
        auto deleting = services->Database->SoftDeleteUserAsync(token);
        const auto response = co_await deleting;
        // A refusal arrives as a response, not as an exception, so the popup has to be dismissed
        // on this path too.
        if (!response.Success()) {
            Debug::LogError(" Failed to delete user account: " + response.Error().value_or(""));
            services->LoadingPopup->Dismiss(services->LoadingPopupOperation);
            services->LoadingPopupOperation.clear();
            co_return;
        }

        // The account is gone on the platform: whatever happens to its saved data, the
        // device must not stay signed in to it, nor offer its credentials again.
        std::exception_ptr clearFailure;
        try {
            auto clearing = services->Profiles->ClearDataAsync(true, token);
            co_await clearing;
        } catch (...) {
            // C++ does not allow co_await inside a catch block, so the failure is stored and the
            // fallback clearing is awaited after the handler.
            clearFailure = std::current_exception();
        }
        if (clearFailure) {
            if (Platform::Async::IsCancellation(clearFailure)) std::rethrow_exception(clearFailure);
            Debug::LogError("Failed to clear the deleted account's saved data; signing out anyway");
            Debug::LogException(clearFailure);
            // The caches at least go, so that nothing of the deleted account is written
            // back by the sign-out.
            auto dropping = services->Profiles->ClearDataAsync(false, token);
            co_await dropping;
        }
        services->AuthenticationStore->SetEmail(std::nullopt);
        services->AuthenticationStore->SetPassword(std::nullopt);
        services->AuthenticationService->SignOut(false);
        services->LoadingPopup->Dismiss(services->LoadingPopupOperation);
        services->LoadingPopupOperation.clear();
    } catch (const Platform::Async::OperationCanceledException&) {
        if (!services->LoadingPopupOperation.empty()) services->LoadingPopup->Dismiss(services->LoadingPopupOperation);
        services->LoadingPopupOperation.clear();
        // Cancellation is passed on to whoever awaits the task, after the popup is dismissed. This
        // handler must stay ahead of the catch-all, which would otherwise swallow it.
        throw;
    } catch (...) {
        // Any other failure ends here: it is logged and the task completes normally, so a caller
        // cannot tell it from success.
        Debug::LogException(std::current_exception());
        if (!services->LoadingPopupOperation.empty()) services->LoadingPopup->Dismiss(services->LoadingPopupOperation);
        services->LoadingPopupOperation.clear();
    }
}

}  // namespace Game::Account
