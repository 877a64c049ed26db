/*
 * Gives a test control over when a session refresh finishes, while sign-in and the other calls
 * complete without waiting. Signing in puts a "first" session on the user. A refresh notes its
 * cancellation token, waits on a completion source shared by all refreshes, and puts a "late"
 * session on the user once Release has been called. Both sessions are built by the same helper
 * from the injected clock, so their times follow the test's own time.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/auth/Cognito/ICognitoApiService.h"
#include "game/auth/Cognito/ISessionClock.h"

namespace Game::Auth::Testing {

// A user pool whose refresh answers only when the test releases it, and then answers
// with a new session whatever happened meanwhile: a late answer. Everything else answers
// at once.
class HeldCognitoApi final : public ICognitoApiService {
public:
    explicit HeldCognitoApi(std::shared_ptr<ISessionClock> clock) : _clock(std::move(clock)) {}

    Platform::Async::Task<void> ChangePasswordAsync(std::shared_ptr<CognitoUser>, std::string, std::string,
                                                    Platform::Async::CancellationToken) override {
        co_return;
    }
    Platform::Async::Task<void> ForgotPasswordAsync(std::shared_ptr<CognitoUser>,
                                                    Platform::Async::CancellationToken) override {
        co_return;
    }
    Platform::Async::Task<GetUserResponse> GetUserAsync(std::shared_ptr<CognitoUser> user,
                                                        Platform::Async::CancellationToken) override {
        GetUserResponse response;
        response.Username = user->UserName();
        response.UserAttributes = std::vector<AttributeType>{{"email", user->UserName()}};
        co_return response;
    }
    Platform::Async::Task<void> InitiateUserSrpAuthAsync(std::shared_ptr<CognitoUser> user, InitiateSrpAuthRequest,
                                                         Platform::Async::CancellationToken) override {
        user->SetSessionTokens(NewSession("first"));
        co_return;
    }
    Platform::Async::Task<void> InitiateRefreshTokenAuthAsync(std::shared_ptr<CognitoUser> user,
                                                              Platform::Async::CancellationToken token) override {
        // Noted before the wait, so a test can look at the token, and whether it was cancelled,
        // while the refresh is still held.
        RefreshTokens.push_back(token);
        Platform::Async::Task<void> held = _hold.GetTask();
        // The wait does not take the token: cancelling it does not end the hold here.
        co_await held;
        user->SetSessionTokens(NewSession("late"));
    }

    // The source is never replaced, so one release covers the refreshes already held and those
    // started later.
    void Release() { _hold.TrySetResult(); }

    std::vector<Platform::Async::CancellationToken> RefreshTokens;

private:
    UserSessionTokens NewSession(const std::string& name) const {
        UserSessionTokens session;
        session.IdToken = "id-" + name;
        session.AccessToken = "access-" + name;
        session.RefreshToken = "refresh";
        // Read when the answer is made: a held session's hour starts at its release, not at its
        // request.
        session.IssuedTime = _clock->UtcNow();
        session.ExpirationTime = session.IssuedTime + std::chrono::seconds(3600);
        return session;
    }

    std::shared_ptr<ISessionClock> _clock;
    Platform::Async::TaskCompletionSource<void> _hold;
};

}  // namespace Game::Auth::Testing
