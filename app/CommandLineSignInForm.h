#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/auth/api/AuthenticationConfig.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"

namespace App {

// The sign-in screen of a player that has no form (headless, or windowed until the account
// screens come): when it finds itself signed out, it signs in with "-userName" and the
// password ("-password", "-passwordFile" or KORVO_SERVER_PASSWORD, as the server takes it)
// through the main service, as a player would on the form, so the profile remembers the
// account. Only a sign-in that got no answer is tried again (SignInRetry, the server's
// pauses); a refused one is not (a repeated wrong password would lock the account), and a
// later sign-out after a success signs in again.
//
// A headless player has no other way in: a sign-in that is refused or cannot succeed (no
// "-userName", no password) ends the program with exit code 1 and one line saying why.
// A windowed one logs the failure and stays open.
class CommandLineSignInForm final : public Platform::Di::IDisposable {
public:
    explicit CommandLineSignInForm(Platform::Di::IObjectResolver& resolver);
    ~CommandLineSignInForm() override;

    void Dispose() override;

private:
    void OnAuthStateChanged(const Game::Auth::GameAuthStateChangeEventArgs& args);
    Platform::Async::Task<void> SignInAsync(Platform::Async::CancellationToken cancellation);
    // Ends a headless run with the line; a windowed run only logs it as an error.
    void GiveUp(const std::string& line) const;

    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _authServices;
    Game::Auth::AuthenticationConfig _settings;
    Platform::Bus::SubscriptionBag _subscriptions;
    Platform::Async::CancellationTokenSource _lifetime;
    bool _headless = false;
    bool _attempted = false;
    bool _signingIn = false;
};

}  // namespace App
