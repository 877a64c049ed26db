/*
 * Checks where the sign-in memory is kept and how long it lasts. Remember-me and the sign-in
 * history go to the plain preferences; the e-mail, the password and the session tokens go to a
 * protected store. Tests keep their own pointer to that store, or read the files on disk, to look
 * behind the class under test. The engine is created before the store in each test, because it
 * carries the preferences and the batch mode that decides the key names. On a server each key has
 * the prefix BatchMode_.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/SecureStore/FileSecureStore.h"
#include "Platform/SecureStore/MemorySecureStore.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/auth/api/LocalPrefsAuthenticationStore.h"

namespace Game::Auth {
namespace {

using Platform::Engine::Application;
using Platform::Engine::PlayerPrefs;
using Platform::SecureStore::MemorySecureStore;
using Platform::Testing::SteppedEngine;

// The data folder matters only to the test that reads the files back; the others leave it empty.
Platform::Engine::EngineOptions Options(bool batchMode, const std::filesystem::path& dataFolder = {}) {
    Platform::Engine::EngineOptions options;
    options.BatchMode = batchMode;
    options.PersistentDataPath = dataFolder;
    return options;
}

// Reads in binary so that sealed bytes arrive unchanged. A file that cannot be opened gives an
// empty string, so a caller looking for the absence of a text must first check that there is
// content.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The token values are long and distinctive, so a search for them in a file cannot match by
// chance.
FederatedSessionTokens Session() {
    FederatedSessionTokens tokens;
    tokens.Provider = FederatedProvider::Apple;
    tokens.IdToken = "eyJ-id-token-value";
    tokens.AccessToken = "eyJ-access-token-value";
    tokens.RefreshToken = "refresh-token-value";
    tokens.IssuedTime = Base::Results::UtcNow();
    tokens.ExpirationTime = tokens.IssuedTime + std::chrono::hours(1);
    return tokens;
}

TEST(LocalPrefsAuthenticationStoreTest, AFreshDeviceRemembersAndKnowsNothing) {
    // Declared before the store, and so destroyed after it.
    SteppedEngine engine(Options(false));
    LocalPrefsAuthenticationStore store(std::make_shared<MemorySecureStore>());
    // With nothing stored, remember-me counts as on.
    EXPECT_TRUE(store.RememberMe());
    EXPECT_EQ(store.Email(), std::nullopt);
    EXPECT_EQ(store.Password(), std::nullopt);
    EXPECT_EQ(store.SignInHistory(), SignInHistoryMode::None);
    EXPECT_EQ(store.SessionTokens(), std::nullopt);
    EXPECT_FALSE(store.IsValid());
}

TEST(LocalPrefsAuthenticationStoreTest, OnlyOneRemembers) {
    SteppedEngine engine(Options(false));
    LocalPrefsAuthenticationStore store(std::make_shared<MemorySecureStore>());
    for (const auto& [stored, remembers] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        // Written behind the store's back: the value is read from the preferences at each call,
        // not kept from construction.
        PlayerPrefs::SetInt("RememberMe", stored);
        EXPECT_EQ(store.RememberMe(), remembers) << stored;
    }
    store.SetRememberMe(true);
    EXPECT_EQ(PlayerPrefs::GetInt("RememberMe"), 1);
}

TEST(LocalPrefsAuthenticationStoreTest, ValidNeedsAnEmailAndAPassword) {
    SteppedEngine engine(Options(false));
    LocalPrefsAuthenticationStore store(std::make_shared<MemorySecureStore>());
    store.SetEmail("ada@example.com");
    EXPECT_FALSE(store.IsValid()) << "a federated sign-in leaves no password";
    // A password of spaces only counts as missing.
    store.SetPassword("  ");
    EXPECT_FALSE(store.IsValid());
    store.SetPassword("pw");
    EXPECT_TRUE(store.IsValid());
    store.SetPassword(std::nullopt);
    EXPECT_EQ(store.Password(), std::nullopt);
    store.SetEmail(std::nullopt);
    // Neither setting nor clearing the e-mail may leave its key in the preferences.
    EXPECT_FALSE(PlayerPrefs::HasKey("Email"));
}

// The e-mail an earlier version kept in the plain preferences moves into the protected
// storage once, on a player and on a server alike; nothing of the sign-in memory that
// names the account stays in the preferences.
TEST(LocalPrefsAuthenticationStoreTest, AnEmailLeftInThePreferencesMovesIntoTheProtectedStorage) {
    for (const bool server : {false, true}) {
        SCOPED_TRACE(server ? "server" : "player");
        SteppedEngine engine(Options(server));
        const std::string key = server ? "BatchMode_Email" : "Email";
        // Has to be there before the store is constructed, because the constructor does the move:
        // the check below finds the key gone before any method is called.
        PlayerPrefs::SetString(key, "ada@example.com");
        auto secrets = std::make_shared<MemorySecureStore>();
        LocalPrefsAuthenticationStore store(secrets);
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
        EXPECT_EQ(secrets->Get(key), "ada@example.com");
        EXPECT_EQ(store.Email(), "ada@example.com");

        // A newer e-mail already in the protected storage wins over one left behind.
        PlayerPrefs::SetString(key, "old@example.com");
        // A second store over the same secrets repeats the construction. The value left behind is
        // deleted, not copied over the newer one.
        LocalPrefsAuthenticationStore again(secrets);
        EXPECT_EQ(again.Email(), "ada@example.com");
        EXPECT_FALSE(PlayerPrefs::HasKey(key));

        store.SetEmail("ben@example.com");
        EXPECT_EQ(secrets->Get(key), "ben@example.com");
        EXPECT_FALSE(PlayerPrefs::HasKey(key));
    }
}

// Without remember-me the e-mail and the password last for the run: the quit wipes them;
// remembered ones stay for the next start.
TEST(LocalPrefsAuthenticationStoreTest, TheQuitWipesCredentialsNotRemembered) {
    for (const bool remember : {false, true}) {
        SCOPED_TRACE(remember ? "remembered" : "not remembered");
        // Lives outside the inner block, so it can be examined after the engine and the store are
        // gone, as the next start would find it.
        auto secrets = std::make_shared<MemorySecureStore>();
        {
            SteppedEngine engine(Options(false));
            LocalPrefsAuthenticationStore store(secrets);
            store.SetRememberMe(remember);
            store.SetEmail("ada@example.com");
            store.SetPassword("pw");
            Application::Quit();
            // Quit only asks for the end; the step carries it out. The store is still alive at
            // that moment, with its credentials set.
            engine.Step();
            ASSERT_TRUE(engine.Get().HasQuit());
        }
        EXPECT_EQ(secrets->Get("Email").has_value(), remember);
        EXPECT_EQ(secrets->Get("Password").has_value(), remember);
    }
}

TEST(LocalPrefsAuthenticationStoreTest, AServerKeepsItsOwnPrefixedMemory) {
    SteppedEngine engine(Options(true));
    auto secrets = std::make_shared<MemorySecureStore>();
    LocalPrefsAuthenticationStore store(secrets);
    // The player's memory, under names without the prefix. The server must neither read these two
    // values nor change them with its own writes below.
    PlayerPrefs::SetInt("SignInHistoryMode", static_cast<int>(SignInHistoryMode::LoggedIn));
    secrets->Set("Password", "the player's");
    EXPECT_EQ(store.SignInHistory(), SignInHistoryMode::None);
    EXPECT_EQ(store.Password(), std::nullopt);

    store.SetSignInHistory(SignInHistoryMode::AttemptedToLogin);
    store.SetPassword("server-pw");
    store.SetSessionTokens(Session());
    EXPECT_EQ(PlayerPrefs::GetInt("BatchMode_SignInHistoryMode"),
              static_cast<int>(SignInHistoryMode::AttemptedToLogin));
    EXPECT_EQ(PlayerPrefs::GetInt("SignInHistoryMode"), static_cast<int>(SignInHistoryMode::LoggedIn));
    EXPECT_EQ(secrets->Get("BatchMode_Password"), "server-pw");
    // Both passwords now lie side by side in one protected store, kept apart by the key alone.
    EXPECT_EQ(secrets->Get("Password"), "the player's");
    EXPECT_TRUE(secrets->Get("BatchMode_SessionTokens").has_value());
    EXPECT_EQ(store.SignInHistory(), SignInHistoryMode::AttemptedToLogin);
}

TEST(LocalPrefsAuthenticationStoreTest, ABlankSessionIsNoneAndAMalformedOneRaises) {
    SteppedEngine engine(Options(false));
    auto secrets = std::make_shared<MemorySecureStore>();
    LocalPrefsAuthenticationStore store(secrets);
    // Blank text is treated like no session at all.
    secrets->Set("SessionTokens", " \t ");
    EXPECT_EQ(store.SessionTokens(), std::nullopt);
    secrets->Set("SessionTokens", "{\"IdToken\": ");
    // Cut-off JSON is reported instead of being taken for a signed-out device, so a caller of
    // SessionTokens has to be ready for the exception.
    EXPECT_THROW(store.SessionTokens(), std::runtime_error);
    // Clearing has to work while the malformed text is still stored, as this is the way out of
    // that state.
    store.SetSessionTokens(std::nullopt);
    EXPECT_EQ(store.SessionTokens(), std::nullopt);
}

// The session tokens (the refresh token among them), the password and the e-mail go to the protected
// storage only: neither the preferences file nor the sealed file shows them, and the
// next run reads them back.
TEST(LocalPrefsAuthenticationStoreTest, NoSecretInThePreferencesFileAfterStoringASession) {
    // The process id keeps test runs at the same time apart; a folder left by an earlier run with
    // the same id is removed first.
    const auto folder = std::filesystem::temp_directory_path() / ("korvo-auth-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const FederatedSessionTokens session = Session();
    {
        SteppedEngine engine(Options(false, folder));
        // The protected store's file lies under the engine's data folder, so the engine has to
        // exist before this call.
        LocalPrefsAuthenticationStore store(LocalPrefsAuthenticationStore::CreateSecureStore());
        store.SetEmail("ada@example.com");
        store.SetPassword("pw-in-the-clear?");
        store.SetSignInHistory(SignInHistoryMode::LoggedIn);
        store.SetSessionTokens(session);
    }
    // Read only after the block has ended, when the store and the engine have been destroyed and
    // the files are complete.
    const std::string preferences = ReadAll(folder / "playerprefs.json");
    const std::string sealed = ReadAll(folder / "credentials" / "secrets.dat");
    // This and the next check keep the searches below from passing merely because a file is
    // missing or empty.
    ASSERT_NE(preferences.find("SignInHistoryMode"), std::string::npos) << "the preferences were saved";
    ASSERT_FALSE(sealed.empty());
    for (const std::string& secret :
         {session.IdToken, session.AccessToken, session.RefreshToken, std::string("pw-in-the-clear?"),
          std::string("ada@example.com"), std::string("SessionTokens")}) {
        EXPECT_EQ(preferences.find(secret), std::string::npos) << secret;
        // SessionTokens is the name of a key, not a secret. It must not turn up in the
        // preferences, which would mean the session was stored there, but the sealed file may show
        // it.
        if (secret != "SessionTokens") {
            EXPECT_EQ(sealed.find(secret), std::string::npos) << secret;
        }
    }
    {
        // A new engine on the same folder plays the part of the next run, so everything read below
        // comes from disk.
        SteppedEngine engine(Options(false, folder));
        LocalPrefsAuthenticationStore store(LocalPrefsAuthenticationStore::CreateSecureStore());
        EXPECT_EQ(store.Password(), "pw-in-the-clear?");
        EXPECT_EQ(store.Email(), "ada@example.com");
        const auto restored = store.SessionTokens();
        ASSERT_TRUE(restored.has_value());
        EXPECT_EQ(restored->RefreshToken, session.RefreshToken);
        EXPECT_EQ(restored->Provider, FederatedProvider::Apple);
        EXPECT_EQ(store.SignInHistory(), SignInHistoryMode::LoggedIn);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Game::Auth
