#pragma once

#include <optional>
#include <string>

#include "game/auth/api/AuthEnums.h"
#include "game/auth/api/FederatedSessionTokens.h"

namespace Game::Auth {

// The device's memory of the last sign-in: whether the user wants to be remembered, the
// e-mail and password last used, how the last sign-in ended and the last session. No
// cache: every read goes to the storage, every write straight to it.
class IAuthenticationStore {
public:
    virtual ~IAuthenticationStore() = default;

    // True until set otherwise.
    virtual bool RememberMe() const = 0;
    virtual void SetRememberMe(bool rememberMe) = 0;
    // None when never written.
    virtual std::optional<std::string> Email() const = 0;
    virtual void SetEmail(std::optional<std::string> email) = 0;
    // Kept only in protected storage; none after a federated sign-in. None clears it.
    virtual std::optional<std::string> Password() const = 0;
    virtual void SetPassword(std::optional<std::string> password) = 0;
    virtual SignInHistoryMode SignInHistory() const = 0;
    virtual void SetSignInHistory(SignInHistoryMode mode) = 0;
    // Kept only in protected storage. None when absent or blank; throws
    // std::runtime_error for a stored text that is not a session.
    virtual std::optional<FederatedSessionTokens> SessionTokens() const = 0;
    virtual void SetSessionTokens(std::optional<FederatedSessionTokens> tokens) = 0;

    // The e-mail and the password are both given (not blank).
    bool IsValid() const;
    // Without remember-me the e-mail and the password serve the run only: wiped at every
    // sign-out and at the program's quit.
    void ForgetUnrememberedCredentials();
};

}  // namespace Game::Auth
