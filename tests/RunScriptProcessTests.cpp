#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Testing/SourceTree.h"
#include "tests/ChildProcess.h"
#include "tests/StandinProcessTest.h"
#include "tests/TempDirectory.h"

namespace App::Testing {
namespace {

constexpr std::chrono::seconds Guard = ChildGuard;

// The run command on this build's programs (no package install, no release build), in a
// session of its own as a terminal would run it: its process group is the terminal's
// foreground group, which a Ctrl-C signals as a whole.
class RunScriptProcess : public ::testing::Test {
protected:
    void Start(std::vector<std::string> arguments) { Run(script, std::move(arguments)); }
    // As shipped (the shared world) unless `environment` says otherwise.
    void Run(std::optional<ChildProcess>& run, std::vector<std::string> arguments,
             const ChildProcess::EnvironmentChanges& environment = {}) {
        std::vector<std::string> command = {"setsid", "bash",
                                            (Platform::Testing::SourceRoot() / "scripts" / "run.sh").string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        ChildProcess::EnvironmentChanges changes{
            {"KORVO_SKIP_BUILD", "1"},
            {"KORVO_BIN_DIR", BuiltProgramPath("korvo").parent_path().string()},
            {"KORVO_DATA_DIR", data.Path().string()},
            {"KORVO_CONTENT_DIR", std::nullopt},
            {"KORVO_SENTRY_DSN", std::nullopt},
            {"KORVO_SERVER_PASSWORD", std::nullopt},
        };
        for (const auto& [name, value] : environment) changes[name] = value;
        run.emplace("/usr/bin/setsid", command, changes);
    }
    static bool Ready(ChildProcess& run, const std::string& line = ReadyLine()) {
        return run.ReadUntil([&run, &line] { return run.Output().find(line) != std::string::npos; },
                             ChildProcess::Clock::now() + Guard);
    }
    // The dedicated server's ready line, with its account's student.
    static std::string ServerReadyLine() { return "Settings game state to ready. student-server\n"; }
    // The server a player's run started for the folder, as it recorded it; 0 when none.
    int ServerPid() const { return std::atoi(ReadText(data.Path() / "standin" / "server.pid").c_str()); }
    std::filesystem::path ServerLog() const { return data.Path() / "server" / "server.log"; }
    // Until the server's log holds the text (or the guard passes).
    bool ServerLogged(const std::string& text) const {
        const auto deadline = ChildProcess::Clock::now() + Guard;
        while (ReadText(ServerLog()).find(text) == std::string::npos) {
            if (ChildProcess::Clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }
    // The stand-in the folder's runs use, as the first of them recorded it.
    int StandinPid() const { return std::atoi(ReadText(data.Path() / "standin" / "standin.pid").c_str()); }
    // Running, and not merely unreaped.
    static bool Running(int pid) {
        const std::string status = ReadText("/proc/" + std::to_string(pid) + "/status");
        return !status.empty() && !std::regex_search(status, std::regex("State:\\s*Z"));
    }
    std::string Describe() const {
        return "stdout:\n" + script->Output() + "\nstderr:\n" + script->Errors() + "\nstand-in's errors:\n" +
               ReadText(data.Path() / "standin" / "standin.err") + "\nserver's log:\n" + ReadText(ServerLog());
    }
    std::filesystem::path ReportFile() const { return data.Path() / "ErrorReports.jsonl"; }

    // The stand-in's real-time port, from the address it printed; 0 before it has.
    int RealtimePort() const {
        const std::string out = ReadText(data.Path() / "standin" / "standin.out");
        std::smatch match;
        static const std::regex address("korvo-standin real-time on ws://127\\.0\\.0\\.1:(\\d+)/");
        return std::regex_search(out, match, address) ? std::stoi(match[1].str()) : 0;
    }

    // Whether a TCP connection to that port of this machine is established: the
    // program's real-time connection, which a stand-in that stops first cuts.
    static bool ConnectedTo(int port) {
        char local[8];
        std::snprintf(local, sizeof local, ":%04X", port);
        for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
            std::ifstream file(table);
            std::string line;
            std::getline(file, line);  // the header
            while (std::getline(file, line)) {
                std::istringstream fields(line);
                std::string slot, localAddress, remoteAddress, state;
                fields >> slot >> localAddress >> remoteAddress >> state;
                if (state == "01" && localAddress.ends_with(local)) return true;
            }
        }
        return false;
    }

    // The connection's state is polled: nothing is printed when it is made.
    static bool WaitUntilConnectedTo(int port) {
        const auto deadline = ChildProcess::Clock::now() + Guard;
        while (!ConnectedTo(port)) {
            if (ChildProcess::Clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    TempDirectory data;
    std::optional<ChildProcess> script;
};

// Ctrl-C reaches the program, not the stand-in it still talks to: the program stops as
// asked, with nothing cut off under it (no error, so no error report), the stand-in goes
// after it, and the run's exit code is the program's.
TEST_F(RunScriptProcess, ACtrlCStopsTheProgramBeforeTheStandinAndFilesNoErrorReport) {
    Start({"--headless"});
    const bool ready = script->ReadUntil([this] { return script->Output().find(ReadyLine()) != std::string::npos; },
                                         ChildProcess::Clock::now() + Guard);
    ASSERT_TRUE(ready) << Describe();
    const int port = RealtimePort();
    ASSERT_GT(port, 0) << Describe();
    ASSERT_TRUE(WaitUntilConnectedTo(port)) << "the program never held its real-time connection\n" << Describe();

    script->SendSignalToGroup(SIGINT);
    const ExitStatus status = script->WaitForExit(ChildProcess::Clock::now() + Guard);

    ASSERT_FALSE(status.TimedOut) << Describe();
    EXPECT_TRUE(status.Exited) << "ended by signal " << status.Signal << "\n" << Describe();
    EXPECT_EQ(status.Code, 0) << Describe();
    EXPECT_NE(script->Output().find("Stop requested: the program ends once its data is saved"), std::string::npos)
        << "the program took the Ctrl-C itself\n"
        << Describe();
    EXPECT_EQ(script->Output().find("Stop requested again"), std::string::npos) << "one Ctrl-C is one request";
    EXPECT_EQ(script->Errors().find("End of file"), std::string::npos) << Describe();
    EXPECT_FALSE(std::filesystem::exists(ReportFile())) << ReadText(ReportFile());
}

// A server and its player run on one data folder: the second run finds the stand-in the
// first started (one key set for every token, one game-services database in the folder's
// GameServices/), the stand-in outlives the first run and ends with the last.
TEST_F(RunScriptProcess, RunsOfOneDataFolderShareOneStandinThatEndsWithTheLast) {
    Start({"-batchmode", "-dedicatedServer", "-serverHosting", "-matchmaking"});
    ASSERT_TRUE(Ready(*script, ServerReadyLine())) << Describe();
    const int standin = StandinPid();
    ASSERT_GT(standin, 0);
    std::optional<ChildProcess> player;
    Run(player, {"--headless", "--profile", "second"});
    ASSERT_TRUE(Ready(*player)) << player->Output() << player->Errors();

    EXPECT_EQ(StandinPid(), standin) << "the second run started a stand-in of its own";
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "GameServices")) << "the runs' shared game services";
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "server" / "GameServices"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "profiles" / "second" / "GameServices"));

    // The player first, so that it ends in its session; the server started by hand stays.
    player->SendSignalToGroup(SIGINT);
    const ExitStatus status = player->WaitForExit(ChildProcess::Clock::now() + Guard);
    ASSERT_FALSE(status.TimedOut) << player->Output() << player->Errors();
    EXPECT_EQ(status.Code, 0) << player->Errors();
    EXPECT_TRUE(Running(standin)) << "the stand-in went while a run still used it";
    EXPECT_EQ(script->Output().find("Stop requested"), std::string::npos) << "a player stopped the server\n"
                                                                          << Describe();

    script->SendSignalToGroup(SIGINT);
    const ExitStatus server = script->WaitForExit(ChildProcess::Clock::now() + Guard);
    ASSERT_FALSE(server.TimedOut) << Describe();
    EXPECT_EQ(server.Code, 0) << Describe();
    EXPECT_FALSE(Running(standin)) << "the last run left its stand-in running";
}

// A player's run needs the shared world's server: the first player of the folder starts
// it beside itself (its log in the folder's server/), the server signs in with its account,
// reaches its ready state and opens its session, and the player joins it
// through the matchmaker. A second player of the folder joins the same server; the server
// outlives the first player and ends with the last, and the stand-in after it.
TEST_F(RunScriptProcess, APlayersRunStartsTheFoldersServerWhichTheLastOfItsPlayersStops) {
    Start({"--headless", "--profile", "ada"});
    ASSERT_TRUE(Ready(*script)) << Describe();
    const int server = ServerPid();
    ASSERT_GT(server, 0) << Describe();
    EXPECT_TRUE(Running(server));
    EXPECT_NE(script->Errors().find("korvo: started the dedicated server"), std::string::npos) << Describe();
    const std::string serverLog = ReadText(ServerLog());
    EXPECT_NE(serverLog.find(ServerReadyLine()), std::string::npos) << Describe();
    EXPECT_NE(serverLog.find("StartGame took "), std::string::npos) << Describe();
    EXPECT_NE(serverLog.find("Ok: true"), std::string::npos) << Describe();
    EXPECT_NE(script->Output().find("MultiplayerGameStarter.InvokeAsync - MatchId obtained from matchmaker: "),
              std::string::npos)
        << Describe();
    EXPECT_NE(script->Output().find("Ok: true"), std::string::npos) << "the player's session start\n" << Describe();
    EXPECT_TRUE(ServerLogged("OnPlayerJoined: ")) << Describe();
    const int standin = StandinPid();

    std::optional<ChildProcess> ben;
    Run(ben, {"--headless", "--profile", "ben", "-userName", "ben.student@example.org"},
        {{"KORVO_SERVER_PASSWORD", "Tower-Blocks-43"}});
    ASSERT_TRUE(Ready(*ben, "Settings game state to ready. student-ben")) << ben->Output() << ben->Errors();
    EXPECT_EQ(ServerPid(), server) << "the second player started a server of its own";
    EXPECT_EQ(ben->Errors().find("korvo: started the dedicated server"), std::string::npos) << ben->Errors();
    EXPECT_NE(ben->Output().find("Ok: true"), std::string::npos) << ben->Output();

    script->SendSignalToGroup(SIGINT);
    const ExitStatus first = script->WaitForExit(ChildProcess::Clock::now() + Guard);
    ASSERT_FALSE(first.TimedOut) << Describe();
    EXPECT_EQ(first.Code, 0) << Describe();
    EXPECT_TRUE(Running(server)) << "the server went while a player still used it";

    ben->SendSignalToGroup(SIGINT);
    const ExitStatus last = ben->WaitForExit(ChildProcess::Clock::now() + Guard);
    ASSERT_FALSE(last.TimedOut) << ben->Output() << ben->Errors();
    EXPECT_EQ(last.Code, 0) << ben->Errors();
    EXPECT_FALSE(Running(server)) << "the last player left its server running\n" << ReadText(ServerLog());
    EXPECT_FALSE(Running(standin)) << "the last run left its stand-in running";
    EXPECT_NE(ReadText(ServerLog()).find("Stop requested: the program ends once its data is saved"), std::string::npos)
        << "the server was asked to stop\n"
        << ReadText(ServerLog());
}

// The program's own failure is the run's: its exit code comes through, the stand-in is
// stopped all the same.
TEST_F(RunScriptProcess, TheRunEndsWithTheProgramsExitCode) {
    Start({"--headless", "--no-such-option"});
    const ExitStatus status = script->WaitForExit(ChildProcess::Clock::now() + Guard);

    ASSERT_FALSE(status.TimedOut) << Describe();
    EXPECT_TRUE(status.Exited) << Describe();
    EXPECT_EQ(status.Code, 1) << Describe();
    EXPECT_NE(script->Errors().find("korvo: unknown option --no-such-option"), std::string::npos) << Describe();
}

}  // namespace
}  // namespace App::Testing
