#pragma once

#include <memory>
#include <optional>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/IAuthenticationStore.h"
#include "game/auth/api/SignUpEventArgs.h"

namespace Game::Account {

// Signs the new student in right after a successful sign-up, so that signing up leads
// straight into the game. Failed sign-ups and profile completions are left alone. One
// automatic sign-in at a time: a new sign-up cancels the one still running. Its outcome
// reaches the screens through the overall sign-in state, so nothing waits for it here.
class SignUpAutoLoginHandler final : public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    explicit SignUpAutoLoginHandler(Platform::Di::IObjectResolver& resolver);
    ~SignUpAutoLoginHandler() override;
    SignUpAutoLoginHandler(const SignUpAutoLoginHandler&) = delete;
    SignUpAutoLoginHandler& operator=(const SignUpAutoLoginHandler&) = delete;

    // Nothing to do: it listens from its construction on.
    void Initialize() override {}
    void Dispose() override;

private:
    void OnSignUp(const Game::Auth::SignUpEventArgs& args);

    std::shared_ptr<Game::Auth::IAuthenticationStore> _authStore;
    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> _authServices;
    Platform::Bus::Subscription _subscription;
    std::optional<Platform::Async::CancellationTokenSource> _autoLoginCts;
};

}  // namespace Game::Account
