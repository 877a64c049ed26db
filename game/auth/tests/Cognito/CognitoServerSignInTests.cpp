#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "base/utils/ApplicationUtility.h"
#include "game/auth/api/Cognito/ServerCredentials.h"
#include "game/auth/tests/Cognito/CognitoSession.h"

namespace Game::Auth {
namespace {

using Response = Base::Results::APIResponse<>;
using Base::Utils::ApplicationUtility;
using Testing::Ada;
using Testing::AdaPassword;
using Testing::ServerPassword;
using Testing::ServerUser;
namespace fs = std::filesystem;

// The process arguments and the password variable for one test, and a private folder.
class ServerEnvironment {
public:
    // The process id in the folder's name keeps test processes running at the same time apart. The
    // variable is cleared so that a value from the calling shell cannot reach a test that expects
    // none.
    ServerEnvironment() : _folder(fs::temp_directory_path() / ("korvo-server-" + std::to_string(::getpid()))) {
        fs::create_directories(_folder);
        ::unsetenv(ServerCredentials::PasswordVariable);
    }
    ~ServerEnvironment() {
        ApplicationUtility::ResetCommandLineArguments();
        ::unsetenv(ServerCredentials::PasswordVariable);
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not end the program from within a destructor.
        fs::remove_all(_folder, ignored);
    }

    // Replaces the whole command line, so options from an earlier call in the same test are gone.
    // The program name and "-batchmode" come first, and a test lists just the options it is about.
    void Arguments(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"korvo", "-batchmode"});
        ApplicationUtility::SetCommandLineArguments(std::move(arguments));
    }
    // The final 1 overwrites a value that is already set.
    void Variable(const std::string& value) { ::setenv(ServerCredentials::PasswordVariable, value.c_str(), 1); }

    // Writes the file and then sets its exact permissions, replacing those the system gave it. The
    // stream is a temporary that closes at the end of its statement, so the content is on file
    // before the mode changes.
    fs::path File(const std::string& name, const std::string& content, fs::perms permissions) {
        const fs::path file = _folder / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
        fs::permissions(file, permissions);
        return file;
    }
    const fs::path& Folder() const { return _folder; }

private:
    fs::path _folder;
};

// Mode 0600; the cases below add single bits to it, such as 0640 with group_read.
constexpr fs::perms OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

// ---- Where the password comes from ------------------------------------------------------------

class ServerCredentialsTest : public testing::Test, protected ServerEnvironment {
protected:
    // Records what is logged, so the tests can count errors and search the text for secrets.
    Platform::Testing::ScopedRecordingLogHandler Log;
};

TEST_F(ServerCredentialsTest, TheCommandLineComesFirstThenTheFileThenTheVariable) {
    // The line end at the close of the file is not part of the password: "from-file\n" is read as
    // "from-file".
    const fs::path file = File("password", "from-file\n", OwnerOnly);
    Variable("from-variable");

    // All three sources are present at first, and each step takes the strongest one away, so every
    // answer shows which source wins over those still left.
    Arguments({"-userName", ServerUser, "-password", "from-line", "-passwordFile", file.string()});
    EXPECT_EQ(ServerCredentials::Password(), "from-line");
    Arguments({"-userName", ServerUser, "-passwordFile", file.string()});
    EXPECT_EQ(ServerCredentials::Password(), "from-file");
    Arguments({"-userName", ServerUser});
    EXPECT_EQ(ServerCredentials::Password(), "from-variable");
    EXPECT_EQ(ServerCredentials::UserName(), ServerUser);

    ::unsetenv(ServerCredentials::PasswordVariable);
    Arguments({});
    EXPECT_EQ(ServerCredentials::Password(), std::nullopt);
    EXPECT_EQ(ServerCredentials::UserName(), std::nullopt);
    // Exactly one of each: the earlier lookups found their value and logged no error.
    EXPECT_EQ(Log.Count(Platform::Log::LogType::Error, "Password not provided"), 1u);
    EXPECT_EQ(Log.Count(Platform::Log::LogType::Error, "Username not provided"), 1u);
}

