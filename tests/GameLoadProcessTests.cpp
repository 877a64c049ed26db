#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/ChildProcess.h"
#include "tests/StandinProcessTest.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/TokenIssuer.h"

namespace App::Testing {
namespace {

constexpr std::chrono::seconds Guard = ChildGuard;

std::filesystem::path ProgramPath() { return BuiltProgramPath("korvo"); }

class GameLoadProcess : public StandinProcessTest {
protected:
    // Whether the learning platform answered the operation for a signed-in caller.
    bool PlatformServed(const std::string& operation) {
        for (const auto& entry : standin->Journal().Entries()) {
            if (entry.value("service", "") == "platform" && entry.value("operation", "") == operation &&
                !entry["details"].contains("refused")) {
                return true;
            }
        }
        return false;
    }

    // Neither the password nor any token the pool issued: not a JWT ("eyJ" opens every
    // one's header), not a refresh token.
    void ExpectNoSecretIn(const std::string& where, const std::string& text) {
        EXPECT_EQ(text.find(StudentPassword), std::string::npos) << where << " holds the password";
        EXPECT_EQ(text.find("eyJ"), std::string::npos) << where << " holds a signed token";
        for (const auto& refreshToken : standin->Tokens().RefreshTokens()) {
            EXPECT_EQ(text.find(refreshToken), std::string::npos) << where << " holds a refresh token";
        }
    }
};

// The server signs in with its command line once, follows the overall sign-in state and
// goes on to GameReady with the fixture student's platform data downloaded; no secret of
// the run reaches the log, the error reports or the preferences.
TEST_F(GameLoadProcess, ABatchModeServerSignsInOnceAndReachesGameReadyWithTheStudentsData) {
    ChildProcess program(
        ProgramPath(), {"korvo", "-batchmode", "-userName", StudentEmail, "-password", StudentPassword}, Environment());
    ASSERT_TRUE(RunUntilReady(program)) << "stdout:\n" << program.Output() << "\nstderr:\n" << program.Errors();

    EXPECT_EQ(InitiateAuthCalls("USER_PASSWORD_AUTH"), 1);
    EXPECT_NE(program.Output().find("OnAuthStateChanged to SignedIn"), std::string::npos) << program.Output();
    EXPECT_TRUE(PlatformServed("GameLoading"));
    EXPECT_TRUE(PlatformServed("GetLumenspireStack"));

    ExpectNoSecretIn("the log", program.Output() + program.Errors());
    // Every scene object and entry point found what it resolves, the HUD's among them.
    for (const char* unresolved : {"Cannot resolve", "not found in the loaded scenes"}) {
        EXPECT_EQ((program.Output() + program.Errors()).find(unresolved), std::string::npos) << program.Output();
    }
    const auto server = data.Path() / "server";
    ASSERT_TRUE(std::filesystem::exists(server / "playerprefs.json"));
    ExpectNoSecretIn("the preferences", ReadText(server / "playerprefs.json"));
    EXPECT_EQ(ReadText(server / "playerprefs.json").find(StudentEmail), std::string::npos)
        << "the preferences hold the account's e-mail";
    ExpectNoSecretIn("the error reports", ReadText(server / "ErrorReports.jsonl"));
}

// A player without a window signs in from its command line into a profile of its own; the
// next start of that profile, after the stand-in too has restarted, needs no password, and
// another profile shares nothing of it.
TEST_F(GameLoadProcess, AHeadlessPlayerSignsInIntoItsOwnProfile) {
    auto environment = Environment();
    environment["KORVO_SERVER_PASSWORD"] = StudentPassword;
    {
        ChildProcess first(ProgramPath(), {"korvo", "--headless", "--profile", "ada", "-userName", StudentEmail},
                           environment);
        ASSERT_TRUE(RunUntilReady(first)) << "stdout:\n" << first.Output() << "\nstderr:\n" << first.Errors();
        ExpectNoSecretIn("the player's log", first.Output() + first.Errors());
    }
    EXPECT_EQ(InitiateAuthCalls("USER_PASSWORD_AUTH"), 1);
    const auto profile = data.Path() / "profiles" / "ada";
    ASSERT_TRUE(std::filesystem::exists(profile / "playerprefs.json"));
    ExpectNoSecretIn("the player's preferences", ReadText(profile / "playerprefs.json"));
    EXPECT_EQ(ReadText(profile / "playerprefs.json").find(StudentEmail), std::string::npos)
        << "the player's preferences hold the account's e-mail";

    RestartStandin();
    environment = Environment();
    {
        ChildProcess again(ProgramPath(), {"korvo", "--headless", "--profile", "ada"}, environment);
        ASSERT_TRUE(RunUntilReady(again)) << "stdout:\n" << again.Output() << "\nstderr:\n" << again.Errors();
    }
    EXPECT_EQ(InitiateAuthCalls("USER_PASSWORD_AUTH"), 0) << "the profile's session is restored, not signed in again";

    ChildProcess other(ProgramPath(), {"korvo", "--headless", "--profile", "ben"}, environment);
    // It has no way in, and ends saying so (StartupExitProcessTests).
    const ExitStatus ended = other.WaitForExit(ChildProcess::Clock::now() + Guard);
    EXPECT_TRUE(ended.Exited && ended.Code == 1) << "stderr:\n" << other.Errors();
    EXPECT_NE(other.Errors().find("has no -userName to sign in with"), std::string::npos) << other.Errors();
    EXPECT_EQ(other.Output().find(ReadyLine()), std::string::npos) << "another profile must not find Ada's session";
}

TEST_F(GameLoadProcess, AProfileNameThatIsNoFolderNameIsAClearStartError) {
    ChildProcess program(ProgramPath(), {"korvo", "--headless", "--profile", "../elsewhere"}, Environment());
    const ExitStatus status = program.WaitForExit(ChildProcess::Clock::now() + Guard);
    EXPECT_TRUE(status.Exited && status.Code == 1) << program.Errors();
    EXPECT_NE(program.Errors().find("may hold only letters, digits"), std::string::npos) << program.Errors();
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "elsewhere"));
}

}  // namespace
}  // namespace App::Testing
