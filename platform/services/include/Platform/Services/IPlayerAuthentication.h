#pragma once

#include <exception>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Services/ServicesEvent.h"

namespace Platform::Services {

// The signed-in player as the backend knows it.
struct PlayerInfo {
    // Stable per identity provider and subject: the same person gets the same id at every
    // sign-in, in this environment.
    std::string Id;
};

struct SignInOptions {
    // Creates the player when the token's identity has none yet; otherwise a sign-in
    // of an unknown identity fails with NotFound.
    bool CreateAccount = false;
};

// The player's session with the backend, signed in with an OpenID Connect ID token of
// another identity service. Calls are made on the main thread and complete there.
class IPlayerAuthentication {
public:
    virtual ~IPlayerAuthentication() = default;

    virtual bool IsSignedIn() const = 0;
    // Signed in with a session that may be used now.
    virtual bool IsAuthorized() const = 0;
    virtual bool IsExpired() const = 0;
    // The session's access token; empty when signed out. A secret: never logged.
    virtual std::string AccessToken() const = 0;
    // The signed-in player; none when signed out.
    virtual std::optional<PlayerInfo> Player() const = 0;

    // Checks the token (form, issuer of the provider, audience, signature, expiry) before
    // it names a player. Raises ServicesException: NotInitialized, InvalidArgument (an
    // unknown provider), InvalidToken, NotFound (no account and none to be created);
    // SignInFailed is raised with the same failure first. SignedIn is raised before the
    // task completes.
    virtual Async::Task<void> SignInWithOpenIdConnectAsync(std::string providerName, std::string idToken,
                                                           SignInOptions options,
                                                           Async::CancellationToken cancellation) = 0;
    // Ends the session (SignedOut when there was one). The embedded backend keeps no
    // credentials, so clearing them changes nothing more.
    virtual void SignOut(bool clearCredentials) = 0;

    // The player's name, generated (and kept) first when the player has none and
    // autoGenerate is set; empty when it has none otherwise.
    virtual Async::Task<std::string> GetPlayerNameAsync(bool autoGenerate, Async::CancellationToken cancellation) = 0;
    // Stores the name followed by "#" and the player's four digits, and returns it.
    virtual Async::Task<std::string> UpdatePlayerNameAsync(std::string name, Async::CancellationToken cancellation) = 0;

    virtual ServicesEvent<>& SignedIn() = 0;
    virtual ServicesEvent<>& SignedOut() = 0;
    virtual ServicesEvent<>& Expired() = 0;
    virtual ServicesEvent<std::exception_ptr>& SignInFailed() = 0;
};

}  // namespace Platform::Services
