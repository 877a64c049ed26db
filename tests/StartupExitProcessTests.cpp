#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/ChildProcess.h"
#include "tests/StandinProcessTest.h"
#include "tools/standin/src/RequestJournal.h"

namespace App::Testing {
namespace {

constexpr std::chrono::seconds Guard = ChildGuard;
constexpr const char* BenEmail = "ben.student@example.org";

// True when every folder above the path lets other users pass (the execute bit for others).
bool OthersCanReach(const std::filesystem::path& path) {
    for (auto folder = path.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        struct stat info {};
        if (::stat(folder.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) return false;
        if (folder == folder.root_path()) break;
    }
    return true;
}
constexpr const char* BenPassword = "Tower-Blocks-43";

std::filesystem::path ProgramPath() { return BuiltProgramPath("korvo"); }

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// A start that cannot get in ends by itself: exit code 1, and the line saying why written
// once to stderr (where the console puts errors). No signal is sent: the program must not
// need one.
class StartupExitProcess : public StandinProcessTest {
protected:
    void ExpectEndsWith(ChildProcess& program, const std::string& line) {
        const ExitStatus status = program.WaitForExit(ChildProcess::Clock::now() + Guard);
        EXPECT_FALSE(status.TimedOut) << "it never ended; stdout:\n" << program.Output();
        EXPECT_TRUE(status.Exited && status.Code == 1)
            << "code " << status.Code << ", signal " << status.Signal << "\nstderr:\n"
            << program.Errors();
        EXPECT_EQ(Occurrences(program.Errors(), line), 1u) << "stderr:\n" << program.Errors();
        EXPECT_EQ(program.Output().find(ReadyLine()), std::string::npos);
    }

    // Password sign-ins the user pool was sent.
    int PasswordSignIns() {
        int count = 0;
        for (const auto& entry : standin->Journal().Entries()) {
            if (entry.value("operation", "") == "InitiateAuth" &&
                entry["details"].value("AuthFlow", "") == "USER_PASSWORD_AUTH")
                ++count;
        }
        return count;
    }

    // Runs until the line is logged (or the guard passes), then stops the program as a
    // service manager does; whether the line came.
    bool RunUntil(ChildProcess& program, const std::string& line) {
        const bool seen = program.ReadUntil(
            [&program, &line] { return (program.Output() + program.Errors()).find(line) != std::string::npos; },
            ChildProcess::Clock::now() + Guard);
        program.SendSignal(SIGTERM);
        const ExitStatus status = program.WaitForExit(ChildProcess::Clock::now() + Guard);
        EXPECT_TRUE(status.Exited && status.Code == 0) << "stderr:\n" << program.Errors();
        return seen;
    }
};

// The server's account is refused: the password goes out once, never again, and the
// server ends instead of retrying for ever (each refused password counts towards the
// pool's lockout).
TEST_F(StartupExitProcess, AServerWhoseAccountIsRefusedEndsAfterOneAttempt) {
    const struct {
        const char* Name;
        const char* UserName;
        const char* Line;
    } cases[] = {
        {"wrong password", StudentEmail,
         "The server's sign-in was refused (NotAuthorizedException: Incorrect username or password.); the program "
         "ends"},
        {"unknown user", "nobody@example.org",
         "The server's sign-in was refused (UserNotFoundException: User does not exist.); the program ends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        standin->Journal().Clear();
        ChildProcess program(ProgramPath(), {"korvo", "-batchmode", "-userName", c.UserName, "-password", "Not-It-1"},
                             Environment());
        ExpectEndsWith(program, c.Line);
        EXPECT_EQ(PasswordSignIns(), 1);
        EXPECT_EQ((program.Output() + program.Errors()).find("Not-It-1"), std::string::npos)
            << "the password is logged";
    }
}

// A server given no account can never sign in: it says so and ends.
TEST_F(StartupExitProcess, AServerWithoutAnAccountEnds) {
    ChildProcess program(ProgramPath(), {"korvo", "-batchmode"}, Environment());
    ExpectEndsWith(program, "The server cannot sign in (No saved credentials found); the program ends");
    EXPECT_NE(program.Errors().find("Username not provided"), std::string::npos) << program.Errors();
    EXPECT_EQ(PasswordSignIns(), 0);
}

// A player without a window has no other way in than its command line's account.
TEST_F(StartupExitProcess, AHeadlessPlayerWhoseSignInIsRefusedEnds) {
    const struct {
        const char* Name;
        const char* UserName;
        std::optional<Tools::Standin::InjectedFault> Fault;
        const char* Line;
    } cases[] = {
        {"wrong password", StudentEmail, std::nullopt,
         "The client's sign-in was refused (NotAuthorizedException: Incorrect username or password.); the program "
         "ends"},
        {"unknown user", "nobody@example.org", std::nullopt,
         "The client's sign-in was refused (UserNotFoundException: User does not exist.); the program ends"},
        {"a reset required", StudentEmail,
         Tools::Standin::InjectedFault{"InitiateAuth", 400, "PasswordResetRequiredException",
                                       "Password reset required for the user", 1},
         "The client's sign-in was refused (PasswordResetRequiredException: Password reset required for the user); "
         "the program ends"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        standin->Journal().Clear();
        if (c.Fault) standin->Journal().Inject(*c.Fault);
        auto environment = Environment();
        environment["KORVO_SERVER_PASSWORD"] = "Not-It-1";
        ChildProcess program(ProgramPath(), {"korvo", "--headless", "--profile", "ada", "-userName", c.UserName},
                             environment);
        ExpectEndsWith(program, c.Line);
        EXPECT_EQ((program.Output() + program.Errors()).find("Not-It-1"), std::string::npos)
            << "the password is logged";
    }
}

TEST_F(StartupExitProcess, AHeadlessPlayerWithoutAnAccountEnds) {
    ChildProcess program(ProgramPath(), {"korvo", "--headless", "--profile", "ada"}, Environment());
    ExpectEndsWith(program, "The client is signed out and has no -userName to sign in with; the program ends");
}

// No answer is no refusal: a player whose user pool cannot be reached keeps trying after
// a pause, and ends only when asked.
TEST_F(StartupExitProcess, AHeadlessPlayerWhoseUserPoolCannotBeReachedTriesAgain) {
    auto environment = Environment();
    environment["KORVO_SERVER_PASSWORD"] = StudentPassword;
    // Nothing listens on port 1 of the loopback: every connection is refused.
    environment["KORVO_USER_POOL_ENDPOINT"] = "http://127.0.0.1:1/";
    ChildProcess program(ProgramPath(), {"korvo", "--headless", "--profile", "ada", "-userName", StudentEmail},
                         environment);
    EXPECT_TRUE(RunUntil(program, "The client's sign-in failed; retrying in 2 s")) << "stdout:\n" << program.Output();
    EXPECT_EQ(program.Errors().find("the program ends"), std::string::npos) << program.Errors();
}

// A profile that remembers Ada, started with Ben's account, signs Ada out first and comes
// up as Ben; the profile remembers Ben from then on.
TEST_F(StartupExitProcess, AnotherAccountOnAProfileSignsInAsThatAccount) {
    auto environment = Environment();
    environment["KORVO_SERVER_PASSWORD"] = StudentPassword;
    {
        ChildProcess ada(ProgramPath(), {"korvo", "--headless", "--profile", "ada", "-userName", StudentEmail},
                         environment);
        ASSERT_TRUE(RunUntil(ada, ReadyLine())) << "stdout:\n" << ada.Output() << "\nstderr:\n" << ada.Errors();
    }
    const std::string benReady = "Settings game state to ready. student-ben";
    environment["KORVO_SERVER_PASSWORD"] = BenPassword;
    {
        ChildProcess ben(ProgramPath(), {"korvo", "--headless", "--profile", "ada", "-userName", BenEmail},
                         environment);
        ASSERT_TRUE(RunUntil(ben, benReady)) << "stdout:\n" << ben.Output() << "\nstderr:\n" << ben.Errors();
        EXPECT_NE(ben.Output().find("The remembered account is not the one this run is given: it is signed out first"),
                  std::string::npos);
        EXPECT_EQ(ben.Output().find(ReadyLine()), std::string::npos) << "Ada's session came back";
    }
    EXPECT_EQ(PasswordSignIns(), 2);

    environment["KORVO_SERVER_PASSWORD"] = std::nullopt;
    ChildProcess again(ProgramPath(), {"korvo", "--headless", "--profile", "ada"}, environment);
    EXPECT_TRUE(RunUntil(again, benReady)) << "stdout:\n" << again.Output() << "\nstderr:\n" << again.Errors();
    EXPECT_EQ(PasswordSignIns(), 2) << "Ben's session is restored";
}

// ---- The data folder --------------------------------------------------------------------------

// A data folder that cannot be made ends the start before anything runs, with one line
// naming it.
TEST_F(StartupExitProcess, ADataFolderThatCannotBeMadeEndsTheStart) {
    const auto file = data.Path() / "a-file";
    std::ofstream(file) << "not a folder";
    auto environment = Environment();
    environment["KORVO_DATA_DIR"] = (file / "korvo").string();
    const struct {
        const char* Name;
        std::vector<std::string> Arguments;
        std::filesystem::path Folder;
    } cases[] = {
        // The folder every run shares comes first, a server's own below it.
        {"server", {"korvo", "-batchmode"}, file / "korvo"},
        {"headless player", {"korvo", "--headless", "--profile", "ada"}, file / "korvo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ChildProcess program(ProgramPath(), c.Arguments, environment);
        const ExitStatus status = program.WaitForExit(ChildProcess::Clock::now() + Guard);
        EXPECT_TRUE(status.Exited && status.Code == 1) << program.Errors();
        EXPECT_EQ(program.Errors(),
                  "korvo: The data folder " + c.Folder.string() + " cannot be created (Not a directory)\n");
    }
}

// A data folder that is there but takes no file (its mode bits allow reading only) ends the
// start the same way. Root passes every mode bit, so as root the program runs as nobody.
TEST_F(StartupExitProcess, ADataFolderThatCannotBeWrittenEndsTheStart) {
    std::string program = ProgramPath().string();
    std::vector<std::string> arguments = {"korvo"};
    if (::geteuid() == 0) {
        program = "/usr/bin/setpriv";
        if (!std::filesystem::exists(program)) GTEST_SKIP() << "root passes every mode bit, and setpriv is not here";
        arguments = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", ProgramPath().string()};
        // The other user reaches the program and the data folder only through folders that let
        // others pass; a checkout under a private folder cannot be run that way.
        for (const auto& path : {ProgramPath(), data.Path()})
            if (!OthersCanReach(path)) GTEST_SKIP() << path << " is under a folder others cannot pass";
    }
    arguments.insert(arguments.end(), {"--headless", "--profile", "ada"});
    const auto folder = data.Path() / "read-only";
    std::filesystem::create_directories(folder / "profiles" / "ada");
    for (const auto& step : {data.Path(), folder, folder / "profiles"}) ::chmod(step.c_str(), 0755);
    ::chmod((folder / "profiles" / "ada").c_str(), 0555);
    auto environment = Environment();
    environment["KORVO_DATA_DIR"] = folder.string();

    ChildProcess child(program, arguments, environment);
    const ExitStatus status = child.WaitForExit(ChildProcess::Clock::now() + Guard);
    ::chmod((folder / "profiles" / "ada").c_str(), 0755);
    EXPECT_TRUE(status.Exited && status.Code == 1) << child.Errors();
    EXPECT_EQ(child.Errors(), "korvo: The data folder " + (folder / "profiles" / "ada").string() +
                                  " cannot be written (Permission denied)\n");
}

// ---- The profile's data ------------------------------------------------------------------------

// A profile another program runs on is refused: the second start ends with the line naming
// the profile, and the first runs on unharmed to its own stop.
TEST_F(StartupExitProcess, ASecondStartOnAProfileInUseEndsTheStart) {
    auto environment = Environment();
    environment["KORVO_SERVER_PASSWORD"] = StudentPassword;
    const std::vector<std::string> arguments = {"korvo", "--headless", "--profile", "ada", "-userName", StudentEmail};
    ChildProcess first(ProgramPath(), arguments, environment);
    ASSERT_TRUE(first.ReadUntil([&first] { return first.Output().find(ReadyLine()) != std::string::npos; },
                                ChildProcess::Clock::now() + Guard))
        << "stdout:\n"
        << first.Output() << "\nstderr:\n"
        << first.Errors();

    ChildProcess second(ProgramPath(), arguments, environment);
    const ExitStatus status = second.WaitForExit(ChildProcess::Clock::now() + Guard);
    EXPECT_TRUE(status.Exited && status.Code == 1) << second.Errors();
    EXPECT_EQ(second.Errors(), "korvo: The profile ada is in use by another program (its data folder " +
                                   (data.Path() / "profiles" / "ada").string() + " is locked); end that one first\n");
    EXPECT_EQ(second.Output().find(ReadyLine()), std::string::npos);

    first.SendSignal(SIGTERM);
    const ExitStatus stopped = first.WaitForExit(ChildProcess::Clock::now() + Guard);
    EXPECT_TRUE(stopped.Exited && stopped.Code == 0) << "stderr:\n" << first.Errors();
}

// The game-services database of the data folder holds a schema mark this version cannot use:
// the start ends with the line naming the file and what is wrong, and the file is left
// byte for byte as it was.
TEST_F(StartupExitProcess, AGameServicesDatabaseThisVersionCannotUseEndsTheStart) {
    const struct {
        const char* Name;  // also the data folder's
        const char* Mark;
        const char* Said;
    } cases[] = {
        {"no-number", "one", "its schema mark \"one\" is no version number"},
        {"newer-version", "7", "it was made by a newer version of the game (schema 7; this one reads schema 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The shipped streaming-assets file names the environment "development".
        const auto file = data.Path() / c.Name / "GameServices" / "development.sqlite3";
        std::filesystem::create_directories(file.parent_path());
        {
            sqlite3* raw = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
            const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(raw, sqlite3_close);
            const std::string sql = std::string("CREATE TABLE meta (name TEXT PRIMARY KEY, value TEXT NOT NULL);") +
                                    "INSERT INTO meta VALUES ('schema_version', '" + c.Mark + "');";
            ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        const std::string before = ReadText(file);
        auto environment = Environment();
        environment["KORVO_DATA_DIR"] = (data.Path() / c.Name).string();
        environment["KORVO_SERVER_PASSWORD"] = StudentPassword;
        ChildProcess program(ProgramPath(), {"korvo", "--headless", "--profile", "ada", "-userName", StudentEmail},
                             environment);
        ExpectEndsWith(program, "The game-services database " + file.string() + " cannot be used: " + c.Said +
                                    "; the program ends");
        EXPECT_EQ(ReadText(file), before) << "the file was changed";
    }
}

}  // namespace
}  // namespace App::Testing
