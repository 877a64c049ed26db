#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/startup/api/testing/GameLoadFakes.h"

namespace Runtime::StudentData::Testing {

// The signed-in Cognito service of a game-load test: its user names the fixture student
// and it hands out an ID token the stand-in signed, which authorises GraphQL.
class TokenAuthService final : public Runtime::Auth::IAuthenticationService {
public:
    std::optional<std::string> Token;
    bool SignedIn = false;
    std::shared_ptr<Runtime::GameLoad::Testing::FakeAuthUser> User =
        std::make_shared<Runtime::GameLoad::Testing::FakeAuthUser>();

    std::string ServiceId() const override { return "Cognito"; }
    bool IsSignedIn() const override { return SignedIn; }
    bool IsAuthorized() const override { return SignedIn; }
    bool IsExpired() const override { return false; }
    std::optional<std::string> IdToken() const override { return SignedIn ? Token : std::nullopt; }
    bool UseInAuthForms() const override { return true; }
    bool UseInGraphQL() const override { return true; }
    std::shared_ptr<Runtime::Auth::IAuthUser> CurrentUser() const override { return User; }
    void SignOut(bool) override { SignedIn = false; }

    Platform::Async::Task<Runtime::Backend::APIResponse<>> AutoLoginAsync(Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Runtime::Backend::APIResponse<>> LoginUsingDependencyTokenAsync(
        Runtime::Auth::FederatedProvider, std::string, Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Runtime::Backend::APIResponse<>> LoginWithEmailPasswordAsync(
        std::string, std::string, Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Runtime::Backend::APIResponse<>> UpdatePasswordAsync(std::string,
                                                                               Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Runtime::Backend::APIResponse<>> RequestResetPasswordAsync(
        std::string, Platform::Async::CancellationToken) override {
        return Unused();
    }
    std::vector<std::string> DependsOn() const override { return {}; }
    void SetSourceCollection(Runtime::Auth::IAuthenticationServiceCollection*) override {}
    Platform::Async::Task<Runtime::Auth::FederatedSignInResult> FederatedSignInAsync(
        Runtime::Auth::FederatedProvider, Platform::Async::CancellationToken) override {
        return Platform::Async::FromResult(Runtime::Auth::FederatedSignInResult{false, std::string("not used here")});
    }
    Platform::Async::Task<void> RefreshUserAsync(Platform::Async::CancellationToken) override {
        return Platform::Async::CompletedTask();
    }
    void Dispose() override {}

private:
    static Platform::Async::Task<Runtime::Backend::APIResponse<>> Unused() {
        return Platform::Async::FromResult(Runtime::Backend::APIResponse<>::FromError("not used by the game load"));
    }
};

}  // namespace Runtime::StudentData::Testing
