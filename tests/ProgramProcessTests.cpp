#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Testing/SourceTree.h"
#include "game/startup/api/Startup/GameScenesLoader.h"
#include "tests/ChildProcess.h"
#include "tests/TempDirectory.h"

namespace App::Testing {
namespace {

// A guard against a hung child only; a healthy run takes well under a second. Reports
// stay on this machine: no service address reaches the child.
constexpr std::chrono::seconds Guard{60};

// The build puts the program beside the test binaries.
std::filesystem::path ProgramPath() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "korvo"; }

// The child's environment: its own data folder, no content override unless given, and no
// report service address.
ChildProcess::EnvironmentChanges ProgramEnvironment(const TempDirectory& data,
                                                    std::optional<std::filesystem::path> content = std::nullopt) {
    return {{"KORVO_DATA_DIR", data.Path().string()},
            {"KORVO_CONTENT_DIR", content ? std::optional<std::string>(content->string()) : std::nullopt},
            {"KORVO_SENTRY_DSN", std::nullopt}};
}

bool HasStarted(const ChildProcess& program) {
    return program.Output().find("Initializing game...") != std::string::npos ||
           program.Output().find("The game load is not started") != std::string::npos;
}

bool AnyLineMatches(const std::string& text, const std::regex& pattern) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, pattern)) return true;
    }
    return false;
}

// Makes the content's scene list name a scene that no code registers.
void ListAnUnregisteredScene(const std::filesystem::path& content) {
    const auto configPath = content / "config" / "GameScenesConfig.json";
    nlohmann::json config;
    {
        std::ifstream in(configPath);
        in >> config;
    }
    ASSERT_FALSE(config["AdditiveScenes"].empty());
    config["AdditiveScenes"][0]["ScenePath"] = "Scenes/NotRegistered.scene";
    std::ofstream(configPath) << config.dump(2);
}

// A copy of the shipped content whose scene list names a scene that no code registers.
void WriteContentWithAnUnregisteredScene(const std::filesystem::path& target) {
    std::filesystem::copy(Platform::Testing::SourceRoot() / "content", target,
                          std::filesystem::copy_options::recursive);
    ListAnUnregisteredScene(target);
}

// Starts the program, waits until its start-up has run, stops it as a service manager does
// and expects the clean end.
void ExpectAStartAndACleanStopOnSigterm(const std::filesystem::path& programPath, const TempDirectory& data) {
    ChildProcess program(programPath, {"korvo", "-batchmode"}, ProgramEnvironment(data));

    const bool started =
        program.ReadUntil([&program] { return HasStarted(program); }, ChildProcess::Clock::now() + Guard);
    ASSERT_TRUE(started) << "stdout:\n" << program.Output() << "\nstderr:\n" << program.Errors();

    program.SendSignal(SIGTERM);
    const ExitStatus status = program.WaitForExit(ChildProcess::Clock::now() + Guard);

    EXPECT_FALSE(status.TimedOut);
    EXPECT_TRUE(status.Exited) << "ended by signal " << status.Signal;
    EXPECT_EQ(status.Code, 0) << "stderr:\n" << program.Errors();
    EXPECT_EQ(program.Errors().find("Exception bootstrapping the game"), std::string::npos) << program.Errors();
}

// Runs a program to its end and expects it to end by itself with the code given.
void ExpectToExitWith(ChildProcess& program, int code) {
    const ExitStatus status = program.WaitForExit(ChildProcess::Clock::now() + Guard);
    EXPECT_FALSE(status.TimedOut) << "stdout:\n" << program.Output() << "\nstderr:\n" << program.Errors();
    EXPECT_TRUE(status.Exited) << "ended by signal " << status.Signal;
    EXPECT_EQ(status.Code, code) << "stdout:\n" << program.Output() << "\nstderr:\n" << program.Errors();
}

// The build folder may be anywhere: the program finds the source tree's content without
// KORVO_CONTENT_DIR.
TEST(ProgramProcess, ABatchModeServerStartsUpAndEndsCleanlyOnSigterm) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << ProgramPath();
    TempDirectory data;

    ASSERT_NO_FATAL_FAILURE(ExpectAStartAndACleanStopOnSigterm(ProgramPath(), data));
    EXPECT_TRUE(std::filesystem::is_directory(data.Path() / "server")) << "a server keeps its own data folder";
}

// `cmake --install` into a fresh prefix: the installed program runs on the content installed
// beside it, ahead of the source tree it was built from.
TEST(ProgramProcess, TheInstalledProgramRunsOnTheContentInstalledBesideIt) {
    TempDirectory prefix;
    TempDirectory data;
    ChildProcess install(KORVO_TESTS_CMAKE_COMMAND,
                         {"cmake", "--install", KORVO_TESTS_BUILD_DIR, "--prefix", prefix.Path().string()}, {});
    ASSERT_NO_FATAL_FAILURE(ExpectToExitWith(install, 0));
    const auto installedProgram = prefix.Path() / "bin" / "korvo";
    const auto installedContent = prefix.Path() / "share" / "korvo" / "content";
    ASSERT_TRUE(std::filesystem::exists(installedProgram));
    ASSERT_TRUE(std::filesystem::is_directory(installedContent / "config"));

    ASSERT_NO_FATAL_FAILURE(ExpectAStartAndACleanStopOnSigterm(installedProgram, data));

    // Only the installed copy names the unregistered scene: failing on it shows which
    // content the program read.
    ASSERT_NO_FATAL_FAILURE(ListAnUnregisteredScene(installedContent));
    ChildProcess broken(installedProgram, {"korvo", "-batchmode"}, ProgramEnvironment(data));
    ExpectToExitWith(broken, Game::Startup::GameScenesLoader::StartUpFailedExitCode);
    EXPECT_NE(broken.Errors().find("Scenes/NotRegistered.scene"), std::string::npos) << broken.Errors();
}

TEST(ProgramProcess, AStartUpFailureIsLoggedAsAServerErrorAndEndsTheProgramByItself) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath())) << ProgramPath();
    TempDirectory data;
    TempDirectory content;
    const auto contentDirectory = content.Path() / "content";
    ASSERT_NO_FATAL_FAILURE(WriteContentWithAnUnregisteredScene(contentDirectory));
    ChildProcess program(ProgramPath(), {"korvo", "-batchmode"}, ProgramEnvironment(data, contentDirectory));

    const ExitStatus status = program.WaitForExit(ChildProcess::Clock::now() + Guard);

    EXPECT_FALSE(status.TimedOut) << "the failure must end the program without a signal";
    EXPECT_TRUE(status.Exited) << "ended by signal " << status.Signal;
    EXPECT_EQ(status.Code, Game::Startup::GameScenesLoader::StartUpFailedExitCode)
        << "a service manager must see a failed start, not a clean stop";
    const std::regex errorLine(
        R"(^\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}\] SERVER_LOG: Exception bootstrapping the game: )");
    EXPECT_TRUE(AnyLineMatches(program.Errors(), errorLine)) << "stderr:\n" << program.Errors();
    EXPECT_NE(program.Errors().find("Scenes/NotRegistered.scene"), std::string::npos) << "the message names the scene";
}

}  // namespace
}  // namespace App::Testing
