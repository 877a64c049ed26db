#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/SecureStore/ISecureStore.h"
#include "game/auth/api/IAuthenticationStore.h"

namespace Game::Auth {

// The sign-in memory in the engine's player preferences, the secrets apart from them:
// "RememberMe" (1 is true; absent is true) and "SignInHistoryMode" are plain preferences;
// "Email", "Password" and "SessionTokens" (the refresh token among them) live only in the
// protected storage. An "Email" an earlier version left in the preferences is moved into
// the protected storage when the store is made, and deleted there. Without remember-me the
// e-mail and the password serve the run only: ForgetUnrememberedCredentials (at sign-out)
// and the program's quit wipe them. On a server build every name is prefixed
// "BatchMode_", so a dedicated server and a player on one machine never share sign-in memory. Every write is saved at
// once. Names and file formats: docs/wire/secure-store.md.
class LocalPrefsAuthenticationStore final : public IAuthenticationStore {
public:
    static constexpr std::string_view ServerPrefix = "BatchMode_";
    static constexpr std::string_view RememberMeKey = "RememberMe";
    static constexpr std::string_view EmailKey = "Email";
    static constexpr std::string_view PasswordKey = "Password";
    static constexpr std::string_view SignInHistoryKey = "SignInHistoryMode";
    static constexpr std::string_view SessionTokensKey = "SessionTokens";

    // Resolves the protected storage (Platform::SecureStore::ISecureStore).
    explicit LocalPrefsAuthenticationStore(Platform::Di::IObjectResolver& resolver);
    explicit LocalPrefsAuthenticationStore(std::shared_ptr<Platform::SecureStore::ISecureStore> secureStore);

    // The protected storage of this program: encrypted files in the persistent data
    // folder's "credentials" folder, or memory only when the run has no data folder.
    static std::shared_ptr<Platform::SecureStore::ISecureStore> CreateSecureStore();

    bool RememberMe() const override;
    void SetRememberMe(bool rememberMe) override;
    std::optional<std::string> Email() const override;
    void SetEmail(std::optional<std::string> email) override;
    std::optional<std::string> Password() const override;
    void SetPassword(std::optional<std::string> password) override;
    SignInHistoryMode SignInHistory() const override;
    void SetSignInHistory(SignInHistoryMode mode) override;
    std::optional<FederatedSessionTokens> SessionTokens() const override;
    void SetSessionTokens(std::optional<FederatedSessionTokens> tokens) override;

    // The stored name of a member: prefixed on a server build.
    static std::string KeyFor(std::string_view name);

private:
    void MoveEmailIntoProtectedStorage();
    void SetSecret(std::string_view name, const std::optional<std::string>& value);

    std::shared_ptr<Platform::SecureStore::ISecureStore> _secureStore;
    Platform::Engine::EventConnection _quitting;
};

}  // namespace Game::Auth
