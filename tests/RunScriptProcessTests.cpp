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
    void Run(std::optional<ChildProcess>& run, std::vector<std::string> arguments) {
        std::vector<std::string> command = {"setsid", "bash",
                                            (Platform::Testing::SourceRoot() / "scripts" / "run.sh").string()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        run.emplace("/usr/bin/setsid", command,
                    ChildProcess::EnvironmentChanges{
                        {"KORVO_SKIP_BUILD", "1"},
                        {"KORVO_BIN_DIR", BuiltProgramPath("korvo").parent_path().string()},
                        {"KORVO_DATA_DIR", data.Path().string()},
                        {"KORVO_CONTENT_DIR", std::nullopt},
                        {"KORVO_SENTRY_DSN", std::nullopt},
                        {"KORVO_SERVER_PASSWORD", std::nullopt},
                    });
    }
    static bool Ready(ChildProcess& run) {
        return run.ReadUntil([&run] { return run.Output().find(ReadyLine()) != std::string::npos; },
                             ChildProcess::Clock::now() + Guard);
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
               ReadText(data.Path() / "standin" / "standin.err");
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
    Start({"-batchmode"});
    ASSERT_TRUE(Ready(*script)) << Describe();
    const int standin = StandinPid();
    ASSERT_GT(standin, 0);
    std::optional<ChildProcess> player;
    Run(player, {"--headless", "--profile", "second"});
    ASSERT_TRUE(Ready(*player)) << player->Output() << player->Errors();

    EXPECT_EQ(StandinPid(), standin) << "the second run started a stand-in of its own";
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "GameServices")) << "the runs' shared game services";
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "server" / "GameServices"));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "profiles" / "second" / "GameServices"));

    script->SendSignalToGroup(SIGINT);
    ASSERT_FALSE(script->WaitForExit(ChildProcess::Clock::now() + Guard).TimedOut) << Describe();
    EXPECT_TRUE(Running(standin)) << "the stand-in went while a run still used it";

    player->SendSignalToGroup(SIGINT);
    const ExitStatus status = player->WaitForExit(ChildProcess::Clock::now() + Guard);
    ASSERT_FALSE(status.TimedOut) << player->Output() << player->Errors();
    EXPECT_EQ(status.Code, 0) << player->Errors();
    EXPECT_FALSE(Running(standin)) << "the last run left its stand-in running";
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
