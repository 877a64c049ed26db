/*
 * Answers as a sign-in service from three public fields that a test fills in: the token, the
 * signed-in flag and the user. The flag alone decides whether the service counts as signed in and
 * authorised and whether it gives out the token. The login and password methods don't touch the
 * flag; they return an error result, so only code that sets SignedIn directly can sign the user
 * in.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/startup/api/testing/GameLoadFakes.h"

namespace Game::PlatformData::Testing {

// The signed-in Cognito service of a game-load test: its user names the fixture student
// and it hands out an ID token the stand-in signed, which authorises GraphQL.
class TokenAuthService final : public Game::Auth::IAuthenticationService {
public:
    // May be set before sign-in; IdToken holds it back until SignedIn is true.
    std::optional<std::string> Token;
    bool SignedIn = false;
    std::shared_ptr<Game::Startup::Testing::FakeAuthUser> User =
        std::make_shared<Game::Startup::Testing::FakeAuthUser>();

    std::string ServiceId() const override { return "Cognito"; }
    bool IsSignedIn() const override { return SignedIn; }
    bool IsAuthorized() const override { return SignedIn; }
    // The token is never reported as expired, whatever lifetime it was signed with.
    bool IsExpired() const override { return false; }
    // With Token set and SignedIn false this is nullopt; once the flag turns true, the same call
    // returns the token.
    std::optional<std::string> IdToken() const override { return SignedIn ? Token : std::nullopt; }
    bool UseInAuthForms() const override { return true; }
    bool UseInGraphQL() const override { return true; }
    // Returned whether or not the service is signed in, and never null unless a test replaces User
    // with null.
    std::shared_ptr<Game::Auth::IAuthUser> CurrentUser() const override { return User; }
    // Token and User are kept, so setting SignedIn again brings back the same identity.
    void SignOut(bool) override { SignedIn = false; }

    Platform::Async::Task<Base::Results::APIResponse<>> AutoLoginAsync(Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> LoginUsingDependencyTokenAsync(
        Game::Auth::FederatedProvider, std::string, Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> LoginWithEmailPasswordAsync(
        std::string, std::string, Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> UpdatePasswordAsync(std::string,
                                                                               Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> RequestResetPasswordAsync(
        std::string, Platform::Async::CancellationToken) override {
        return Unused();
    }
    std::vector<std::string> DependsOn() const override { return {}; }
    void SetSourceCollection(Game::Auth::IAuthenticationServiceCollection*) override {}
    Platform::Async::Task<Game::Auth::FederatedSignInResult> FederatedSignInAsync(
        Game::Auth::FederatedProvider, Platform::Async::CancellationToken) override {
        // Reports failure through the result itself, as this method returns a different type from
        // the other sign-in methods.
        return Platform::Async::FromResult(Game::Auth::FederatedSignInResult{false, std::string("not used here")});
    }
    Platform::Async::Task<void> RefreshUserAsync(Platform::Async::CancellationToken) override {
        return Platform::Async::CompletedTask();
    }
    void Dispose() override {}

private:
    // The shared answer of the login and password methods: an already completed task with an error
    // result, so a caller that reaches one sees a failed response and neither waits nor gets an
    // exception.
    static Platform::Async::Task<Base::Results::APIResponse<>> Unused() {
        return Platform::Async::FromResult(Base::Results::APIResponse<>::FromError("not used by the game load"));
    }
};

}  // namespace Game::PlatformData::Testing