TEST_F(ServerCredentialsTest, OnlyAFileOfItsOwnerAloneIsRead) {
    struct Case {
        const char* Name;
        fs::perms Permissions;
        std::string Content;
        std::optional<std::string> Password;
    };
    // One line end is dropped, also in the Windows form: "secret-2\r\n" gives "secret-2". Any
    // right for group or others refuses the file, even where the content would do, and so does a
    // size of 2000 bytes.
    const Case cases[] = {
        {"owner only", OwnerOnly, "secret-1\n", "secret-1"},
        {"owner read only, Windows line end", fs::perms::owner_read, "secret-2\r\n", "secret-2"},
        {"group may read", OwnerOnly | fs::perms::group_read, "secret-3", std::nullopt},
        {"others may read", OwnerOnly | fs::perms::others_read, "secret-4", std::nullopt},
        {"group may write", OwnerOnly | fs::perms::group_write, "secret-5", std::nullopt},
        {"too large", OwnerOnly, std::string(2000, 'x'), std::nullopt},
    };
    for (const Case& c : cases) {
        const fs::path file = File("case", c.Content, c.Permissions);
        EXPECT_EQ(ServerCredentials::ReadPasswordFile(file), c.Password) << c.Name;
        // All cases share one file name. The second leaves the file read-only, and without this an
        // ordinary user could not open it for writing in the next.
        fs::permissions(file, OwnerOnly);
    }

    // The target alone would be accepted, so it is the link itself that is refused.
    const fs::path target = File("target", "secret-6", OwnerOnly);
    fs::create_symlink(target, Folder() / "link");
    EXPECT_EQ(ServerCredentials::ReadPasswordFile(Folder() / "link"), std::nullopt);
    EXPECT_EQ(ServerCredentials::ReadPasswordFile(Folder()), std::nullopt);
    EXPECT_EQ(ServerCredentials::ReadPasswordFile(Folder() / "missing"), std::nullopt);

    // Each password in the small files contains "secret", so one search covers them all. The
    // folder's path has to stay out of the log too.
    for (const auto& entry : Log.Entries()) {
        EXPECT_EQ(entry.Message.find("secret"), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find(Folder().string()), std::string::npos) << entry.Message;
    }
}

// The account the device remembers is another one when the command line names another, or
// when a server is given none: a server runs only as the account it is given, a player
// without "-userName" as its profile's own.
TEST_F(ServerCredentialsTest, TheRememberedAccountIsAnotherWhenTheCommandLineNamesAnotherOne) {
    // The comparison heeds letter case, so "Ada@" and "ada@" are two accounts. A blank "-userName"
    // counts as none given, and a blank or absent remembered e-mail is never another account, not
    // even for a server.
    const struct {
        const char* Name;
        std::vector<std::string> Arguments;
        std::optional<std::string> Remembered;
        bool Server;
        bool Another;
    } cases[] = {
        {"player, the same account", {"-userName", "ada@example.org"}, "ada@example.org", false, false},
        {"player, another account", {"-userName", "ben@example.org"}, "ada@example.org", false, true},
        {"player, another letter case", {"-userName", "Ada@example.org"}, "ada@example.org", false, true},
        {"player, no -userName", {}, "ada@example.org", false, false},
        {"player, a blank -userName", {"-userName", " "}, "ada@example.org", false, false},
        {"server, the same account", {"-userName", "server@example.org"}, "server@example.org", true, false},
        {"server, another account", {"-userName", "server@example.org"}, "ada@example.org", true, true},
        {"server, no -userName", {}, "ada@example.org", true, true},
        {"nothing remembered", {"-userName", "ada@example.org"}, std::nullopt, true, false},
        {"a blank remembered e-mail", {"-userName", "ada@example.org"}, " ", false, false},
    };
    for (const auto& c : cases) {
        // Set directly, without the "-batchmode" that Arguments() adds: whether this is a server
        // is passed as a parameter here.
        std::vector<std::string> arguments = {"korvo"};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        ApplicationUtility::SetCommandLineArguments(std::move(arguments));
        EXPECT_EQ(ServerCredentials::RemembersAnotherAccount(c.Remembered, c.Server), c.Another) << c.Name;
    }
    EXPECT_TRUE(Log.Entries().empty()) << "the question logs nothing";
}

// ---- The server's sign-in against the stand-in ---------------------------------------------------

class CognitoServerSignInTest : public testing::Test, protected ServerEnvironment, protected Testing::CognitoSession {
protected:
    // The server and the player fixture differ in the first option alone.
    CognitoServerSignInTest() : CognitoSession(Options{true, false, nullptr}) {}

    // Looks for each secret anywhere in each message. A secret must not be empty, as an empty
    // string is found in every text and would fail the check.
    void ExpectNoSecretLogged(const std::vector<std::string>& secrets) const {
        for (const auto& entry : Log.Entries()) {
            for (const std::string& secret : secrets) {
                EXPECT_EQ(entry.Message.find(secret), std::string::npos) << "logged: " << entry.Message;
            }
        }
    }

