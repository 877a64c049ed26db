#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/testing/FakeAuthUser.h"

namespace Game::Auth::Testing {

// A sign-in service whose session is what the test sets: its flags, the ID token it hands
// out and its user, which a test may change at any time. It signs in only when told to
// (by the test or FakeAuthCollection); its own sign-in calls answer with an error. Where
// the shared base's events, history and dependants are under test, ScriptedAuthService
// runs them instead.
class FakeAuthService final : public IAuthenticationService {
public:
    explicit FakeAuthService(std::string serviceId = "Cognito") : _serviceId(std::move(serviceId)) {}

    // The user "user-1" of student "student-1", which a game load finds when it asks.
    static std::shared_ptr<FakeAuthUser> DefaultUser() {
        auto user = std::make_shared<FakeAuthUser>("student-1");
        user->UserId = "user-1";
        return user;
    }

    bool SignedIn = false;
    bool Authorized = false;
    bool Expired = false;
    // The ID token it hands out, signed in or not; none unless the test gives one.
    std::optional<std::string> Token;
    // Null for a service without a user.
    std::shared_ptr<FakeAuthUser> User = DefaultUser();
    int UserRefreshes = 0;
    // Each sign-in by e-mail and password asked for, with the token it was given; each is
    // answered with an error, as the fake signs in only when told to.
    struct PasswordLogin {
        std::string Email;
        std::string Password;
        Platform::Async::CancellationToken Cancellation;
    };
    std::vector<PasswordLogin> PasswordLogins;
    // Each federated sign-in and reset request asked for, in order.
    std::vector<FederatedProvider> FederatedSignIns;
    std::vector<std::string> ResetRequests;
    // The answers a test scripts for the form's calls; unset, a call answers with the
    // fake's error.
    std::function<Platform::Async::Task<Base::Results::APIResponse<>>(const PasswordLogin&)> LoginAnswer;
    std::function<Platform::Async::Task<FederatedSignInResult>(FederatedProvider, Platform::Async::CancellationToken)>
        FederatedAnswer;
    std::function<Platform::Async::Task<Base::Results::APIResponse<>>(const std::string&,
                                                                      Platform::Async::CancellationToken)>
        ResetAnswer;

    std::string ServiceId() const override { return _serviceId; }
    bool IsSignedIn() const override { return SignedIn; }
    bool IsAuthorized() const override { return Authorized; }
    bool IsExpired() const override { return Expired; }
    std::optional<std::string> IdToken() const override { return Token; }
    bool UseInAuthForms() const override { return true; }
    bool UseInGraphQL() const override { return true; }
    std::shared_ptr<IAuthUser> CurrentUser() const override { return User; }
    // Ends the session and drops the token.
    void SignOut(bool) override {
        SignedIn = false;
        Authorized = false;
        Expired = false;
        Token.reset();
    }

    Platform::Async::Task<Base::Results::APIResponse<>> AutoLoginAsync(Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> LoginUsingDependencyTokenAsync(
        FederatedProvider, std::string, Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> LoginWithEmailPasswordAsync(
        std::string email, std::string password, Platform::Async::CancellationToken cancellation) override {
        PasswordLogins.push_back({std::move(email), std::move(password), cancellation});
        return LoginAnswer ? LoginAnswer(PasswordLogins.back()) : Unused();
    }
    // Each new password asked for; answered with PasswordUpdateAnswer when the test gives
    // one, else with an error.
    std::vector<std::string> PasswordUpdates;
    std::optional<Base::Results::APIResponse<>> PasswordUpdateAnswer;
    Platform::Async::Task<Base::Results::APIResponse<>> UpdatePasswordAsync(
        std::string newPassword, Platform::Async::CancellationToken) override {
        PasswordUpdates.push_back(std::move(newPassword));
        if (PasswordUpdateAnswer) return Platform::Async::FromResult(*PasswordUpdateAnswer);
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> RequestResetPasswordAsync(
        std::string email, Platform::Async::CancellationToken cancellation) override {
        ResetRequests.push_back(email);
        return ResetAnswer ? ResetAnswer(email, cancellation) : Unused();
    }
    std::vector<std::string> DependsOn() const override { return {}; }
    void SetSourceCollection(IAuthenticationServiceCollection*) override {}
    Platform::Async::Task<FederatedSignInResult> FederatedSignInAsync(
        FederatedProvider provider, Platform::Async::CancellationToken cancellation) override {
        FederatedSignIns.push_back(provider);
        if (FederatedAnswer) return FederatedAnswer(provider, cancellation);
        return Platform::Async::FromResult(FederatedSignInResult{false, std::string("not offered by the fake")});
    }
    Platform::Async::Task<void> RefreshUserAsync(Platform::Async::CancellationToken) override {
        ++UserRefreshes;
        return Platform::Async::CompletedTask();
    }
    void Dispose() override {}

private:
    static Platform::Async::Task<Base::Results::APIResponse<>> Unused() {
        return Platform::Async::FromResult(Base::Results::APIResponse<>::FromError("not offered by the fake"));
    }

    std::string _serviceId;
};

}  // namespace Game::Auth::Testing
