/*
 * Decides which account window of the sign-in screen is open and keeps that choice in step with
 * events. The state read at construction, later sign-in state events and the buttons that open a
 * dialog all end in ShowPopup, which toggles the windows and opens or closes the loading popup.
 * States get there through SetState, which adds the stored sign-in history to the choice, while a
 * button names its dialog directly. OnConstruct has to resolve the services before its first
 * SetState, because that call already reads the store and may need the loading popup and its text.
 */
#include "game/account/Auth/AuthenticationUI.h"

#include <string>
#include <utility>

#include "game/startup/api/GameLoad/GameState.h"
#include "game/ui/api/UIEnums.h"

namespace Game::Account {

using Game::Auth::GameAuthState;
using Game::Auth::SignInHistoryMode;

BaseAuthDialogType AuthenticationUI::DialogTypeFor(GameAuthState state, SignInHistoryMode history) {
    switch (state) {
        case GameAuthState::SignedOut:
            return history == SignInHistoryMode::None ? BaseAuthDialogType::Signup : BaseAuthDialogType::Login;
        case GameAuthState::LoadingSession:
            return BaseAuthDialogType::LoadingSession;
        case GameAuthState::None:
        case GameAuthState::SigningIn:
        case GameAuthState::SignedIn:
            break;
    }
    // The states that show nothing are listed above instead of using a default, so a compiler that
    // checks enum switches can point out a newly added state.
    return BaseAuthDialogType::None;
}

void AuthenticationUI::OnConstruct() {
    _gameAuthStateContainer = Resolver().Resolve<Game::Auth::IGameAuthStateContainer>();
    _authenticationStore = Resolver().Resolve<Game::Auth::IAuthenticationStore>();
    _authenticationServices = Resolver().Resolve<Game::Auth::IAuthenticationServiceCollection>();
    _authStateSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>>();
    _gameLoadSubscriber =
        Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>();
    _loadingPopup = Resolver().Resolve<Game::UI::ILoadingPopup>();
    _localizationDatabase = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    BindButtons();
    // Applies the state already reached, so the screen is right from the start without waiting for
    // a change event.
    SetState(_gameAuthStateContainer->GameAuthState());
}

void AuthenticationUI::BindButtons() {
    // A second pass would add a second listener to each button, and one click would then run its
    // action twice.
    if (_buttonsBound) return;
    _buttonsBound = true;
    // The listeners hold this handle and not the raw pointer, so a click that comes after the
    // screen is destroyed does nothing. The actions are plain function pointers, so they can't
    // capture and get the screen as their argument.
    const Platform::Engine::ObjectHandle<AuthenticationUI> self(this);
    const auto bind = [&self](const std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Button>>& buttons,
                              void (*action)(AuthenticationUI&)) {
        for (const auto& handle : buttons) {
            Platform::Ui::Button* button = handle.Get();
            if (button == nullptr) continue;
            (void)button->GetOnClick().AddListener([self, action] {
                if (AuthenticationUI* screen = self.Get()) action(*screen);
            });
        }
    };
    bind(openSignUpButtons, [](AuthenticationUI& screen) { screen.ShowPopup(BaseAuthDialogType::Signup, false); });
    bind(openLoginButtons, [](AuthenticationUI& screen) { screen.ShowPopup(BaseAuthDialogType::Login, false); });
    bind(openForgotPasswordButtons,
         [](AuthenticationUI& screen) { screen.ShowPopup(BaseAuthDialogType::ResetPw, false); });
    bind(openLogOutButtons, [](AuthenticationUI& screen) { screen._authenticationServices->SignOut(false); });
}

std::vector<Platform::Bus::Subscription> AuthenticationUI::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_authStateSubscriber->Subscribe(
        [this](const Game::Auth::GameAuthStateChangeEventArgs& args) { OnGameAuthStateChanged(args); }));
    // The handler takes the event by reference although it returns a task. That holds because it
    // is no coroutine: it has finished with the event before it returns, while the shared pointer
    // still keeps it alive.
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *_gameLoadSubscriber,
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
               Platform::Async::CancellationToken token) { return OnGameLoadStateChanged(*args, token); }));
    return subscriptions;
}

void AuthenticationUI::OnGameAuthStateChanged(const Game::Auth::GameAuthStateChangeEventArgs& args) {
    SetState(args.State);
}

Platform::Async::Task<void> AuthenticationUI::OnGameLoadStateChanged(
    const Game::Startup::GameLoadStateChangeEventArgs& args, Platform::Async::CancellationToken /*token*/) {
    // Any load state other than Authentication closes the dialogs and this screen's loading entry.
    // Entering Authentication opens nothing here; that is left to SetState.
    if (args.GameState() != Game::Startup::GameState::Authentication) ShowPopup(BaseAuthDialogType::None, false);
    return Platform::Async::CompletedTask();
}

void AuthenticationUI::SetState(GameAuthState state) {
    ShowPopup(DialogTypeFor(state, _authenticationStore->SignInHistory()), false);
}

void AuthenticationUI::ShowPopup(BaseAuthDialogType type, bool animateClosingPopup) {
    if (type == BaseAuthDialogType::LoadingSession) {
        _loadingOperationId = _loadingPopup->Show(_localizationDatabase->LoadingSessionMsg.GetValue(), false);
    } else if (!_loadingOperationId.empty()) {
        // Closes the popup only while that entry is still the one it shows.
        _loadingPopup->Dismiss(std::exchange(_loadingOperationId, std::string()));
    }
    // Visits every dialog, not just the wanted one, so the others are closed in the same pass.
    for (const auto& handle : dialogs) {
        BaseAuthDialog* dialog = handle.Get();
        if (dialog == nullptr) continue;
        Game::UI::UIPopup* window = dialog->GetPopup();
        if (window == nullptr) continue;
        const bool visible = dialog->DialogType == type;
        // ShowPopup(Login, false) gives the login window Toggle(true, ForceChange) and the sign-up
        // window Toggle(false, ForceChangeDontAnimate). With true as the second argument both get
        // ForceChange.
        window->Toggle(visible, visible || animateClosingPopup
                                    ? Game::UI::UIElementVisibilityFlags::ForceChange
                                    : Game::UI::UIElementVisibilityFlags::ForceChangeDontAnimate);
    }
}

}  // namespace Game::Account
