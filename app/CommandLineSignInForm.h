#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "contracts/Auth/GameAuthStateChangeEventArgs.h"
#include "contracts/Auth/IAuthenticationServiceCollection.h"

namespace Runtime::App {

// The sign-in screen of a player that has no form (headless, or windowed until the account
// screens come): when it finds itself signed out, it signs in once with "-userName" and the
// password ("-password", "-passwordFile" or KORVO_SERVER_PASSWORD, as the server takes it)
// through the main service, as a player would on the form, so the profile remembers the
// account. A failed sign-in is not tried again (a repeated wrong password would lock the
// account); a later sign-out after a success signs in again.
class CommandLineSignInForm final : public Platform::Di::IDisposable {
public:
    explicit CommandLineSignInForm(Platform::Di::IObjectResolver& resolver);
    ~CommandLineSignInForm() override;

    void Dispose() override;

private:
    void OnAuthStateChanged(const Runtime::Auth::GameAuthStateChangeEventArgs& args);
    Platform::Async::Task<void> SignInAsync(Platform::Async::CancellationToken cancellation);

    std::shared_ptr<Runtime::Auth::IAuthenticationServiceCollection> _authServices;
    Platform::Bus::SubscriptionBag _subscriptions;
    Platform::Async::CancellationTokenSource _lifetime;
    bool _attempted = false;
    bool _signingIn = false;
};

}  // namespace Runtime::App