    // Gives "(none)" both when nobody is signed in and when the user has no e-mail to give, so a
    // comparison with an account's name fails readably instead of dereferencing null.
    std::string SignedInEmail() const {
        std::optional<std::string> email;
        if (Cognito->CurrentUser()) Cognito->CurrentUser()->TryGetUserEmail(email);
        return email.value_or("(none)");
    }
};

TEST_F(CognitoServerSignInTest, AServerSignsInWithItsCommandLineAccountInOneRequest) {
    Arguments({"-userName", ServerUser, "-password", ServerPassword});
    Build();

    Finish(Collection->StartAsync({}));

    EXPECT_EQ(Overall(), GameAuthState::SignedIn);
    // The flow count shows that the password was used, the call count that no refresh or second
    // attempt went along with it.
    EXPECT_EQ(Flows("USER_PASSWORD_AUTH"), 1);
    EXPECT_EQ(Calls("InitiateAuth"), 1);
    EXPECT_EQ(SignedInEmail(), ServerUser);
    EXPECT_EQ(Log.Count(Platform::Log::LogType::Log, "start login with email"), 1u);
    const auto session = Store->SessionTokens();
    ASSERT_TRUE(session);
    // The account name and the three tokens are searched for as well, not just the password.
    ExpectNoSecretLogged({ServerPassword, ServerUser, session->IdToken, session->AccessToken, session->RefreshToken});
}

TEST_F(CognitoServerSignInTest, TheNextStartRestoresTheSessionInsteadOfSendingThePasswordAgain) {
    Arguments({"-userName", ServerUser, "-password", ServerPassword});
    Build();
    Finish(Collection->StartAsync({}));
    ASSERT_EQ(Overall(), GameAuthState::SignedIn);
    // This sign-out leaves the stored session in place: the second start reaches SignedIn while
    // the password count stays at the 1 from the first.
    Collection->SignOut(true);

    Finish(Collection->StartAsync({}));

    EXPECT_EQ(Overall(), GameAuthState::SignedIn);
    EXPECT_EQ(Flows("USER_PASSWORD_AUTH"), 1);
    EXPECT_EQ(Store->Email(), ServerUser);
    // The e-mail is remembered, but the password from the command line is not written to the
    // store.
    EXPECT_EQ(Store->Password(), std::nullopt);
}

TEST_F(CognitoServerSignInTest, APasswordFromTheEnvironmentKeepsItOffTheCommandLine) {
    Arguments({"-userName", ServerUser});
    // With neither "-password" nor "-passwordFile" given, the lookup comes down to the variable,
    // its last source.
    Variable(ServerPassword);
    Build();

    Finish(Collection->StartAsync({}));

    EXPECT_EQ(Overall(), GameAuthState::SignedIn);
    EXPECT_EQ(Flows("USER_PASSWORD_AUTH"), 1);
}

TEST_F(CognitoServerSignInTest, AnOpenPasswordFileIsRefusedAndNothingIsSent) {
    // The file holds the right password, so the refusal can only come from the right to read that
    // others have.
    const fs::path file = File("password", ServerPassword, OwnerOnly | fs::perms::others_read);
    Arguments({"-userName", ServerUser, "-passwordFile", file.string()});
    Build();

    // Calls the auto login itself and not the collection's start, because its response carries the
    // error text checked below.
    const Response result = Finish(Cognito->AutoLoginAsync({}));

    EXPECT_FALSE(result.Success());
    EXPECT_EQ(result.Error(), "No saved credentials found");
    EXPECT_EQ(Calls("InitiateAuth"), 0);
    EXPECT_EQ(Log.Count(Platform::Log::LogType::Error, "Password not provided"), 1u);
    EXPECT_EQ(Cognito->State(), CognitoAuthServiceState::SignedOut);
    // The file's path counts as a secret here, like its content.
    ExpectNoSecretLogged({ServerPassword, file.string()});
}

TEST_F(CognitoServerSignInTest, AServerWithoutAnAccountSaysWhatIsMissing) {
    // Leaves just the program name and "-batchmode", so the account name is already missing and no
    // request may go out.
    Arguments({});
    Build();

    const Response result = Finish(Cognito->AutoLoginAsync({}));

    EXPECT_EQ(result.Error(), "No saved credentials found");
    EXPECT_EQ(Log.Count(Platform::Log::LogType::Error, "Username not provided"), 1u);
    EXPECT_EQ(Calls("InitiateAuth"), 0);
}

