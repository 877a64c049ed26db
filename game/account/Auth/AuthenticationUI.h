#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/Button.h"
#include "game/account/Auth/BaseAuthDialog.h"
#include "game/auth/api/AuthEnums.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/IAuthenticationStore.h"
#include "game/auth/api/IGameAuthStateContainer.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/ui/api/ILoadingPopup.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Account {

// The sign-in screen: shows at most one account dialog, chosen by the overall sign-in
// state and by what has been done on this device before, and owns the screen's navigation
// buttons. While a remembered session loads it shows the loading popup instead, and it
// closes only the loading entry it opened itself.
class AuthenticationUI : public Game::World::CompositeSubscriberComponent {
public:
    // Content.
    std::vector<Platform::Engine::ObjectHandle<BaseAuthDialog>> dialogs;
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Button>> openSignUpButtons;
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Button>> openLoginButtons;
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Button>> openForgotPasswordButtons;
    std::vector<Platform::Engine::ObjectHandle<Platform::Ui::Button>> openLogOutButtons;

    // SignedOut: the sign-up form on a device nobody ever tried to sign in on, the login
    // form otherwise; LoadingSession: the loading popup; any other state: nothing.
    static BaseAuthDialogType DialogTypeFor(Game::Auth::GameAuthState state, Game::Auth::SignInHistoryMode history);

    void SetState(Game::Auth::GameAuthState state);
    // The dialog of the type animates in; the others vanish at once unless
    // animateClosingPopup asks for their closing animation.
    void ShowPopup(BaseAuthDialogType type, bool animateClosingPopup);

    // The loading entry this screen opened and has not closed yet; empty when none.
    const std::string& LoadingOperationId() const { return _loadingOperationId; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    void OnGameAuthStateChanged(const Game::Auth::GameAuthStateChangeEventArgs& args);
    Platform::Async::Task<void> OnGameLoadStateChanged(const Game::Startup::GameLoadStateChangeEventArgs& args,
                                                       Platform::Async::CancellationToken token);
    void BindButtons();

    std::shared_ptr<Game::Auth::IGameAuthStateContainer> _gameAuthStateContainer;
    std::shared_ptr<Game::Auth::IAuthenticationStore> _authenticationStore;
    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _authenticationServices;
    std::shared_ptr<Platform::Bus::ISubscriber<Game::Auth::GameAuthStateChangeEventArgs>> _authStateSubscriber;
    std::shared_ptr<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>> _gameLoadSubscriber;
    std::shared_ptr<Game::UI::ILoadingPopup> _loadingPopup;
    std::shared_ptr<const Game::UI::LocalizationDatabase> _localizationDatabase;
    std::string _loadingOperationId;
    bool _buttonsBound = false;
};

}  // namespace Game::Account
