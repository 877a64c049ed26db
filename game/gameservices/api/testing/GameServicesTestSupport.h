#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Services/Testing/StandinIdTokens.h"
#include "Platform/Services/Testing/TempFolder.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/BaseAuthenticationService.h"

namespace Game::GameServices::Testing {

using Platform::Services::Testing::ClientId;
using Platform::Services::Testing::MintIdToken;
using Platform::Services::Testing::NowSeconds;
using Platform::Services::Testing::Standin;
using Platform::Services::Testing::TempFolder;
using Platform::Services::Testing::WriteFile;

class FakeCognitoUser final : public Game::Auth::IAuthUser {
public:
    Game::Auth::FederatedProvider Provider() const override { return UserProvider; }
    bool TryGetUserId(std::optional<std::string>& value) const override { return Give(std::nullopt, value); }
    bool TryGetStudentId(std::optional<std::string>& value) const override { return Give(StudentId, value); }
    bool TryGetUserPreferredName(std::optional<std::string>& value) const override { return Give(PreferredName, value); }
    bool TryGetUserEmail(std::optional<std::string>& value) const override { return Give(std::nullopt, value); }
    bool TryGetUserAttribute(std::string_view, std::optional<std::string>& value) const override {
        return Give(std::nullopt, value);
    }
    bool IsAdmin() const override { return false; }
    bool TryGetPlayerId(std::optional<std::string>& value) const override { return Give(std::nullopt, value); }

    Game::Auth::FederatedProvider UserProvider = Game::Auth::FederatedProvider::None;
    std::optional<std::string> StudentId = "student-ada";
    std::optional<std::string> PreferredName = "Ada";

private:
    static bool Give(const std::optional<std::string>& own, std::optional<std::string>& value) {
        value = own;
        return own.has_value();
    }
};

// The main sign-in service as the contract has it ("Cognito", used by the forms and
// GraphQL), on the real base: its password sign-in "succeeds" with the ID token and the
// user the test set, then the base signs its dependants in with that token.
class FakeCognitoService final : public Game::Auth::BaseAuthenticationService<FakeCognitoUser> {
public:
    using BaseAuthenticationService<FakeCognitoUser>::BaseAuthenticationService;

    std::string ServiceId() const override { return "Cognito"; }
    bool IsSignedIn() const override { return _signedIn; }
    bool IsAuthorized() const override { return _signedIn; }
    bool IsExpired() const override { return false; }
    std::optional<std::string> IdToken() const override {
        return _signedIn ? std::optional<std::string>(NextIdToken) : std::nullopt;
    }
    bool UseInAuthForms() const override { return true; }
    bool UseInGraphQL() const override { return true; }
    Platform::Async::Task<Response> LoginUsingDependencyTokenAsync(Game::Auth::FederatedProvider, std::string,
                                                                   Platform::Async::CancellationToken) override {
        co_return Response::FromError("Cognito depends on nothing");
    }
    Platform::Async::Task<Response> UpdatePasswordAsync(std::string, Platform::Async::CancellationToken) override {
        co_return Response::FromError("not scripted");
    }
    Platform::Async::Task<Response> RequestResetPasswordAsync(std::string, Platform::Async::CancellationToken) override {
        co_return Response::FromError("not scripted");
    }
    std::vector<std::string> DependsOn() const override { return {}; }
    Platform::Async::Task<Game::Auth::FederatedSignInResult> FederatedSignInAsync(
        Game::Auth::FederatedProvider, Platform::Async::CancellationToken) override {
        co_return Game::Auth::FederatedSignInResult{};
    }
    Platform::Async::Task<void> RefreshUserAsync(Platform::Async::CancellationToken) override { co_return; }

    // What the next sign-in hands on.
    std::string NextIdToken;
    std::shared_ptr<FakeCognitoUser> NextUser = std::make_shared<FakeCognitoUser>();

protected:
    void SignOutInternal() override {
        if (!_signedIn) return;
        _signedIn = false;
        SetCurrentUser(nullptr);
        NotifyServiceAuthEvent(Game::Auth::AuthServiceSignedOutEventArgs(this));
    }
    Platform::Async::Task<Response> AutoLoginInternalAsync(Platform::Async::CancellationToken) override {
        SignInNow();
        co_return Response::FromSuccess();
    }
    Platform::Async::Task<Response> LoginWithEmailPasswordInternalAsync(std::string, std::string,
                                                                        Platform::Async::CancellationToken) override {
        SignInNow();
        co_return Response::FromSuccess();
    }

private:
    void SignInNow() {
        SetCurrentAuthUser(NextUser);
        _signedIn = true;
        NotifyServiceAuthEvent(Game::Auth::AuthServiceSignedInEventArgs(this));
    }

    bool _signedIn = false;
};

}  // namespace Game::GameServices::Testing