TEST_F(CognitoServerSignInTest, TheRememberedSessionOfAnotherAccountIsNotUsed) {
    Arguments({"-userName", ServerUser, "-password", ServerPassword});
    Build();
    // Plants the same kind of session as the next test does. There it is taken up without a
    // request; here it belongs to Ada, so the account name alone makes the difference and the
    // password has to be sent.
    Remember(Ada, PoolSession(Ada, AdaPassword, 10, 3590));

    Finish(Collection->StartAsync({}));

    EXPECT_EQ(Overall(), GameAuthState::SignedIn);
    EXPECT_EQ(Flows("USER_PASSWORD_AUTH"), 1);
    EXPECT_EQ(SignedInEmail(), ServerUser);
}

TEST_F(CognitoServerSignInTest, TheRememberedSessionOfTheSameAccountIsUsed) {
    Arguments({"-userName", ServerUser, "-password", ServerPassword});
    Build();
    Remember(ServerUser, PoolSession(ServerUser, ServerPassword, 10, 3590));

    Finish(Collection->StartAsync({}));

    EXPECT_EQ(Overall(), GameAuthState::SignedIn);
    // The remembered session is enough: the password is on the command line but is not sent.
    EXPECT_EQ(Calls("InitiateAuth"), 0);
    EXPECT_EQ(SignedInEmail(), ServerUser);
}

// A refused password is sent once: the server says why in one line and quits with exit
// code 1 (a repeated wrong password would lock the account, and it can never get in).
TEST_F(CognitoServerSignInTest, ARefusedPasswordIsSentOnceAndEndsTheServer) {
    Arguments({"-userName", ServerUser, "-password", "not-the-password"});
    Build();

    Finish(Collection->StartAsync({}));
    // A hundred seconds, one at a time, give a delayed second attempt the chance to show up in the
    // count.
    for (int frame = 0; frame < 100; ++frame) Advance(1.0);

    EXPECT_EQ(Flows("USER_PASSWORD_AUTH"), 1);
    EXPECT_EQ(Overall(), GameAuthState::SignedOut);
    EXPECT_TRUE(Platform::Engine::Application::IsQuitRequested());
    EXPECT_EQ(Platform::Engine::Application::ExitCode(), 1);
    // The line names the error type and the pool's text, which is enough to find the cause, and
    // must appear once, without the password.
    EXPECT_EQ(Log.Count(Platform::Log::LogType::Error,
                        "The server's sign-in was refused (NotAuthorizedException: Incorrect username or password.); "
                        "the program ends"),
              1u);
    ExpectNoSecretLogged({"not-the-password"});
}

// A player given another account than the one its profile remembers signs the remembered
// one out first: neither its session nor its stored password is used, and the sign-in
// screens (or the command line's form) take over from SignedOut.
class CognitoPlayerSignInTest : public testing::Test, protected ServerEnvironment, protected Testing::CognitoSession {
protected:
    CognitoPlayerSignInTest() : CognitoSession(Options{false, false, nullptr}) {}
};

TEST_F(CognitoPlayerSignInTest, APlayerGivenAnotherAccountSignsTheRememberedOneOutFirst) {
    // Set directly to keep "-batchmode" off the line; this run is a player's even though it has no
    // window.
    ApplicationUtility::SetCommandLineArguments({"korvo", "--headless", "-userName", ServerUser});
    Build();
    Remember(Ada, PoolSession(Ada, AdaPassword, 10, 3590));
    // Gives the store both ways back into Ada's account, a session and a password, so the zero
    // counts below show that neither was tried.
    Store->SetPassword(std::string(AdaPassword));

    Finish(Collection->StartAsync({}));

    EXPECT_EQ(Overall(), GameAuthState::SignedOut);
    EXPECT_EQ(Calls("InitiateAuth"), 0);
    EXPECT_EQ(Calls("GetUser"), 0) << "the remembered session is not restored";
    // The sign-out reaches the store as well: the history says so and the tokens are gone, so a
    // later start finds no session of Ada's to restore.
    EXPECT_EQ(Store->SignInHistory(), SignInHistoryMode::SignedOut);
    EXPECT_EQ(Store->SessionTokens(), std::nullopt);
    EXPECT_EQ(Log.Count(Platform::Log::LogType::Log,
                        "The remembered account is not the one this run is given: it is signed out first"),
              1u);
}

}  // namespace
}  // namespace Game::Auth
