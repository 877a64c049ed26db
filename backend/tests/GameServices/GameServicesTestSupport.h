#pragma once

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/Auth/BaseAuthenticationService.h"
#include "contracts/Auth/AuthServiceSignedInEventArgs.h"
#include "contracts/Auth/AuthServiceSignedOutEventArgs.h"
#include "tools/standin/src/StandinServer.h"
#include "tools/standin/src/SigningKey.h"

namespace Runtime::GameServices::Testing {

// The audience MintIdToken puts in a token unless the test replaces that claim.
inline constexpr const char* ClientId = "korvo-local-client";

// Owns a uniquely named directory and deletes it with its contents at the end of its life. Copying
// is barred because two owners would delete the same folder.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvo-gameservices-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's writable
        // buffer; afterwards the pattern is the real path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempFolder() {
        // Collects the error instead of throwing, since an exception leaving a destructor would
        // end the process.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Creates missing parent folders first, because ofstream creates only the file itself; existing
// content is replaced.
inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

// The stand-in on 127.0.0.1 for the whole binary; its key signs the Cognito tokens.
inline Tools::Standin::StandinServer& Standin() {
    // Built on first use, once even if threads race for it, and never deleted, so its destructor
    // cannot run at exit while other static objects still use it.
    static Tools::Standin::StandinServer* server = [] {
        auto* made = new Tools::Standin::StandinServer({KORVO_STANDIN_FIXTURES, 0});
        made->Start();
        return made;
    }();
    return *server;
}

// Whole seconds since the Unix epoch, the unit of a token's iat and exp claims.
inline std::int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// A Cognito ID token of the subject, any claim replaced (null removes it).
inline std::string MintIdToken(const std::string& subject, const nlohmann::json& changes = nlohmann::json::object()) {
    nlohmann::json claims = {{"sub", subject},    {"aud", ClientId},     {"iss", Standin().Issuer()},
                             {"token_use", "id"}, {"iat", NowSeconds()}, {"exp", NowSeconds() + 3600}};
    // Changes are applied before signing, so the signature covers them: an exp set to NowSeconds()
    // - 10 gives an expired token whose signature still matches.
    for (const auto& [name, value] : changes.items()) {
        if (value.is_null()) claims.erase(name);
        else claims[name] = value;
    }
    return Standin().Key().Sign(claims);
}

// A user whose provider, student id and preferred name a test can change, while the user id,
// email, player id and named attributes are always absent.
class FakeCognitoUser final : public Runtime::Auth::IAuthUser {
public:
    Runtime::Auth::FederatedProvider Provider() const override { return UserProvider; }
    bool TryGetUserId(std::optional<std::string>& value) const override { return Give(std::nullopt, value); }
    bool TryGetStudentId(std::optional<std::string>& value) const override { return Give(StudentId, value); }
    bool TryGetUserPreferredName(std::optional<std::string>& value) const override { return Give(PreferredName, value); }
    bool TryGetUserEmail(std::optional<std::string>& value) const override { return Give(std::nullopt, value); }
    bool TryGetUserAttribute(std::string_view, std::optional<std::string>& value) const override {
        return Give(std::nullopt, value);
    }
    bool IsAdmin() const override { return false; }
    bool TryGetPlayerId(std::optional<std::string>& value) const override { return Give(std::nullopt, value); }

    Runtime::Auth::FederatedProvider UserProvider = Runtime::Auth::FederatedProvider::None;
    // Set to nullopt to play a user without a student id; TryGetStudentId then returns false.
    std::optional<std::string> StudentId = "student-ada";
    std::optional<std::string> PreferredName = "Ada";

private:
    // Returns whether there is a value and assigns in both cases, so an absent one also clears
    // whatever the caller's variable held.
    static bool Give(const std::optional<std::string>& own, std::optional<std::string>& value) {
        value = own;
        return own.has_value();
    }
};

// The main sign-in service as the contract has it ("Cognito", used by the forms and
// GraphQL), on the real base: its password sign-in "succeeds" with the ID token and the
// user the test set, then the base signs its dependants in with that token.
class FakeCognitoService final : public Runtime::Auth::BaseAuthenticationService<FakeCognitoUser> {
public:
    using BaseAuthenticationService<FakeCognitoUser>::BaseAuthenticationService;

    std::string ServiceId() const override { return "Cognito"; }
    bool IsSignedIn() const override { return _signedIn; }
    bool IsAuthorized() const override { return _signedIn; }
    bool IsExpired() const override { return false; }
    // Gives a token only while signed in. It reads NextIdToken at the time of the call, so
    // changing that field during a session changes the session's token as well.
    std::optional<std::string> IdToken() const override {
        return _signedIn ? std::optional<std::string>(NextIdToken) : std::nullopt;
    }
    bool UseInAuthForms() const override { return true; }
    bool UseInGraphQL() const override { return true; }
    Platform::Async::Task<Response> LoginUsingDependencyTokenAsync(Runtime::Auth::FederatedProvider, std::string,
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
    Platform::Async::Task<Runtime::Auth::FederatedSignInResult> FederatedSignInAsync(
        Runtime::Auth::FederatedProvider, Platform::Async::CancellationToken) override {
        co_return Runtime::Auth::FederatedSignInResult{};
    }
    Platform::Async::Task<void> RefreshUserAsync(Platform::Async::CancellationToken) override { co_return; }

    // What the next sign-in hands on.
    std::string NextIdToken;
    // Every sign-in hands over this same object until the test puts another in its place.
    std::shared_ptr<FakeCognitoUser> NextUser = std::make_shared<FakeCognitoUser>();

protected:
    void SignOutInternal() override {
        // A repeated sign-out does nothing, so listeners get one signed-out event for each time
        // the service was signed in.
        if (!_signedIn) return;
        // Flag and user are cleared before the event goes out, so a listener that asks the service
        // finds it signed out and without a token.
        _signedIn = false;
        SetCurrentUser(nullptr);
        NotifyServiceAuthEvent(Runtime::Auth::AuthServiceSignedOutEventArgs(this));
    }
    // Succeeds without checking for a remembered sign-in.
    Platform::Async::Task<Response> AutoLoginInternalAsync(Platform::Async::CancellationToken) override {
        SignInNow();
        co_return Response::FromSuccess();
    }
    // Accepts any email and password, as both are ignored; the outcome depends only on NextUser
    // and NextIdToken.
    Platform::Async::Task<Response> LoginWithEmailPasswordInternalAsync(std::string, std::string,
                                                                        Platform::Async::CancellationToken) override {
        SignInNow();
        co_return Response::FromSuccess();
    }

private:
    // The event must come last: a listener may ask for IdToken at once, and that is empty until
    // _signedIn is true. There is no check for an existing sign-in, so a second call replaces the
    // user and raises the event again.
    void SignInNow() {
        SetCurrentAuthUser(NextUser);
        _signedIn = true;
        NotifyServiceAuthEvent(Runtime::Auth::AuthServiceSignedInEventArgs(this));
    }

    // Stands behind IsSignedIn, IsAuthorized and IdToken alike, so the three cannot disagree.
    bool _signedIn = false;
};

}  // namespace Runtime::GameServices::Testing
