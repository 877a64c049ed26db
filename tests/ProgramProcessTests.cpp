#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Testing/SourceTree.h"
#include "core/Startup/GameScenesLoader.h"
#include "tests/ChildProcess.h"
#include "tests/TempDirectory.h"

namespace Runtime::App::Testing {
namespace {

// A guard against a hung child only; a healthy run takes well under a second. Reports
// stay on this machine: no service address reaches the child.
constexpr std::chrono::seconds Guard{60};

// The build puts the program beside the test binaries.
std::filesystem::path ProgramPath() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "korvo"; }

bool AnyLineMatches(const std::string& text, const std::regex& pattern) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, pattern)) return true;
    }
    return false;
}

// A copy of the shipped content whose scene list names a scene that no code registers.
void WriteContentWithAnUnregisteredScene(const std::filesystem::path& target) {
    std::filesystem::copy(Platform::Testing::SourceRoot() / "content", target,
                          std::filesystem::copy_options::recursive);
    const auto configPath = target / "config" / "GameScenesConfig.json";
    nlohmann::json config;
    {
        std::ifstream in(configPath);
        in >> config;
    }
    ASSERT_FALSE(config["AdditiveScenes"].empty());
    config["AdditiveScenes"][0]["ScenePath"] = "Scenes/NotRegistered.scene";
    std::ofstream(configPath) << config.dump(2);
}

TEST(ProgramProcess, ABatchModeServerStartsUpAndEndsCleanlyOnSigterm) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << ProgramPath();
    TempDirectory data;
    ChildProcess program(ProgramPath(), {"korvo", "-batchmode"},
                         {{"KORVO_DATA_DIR", data.Path().string()},
                          {"KORVO_CONTENT_DIR", std::nullopt},
                          {"KORVO_SENTRY_DSN", std::nullopt}});

    const bool started = program.ReadUntil(
        [&program] {
            return program.Output().find("Initializing game...") != std::string::npos ||
                   program.Output().find("The game load is not started") != std::string::npos;
        },
        ChildProcess::Clock::now() + Guard);
    ASSERT_TRUE(started) << "stdout:\n" << program.Output() << "\nstderr:\n" << program.Errors();

    program.SendSignal(SIGTERM);
    const ExitStatus status = program.WaitForExit(ChildProcess::Clock::now() + Guard);

    EXPECT_FALSE(status.TimedOut);
    EXPECT_TRUE(status.Exited) << "ended by signal " << status.Signal;
    EXPECT_EQ(status.Code, 0) << "stderr:\n" << program.Errors();
    EXPECT_EQ(program.Errors().find("Exception bootstrapping the game"), std::string::npos) << program.Errors();
    EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "server")) << "a server keeps its own data folder";
}

TEST(ProgramProcess, AStartUpFailureIsLoggedAsAServerErrorAndEndsTheProgramByItself) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << ProgramPath();
    TempDirectory data;
    TempDirectory content;
    const auto contentDirectory = content.Path() / "content";
    ASSERT_NO_FATAL_FAILURE(WriteContentWithAnUnregisteredScene(contentDirectory));
    ChildProcess program(ProgramPath(), {"korvo", "-batchmode"},
                         {{"KORVO_DATA_DIR", data.Path().string()},
                          {"KORVO_CONTENT_DIR", contentDirectory.string()},
                          {"KORVO_SENTRY_DSN", std::nullopt}});

    const ExitStatus status = program.WaitForExit(ChildProcess::Clock::now() + Guard);

    EXPECT_FALSE(status.TimedOut) << "the failure must end the program without a signal";
    EXPECT_TRUE(status.Exited) << "ended by signal " << status.Signal;
    EXPECT_EQ(status.Code, Runtime::Startup::GameScenesLoader::StartUpFailedExitCode)
        << "a service manager must see a failed start, not a clean stop";
    const std::regex errorLine(
        R"(^\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\] SERVER_LOG: Exception bootstrapping the game: )");
    EXPECT_TRUE(AnyLineMatches(program.Errors(), errorLine)) << "stderr:\n" << program.Errors();
    EXPECT_NE(program.Errors().find("Scenes/NotRegistered.scene"), std::string::npos) << "the message names the scene";
}

}  // namespace
}  // namespace Runtime::App::Testing
