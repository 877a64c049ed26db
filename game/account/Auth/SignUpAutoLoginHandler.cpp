/*
 * Listens for sign-up events and starts a login with the same e-mail and password, after putting
 * both in the authentication store. The source in _autoLoginCts belongs to the latest login, and
 * Dispose cancels it.
 */
#include "game/account/Auth/SignUpAutoLoginHandler.h"

#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"

namespace Game::Account {

SignUpAutoLoginHandler::SignUpAutoLoginHandler(Platform::Di::IObjectResolver& resolver)
    : _authStore(resolver.Resolve<Game::Auth::IAuthenticationStore>()),
      _authServices(resolver.Resolve<Game::Auth::IAuthenticationServiceCollection>()) {
    _subscription = resolver.Resolve<Platform::Bus::ISubscriber<Game::Auth::SignUpEventArgs>>()->Subscribe(
        [this](const Game::Auth::SignUpEventArgs& args) { OnSignUp(args); });
}

SignUpAutoLoginHandler::~SignUpAutoLoginHandler() { Dispose(); }

void SignUpAutoLoginHandler::Dispose() {
    // Unsubscribing comes first, so no new login starts during the teardown. The destructor calls
    // Dispose again; the reset below leaves it no source to cancel.
    _subscription.Dispose();
    if (_autoLoginCts) {
        _autoLoginCts->Cancel();
        _autoLoginCts.reset();
    }
}

void SignUpAutoLoginHandler::OnSignUp(const Game::Auth::SignUpEventArgs& args) {
    if (!args.Success() || args.EventType != Game::Auth::SignUpEventType::SignUp) return;
    if (_autoLoginCts) _autoLoginCts->Cancel();
    _autoLoginCts.emplace();
    // The store keeps the password only in the device's protected storage.
    _authStore->SetEmail(args.Email);
    _authStore->SetPassword(args.Password);
    Platform::Async::Task<Base::Results::APIResponse<>> login =
        _authServices->GetMainAuthService()->LoginWithEmailPasswordAsync(args.Email, args.Password,
                                                                         _autoLoginCts->Token());
    Platform::Async::Forget(std::move(login));
}

}  // namespace Game::Account
