/*
 * Stands in for the sign-in side when GraphQL code is tested, with no provider or network behind
 * it. The public token and user fields of the service are the only state that matters: a test
 * writes them, and the overrides read them afresh on each call, so a change shows at the next
 * question. The collection wraps one such service and gives it out under each lookup. Calls
 * outside this path complete at once, with a failure, an empty answer or no effect, so awaiting
 * code never hangs.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/auth/api/IAuthUser.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"

namespace Game::PlatformData::Testing {

// A signed-in user known by its student id only.
class FakeStudentUser final : public Auth::IAuthUser {
public:
    // The id is fixed for the object's life; to change student, a test puts another user object in
    // the service.
    explicit FakeStudentUser(std::string studentId) : _studentId(std::move(studentId)) {}
    Auth::FederatedProvider Provider() const override { return {}; }
    bool TryGetUserId(std::optional<std::string>& value) const override { return None(value); }
    // The one lookup that succeeds. It returns true even for an empty id, since the text is not
    // checked.
    bool TryGetStudentId(std::optional<std::string>& value) const override {
        value = _studentId;
        return true;
    }
    bool TryGetUserPreferredName(std::optional<std::string>& value) const override { return None(value); }
    bool TryGetUserEmail(std::optional<std::string>& value) const override { return None(value); }
    bool TryGetUserAttribute(std::string_view, std::optional<std::string>& value) const override { return None(value); }
    bool IsAdmin() const override { return false; }
    bool TryGetPlayerId(std::optional<std::string>& value) const override { return None(value); }

private:
    // Clears the out value before reporting failure, so a caller that reuses one variable for
    // several lookups cannot keep an earlier answer.
    static bool None(std::optional<std::string>& value) {
        value.reset();
        return false;
    }
    std::string _studentId;
};

// A sign-in service that only hands out an ID token (and a user, when the test gives
// one), which the test may change at any time; the rest of the contract answers as a
// signed-out service would.
class FakeGraphQlAuthService final : public Auth::IAuthenticationService {
public:
    // Drives IdToken, IsSignedIn and IsAuthorized together: a value makes both flags true, even an
    // empty text, and none makes both false.
    std::optional<std::string> Token;
    // Independent of Token: a test can have a token without a user, or a user left over after
    // sign-out.
    std::shared_ptr<Auth::IAuthUser> User;
    // Counts the calls to RefreshUserAsync, which changes neither User nor Token.
    int UserRefreshes = 0;

    std::optional<std::string> IdToken() const override { return Token; }
    bool UseInGraphQL() const override { return true; }

    std::string ServiceId() const override { return "Fake"; }
    bool IsSignedIn() const override { return Token.has_value(); }
    bool IsAuthorized() const override { return Token.has_value(); }
    // Constant, so a test shows a renewed or lost token by changing Token, not through expiry.
    bool IsExpired() const override { return false; }
    bool UseInAuthForms() const override { return false; }
    std::shared_ptr<Auth::IAuthUser> CurrentUser() const override { return User; }
    // Drops the token only; User stays set until the test clears it.
    void SignOut(bool) override { Token.reset(); }
    Platform::Async::Task<Base::Results::APIResponse<>> AutoLoginAsync(Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> LoginUsingDependencyTokenAsync(Auth::FederatedProvider, std::string,
                                                                        Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> LoginWithEmailPasswordAsync(std::string, std::string,
                                                                     Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> UpdatePasswordAsync(std::string, Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> RequestResetPasswordAsync(std::string,
                                                                   Platform::Async::CancellationToken) override {
        return Unused();
    }
    std::vector<std::string> DependsOn() const override { return {}; }
    void SetSourceCollection(Auth::IAuthenticationServiceCollection*) override {}
    Platform::Async::Task<Auth::FederatedSignInResult> FederatedSignInAsync(
        Auth::FederatedProvider, Platform::Async::CancellationToken) override {
        return Platform::Async::FromResult(Auth::FederatedSignInResult{false, "not available"});
    }
    Platform::Async::Task<void> RefreshUserAsync(Platform::Async::CancellationToken) override {
        ++UserRefreshes;
        return Platform::Async::CompletedTask();
    }
    void Dispose() override {}

private:
    // Gives a finished task with a failed response instead of throwing, so the code under test
    // goes through its ordinary error path.
    static Platform::Async::Task<Base::Results::APIResponse<>> Unused() {
        return Platform::Async::FromResult(Base::Results::APIResponse<>::FromError("not available"));
    }
};

// A collection whose GraphQL sign-in service is the one given.
class FakeGraphQlAuthCollection final : public Auth::IAuthenticationServiceCollection {
public:
    explicit FakeGraphQlAuthCollection(std::shared_ptr<Auth::IAuthenticationService> graphQlService)
        : _graphQlService(std::move(graphQlService)) {}

    std::shared_ptr<Auth::IAuthenticationService> GetGraphQLAuthService() const override { return _graphQlService; }

    // The requested name is ignored, so each name finds the same service. The result is false only
    // when the collection was built with a null service.
    bool TryGetService(std::string_view, std::shared_ptr<Auth::IAuthenticationService>& service) const override {
        service = _graphQlService;
        return service != nullptr;
    }
    bool TryGetPlayerId(std::optional<std::string>& playerId) const override {
        playerId.reset();
        return false;
    }
    std::vector<std::shared_ptr<Auth::IAuthenticationService>> GetServiceDependencies(std::string_view) const override {
        return {};
    }
    Platform::Async::Task<void> StartAsync(Platform::Async::CancellationToken) override {
        return Platform::Async::CompletedTask();
    }
    // Does not reach the wrapped service: its token survives a sign-out made through the
    // collection.
    void SignOut(bool) override {}
    // The main service and the GraphQL one are the same object, so a change to its token is seen
    // through both.
    std::shared_ptr<Auth::IAuthenticationService> GetMainAuthService() const override { return _graphQlService; }
    void Dispose() override {}

private:
    std::shared_ptr<Auth::IAuthenticationService> _graphQlService;
};

}  // namespace Game::PlatformData::Testing
