/*
 * Keeps the sign-in memory in two places: e-mail, password and session tokens go to the protected
 * storage, while remember-me and the sign-in history are plain preferences. Both use names from
 * KeyFor, and the secrets are written through SetSecret. Construction first moves an e-mail found
 * in the preferences into the protected storage, then registers the wipe that runs at quit.
 */
#include "game/auth/api/LocalPrefsAuthenticationStore.h"

#include <filesystem>
#include <stdexcept>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/SecureStore/FileSecureStore.h"
#include "Platform/SecureStore/MemorySecureStore.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "base/utils/StringUtils.h"

namespace Game::Auth {

namespace {

using Platform::Engine::PlayerPrefs;

}  // namespace

LocalPrefsAuthenticationStore::LocalPrefsAuthenticationStore(Platform::Di::IObjectResolver& resolver)
    : LocalPrefsAuthenticationStore(resolver.Resolve<Platform::SecureStore::ISecureStore>()) {}

LocalPrefsAuthenticationStore::LocalPrefsAuthenticationStore(
    std::shared_ptr<Platform::SecureStore::ISecureStore> secureStore)
    : _secureStore(std::move(secureStore)) {
    if (!_secureStore) throw std::invalid_argument("The sign-in store needs a protected storage.");
    MoveEmailIntoProtectedStorage();
    // The handler captures this object by raw pointer, so it must not run once the store is
    // destroyed.
    _quitting = Platform::Engine::Application::OnQuitting([this] { ForgetUnrememberedCredentials(); });
}

void LocalPrefsAuthenticationStore::MoveEmailIntoProtectedStorage() {
    const std::string key = KeyFor(EmailKey);
    // After a successful move the plain key is gone, so later starts stop here.
    if (!PlayerPrefs::HasKey(key)) return;
    // A value the protected storage already holds is newer than the one left behind.
    if (!_secureStore->Get(key)) _secureStore->Set(key, PlayerPrefs::GetString(key));
    // Kept where it is when the protected storage could not take it (it logged why), so
    // the next start tries again and nothing is lost.
    if (!_secureStore->Get(key)) return;
    PlayerPrefs::DeleteKey(key);
    PlayerPrefs::Save();
}

std::shared_ptr<Platform::SecureStore::ISecureStore> LocalPrefsAuthenticationStore::CreateSecureStore() {
    const std::filesystem::path dataFolder = Platform::Engine::Application::PersistentDataPath();
    // Without a data folder there is no place for a credentials file, so the memory store is used
    // instead.
    if (dataFolder.empty()) return std::make_shared<Platform::SecureStore::MemorySecureStore>();
    return std::make_shared<Platform::SecureStore::FileSecureStore>(
        Platform::SecureStore::FileSecureStoreOptions::InFolder(dataFolder / "credentials"));
}

// On a server build the prefix keeps its entries apart from those of a client using the same
// storage. Reads and writes must both go through here; a changed name or prefix makes values
// already stored unreachable.
std::string LocalPrefsAuthenticationStore::KeyFor(std::string_view name) {
    if (Base::Utils::RuntimeBuildUtils::IsServerBuild()) return std::string(ServerPrefix) + std::string(name);
    return std::string(name);
}

// The default of 1 makes a device that never stored a choice count as remembering; a stored number
// other than 1 reads as false.
bool LocalPrefsAuthenticationStore::RememberMe() const { return PlayerPrefs::GetInt(KeyFor(RememberMeKey), 1) == 1; }

void LocalPrefsAuthenticationStore::SetRememberMe(bool rememberMe) {
    PlayerPrefs::SetInt(KeyFor(RememberMeKey), rememberMe ? 1 : 0);
    PlayerPrefs::Save();
}

std::optional<std::string> LocalPrefsAuthenticationStore::Email() const { return _secureStore->Get(KeyFor(EmailKey)); }

void LocalPrefsAuthenticationStore::SetEmail(std::optional<std::string> email) { SetSecret(EmailKey, email); }

std::optional<std::string> LocalPrefsAuthenticationStore::Password() const {
    return _secureStore->Get(KeyFor(PasswordKey));
}

void LocalPrefsAuthenticationStore::SetPassword(std::optional<std::string> password) {
    SetSecret(PasswordKey, password);
}

SignInHistoryMode LocalPrefsAuthenticationStore::SignInHistory() const {
    const int value = PlayerPrefs::GetInt(KeyFor(SignInHistoryKey), static_cast<int>(SignInHistoryMode::None));
    // The number comes from storage and may lie outside the enum, so it is checked before the
    // cast; an unknown one counts as no history.
    if (value < static_cast<int>(SignInHistoryMode::None) || value > static_cast<int>(SignInHistoryMode::LoggedIn)) {
        return SignInHistoryMode::None;
    }
    return static_cast<SignInHistoryMode>(value);
}

void LocalPrefsAuthenticationStore::SetSignInHistory(SignInHistoryMode mode) {
    PlayerPrefs::SetInt(KeyFor(SignInHistoryKey), static_cast<int>(mode));
    PlayerPrefs::Save();
}

std::optional<FederatedSessionTokens> LocalPrefsAuthenticationStore::SessionTokens() const {
    const std::optional<std::string> text = _secureStore->Get(KeyFor(SessionTokensKey));
    if (!text || Base::Utils::StringUtils::IsNullOrWhiteSpace(*text)) return std::nullopt;
    // Text that is not a session makes FromJson throw, and the exception passes on to the caller;
    // only absent or blank text reads as none.
    return FederatedSessionTokens::FromJson(*text);
}

void LocalPrefsAuthenticationStore::SetSessionTokens(std::optional<FederatedSessionTokens> tokens) {
    // No tokens means the stored entry is removed, not overwritten with an empty object.
    SetSecret(SessionTokensKey, tokens ? std::optional<std::string>(tokens->ToJson()) : std::nullopt);
}

void LocalPrefsAuthenticationStore::SetSecret(std::string_view name, const std::optional<std::string>& value) {
    const std::string key = KeyFor(name);
    // The protected storage logs its own failures; the old value then stays in place.
    if (value) {
        _secureStore->Set(key, *value);
    } else {
        _secureStore->Remove(key);
    }
    // A secret never lives in the plain preferences; one written there by anything else
    // is dropped when the secret is written.
    if (PlayerPrefs::HasKey(key)) {
        // This matters most for a wiped e-mail: a plain copy left here would be moved back into
        // the protected storage at the next start.
        PlayerPrefs::DeleteKey(key);
        PlayerPrefs::Save();
    }
}

}  // namespace Game::Auth
