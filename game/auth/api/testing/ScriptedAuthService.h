#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/BaseAuthenticationService.h"
#include "game/auth/api/Cognito/CognitoApiException.h"
#include "game/auth/api/testing/FakeAuthUser.h"

namespace Game::Auth::Testing {

// How the service's own sign-in step (automatic, by password or by a dependency token) ends.
enum class Outcome {
    Succeed,        // signed in: authorised, signed-in event
    FailResponse,   // a failed response, no event (like attributes that cannot be read)
    Throw,          // raises std::runtime_error("backend down")
    Cancel,         // the cancelled response
    WaitForToken,   // waits on the frame loop until the token is cancelled, then raises
    FailWithEvent,  // a failed response after its own sign-in-failed event (the game-services way)
    Unreachable,    // raises the user pool's transport failure (no answer came)
    Refuse,         // raises the user pool's refusal of the password (NotAuthorizedException)
};

// A sign-in service on the real base with scripted outcomes, for the tests of what the
// base does around a service's own step (events, history, dependants) and of the services
// that sign in with its token: "Cognito" (used by the forms and GraphQL, depends on
// nothing) or a dependant of it. A success signs User in, with the ID token NextIdToken.
// Where the base is not under test, FakeAuthService serves.
class ScriptedAuthService final : public BaseAuthenticationService<FakeAuthUser> {
public:
    explicit ScriptedAuthService(Platform::Di::IObjectResolver& resolver, std::string id = "Cognito",
                                 std::vector<std::string> dependsOn = {})
        : BaseAuthenticationService<FakeAuthUser>(resolver),
          NextIdToken("id-token-of-" + id),
          _id(std::move(id)),
          _dependsOn(std::move(dependsOn)) {}

    std::string ServiceId() const override { return _id; }
    bool IsSignedIn() const override { return _signedIn; }
    bool IsAuthorized() const override { return _signedIn && !_expired; }
    bool IsExpired() const override { return _expired; }
    std::optional<std::string> IdToken() const override {
        return _signedIn ? std::optional<std::string>(NextIdToken) : std::nullopt;
    }
    bool UseInAuthForms() const override { return _dependsOn.empty(); }
    bool UseInGraphQL() const override { return _dependsOn.empty(); }
    void Expire() override {
        _expired = true;
        NotifyServiceAuthEvent(AuthServiceExpiredEventArgs(this));
        BaseAuthenticationService<FakeAuthUser>::Expire();
    }

    Platform::Async::Task<Response> LoginUsingDependencyTokenAsync(
        FederatedProvider provider, std::string dependencyToken,
        Platform::Async::CancellationToken cancellationToken) override {
        ReceivedTokens.push_back(dependencyToken);
        Platform::Async::Task<Response> own = Run(provider, cancellationToken);
        co_return co_await own;
    }
    Platform::Async::Task<Response> UpdatePasswordAsync(std::string, Platform::Async::CancellationToken) override {
        co_return Response::FromError("not scripted");
    }
    Platform::Async::Task<Response> RequestResetPasswordAsync(std::string,
                                                              Platform::Async::CancellationToken) override {
        co_return Response::FromError("not scripted");
    }
    std::vector<std::string> DependsOn() const override { return _dependsOn; }
    Platform::Async::Task<FederatedSignInResult> FederatedSignInAsync(FederatedProvider,
                                                                      Platform::Async::CancellationToken) override {
        co_return FederatedSignInResult{};
    }
    Platform::Async::Task<void> RefreshUserAsync(Platform::Async::CancellationToken) override { co_return; }

    // The outcomes of the next own steps, in order; the last one repeats.
    std::vector<Outcome> Outcomes{Outcome::Succeed};
    int Attempts = 0;
    std::vector<std::string> ReceivedTokens;
    // The token handed out while signed in; "id-token-of-" and the id unless the test sets one.
    std::string NextIdToken;
    // The user a success signs in: this very object, so a change shows at once. A
    // dependency sign-in gives it the provider it was called with.
    std::shared_ptr<FakeAuthUser> User = std::make_shared<FakeAuthUser>();

    using BaseAuthenticationService<FakeAuthUser>::GetProviderConfig;

protected:
    void SignOutInternal() override {
        if (!_signedIn) return;
        _signedIn = false;
        _expired = false;
        SetCurrentUser(nullptr);
        NotifyServiceAuthEvent(AuthServiceSignedOutEventArgs(this));
    }
    Platform::Async::Task<Response> AutoLoginInternalAsync(
        Platform::Async::CancellationToken cancellationToken) override {
        // A dependant already signed in with the main service's token has nothing to do.
        if (IsAuthorized()) co_return Response::FromSuccess();
        Platform::Async::Task<Response> own = Run(FederatedProvider::None, cancellationToken);
        co_return co_await own;
    }
    Platform::Async::Task<Response> LoginWithEmailPasswordInternalAsync(
        std::string, std::string, Platform::Async::CancellationToken cancellationToken) override {
        Platform::Async::Task<Response> own = Run(FederatedProvider::None, cancellationToken);
        co_return co_await own;
    }

private:
    Outcome Next() {
        const std::size_t at = std::min(static_cast<std::size_t>(Attempts), Outcomes.size() - 1);
        ++Attempts;
        return Outcomes[at];
    }

    Platform::Async::Task<Response> Run(FederatedProvider provider,
                                        Platform::Async::CancellationToken cancellationToken) {
        switch (Next()) {
            case Outcome::Succeed: {
                if (provider != FederatedProvider::None) User->UserProvider = provider;
                SetCurrentAuthUser(User);
                _signedIn = true;
                _expired = false;
                NotifyServiceAuthEvent(AuthServiceSignedInEventArgs(this));
                co_return Response::FromSuccess();
            }
            case Outcome::FailResponse:
                co_return Response::FromError("The user's attributes cannot be read.");
            case Outcome::Throw:
                throw std::runtime_error("backend down");
            case Outcome::Cancel:
                co_return Response::FromCancelled();
            case Outcome::Unreachable:
                throw CognitoApiException("Couldn't connect to server", "", 0);
            case Outcome::Refuse:
                throw CognitoApiException("Incorrect username or password.", "NotAuthorizedException", 400);
            case Outcome::WaitForToken: {
                auto wait = Platform::Async::WaitUntil([] { return false; }, Platform::Async::PlayerLoopTiming::Update,
                                                       cancellationToken);
                co_await wait;
                co_return Response::FromError("the wait ended without a cancellation");
            }
            case Outcome::FailWithEvent: {
                const Response failed = Response::FromError("The game services refused the token.");
                NotifyServiceAuthEvent(AuthServiceSignInFailedEventArgs(this, failed.Exception()));
                co_return failed;
            }
        }
        co_return Response::FromError("no outcome");
    }

    std::string _id;
    std::vector<std::string> _dependsOn;
    bool _signedIn = false;
    bool _expired = false;
};

}  // namespace Game::Auth::Testing
