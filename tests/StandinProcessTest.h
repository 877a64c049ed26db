#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "tests/ChildProcess.h"
#include "tests/TempDirectory.h"
#include "tools/standin/src/StandinServer.h"

namespace App::Testing {

// A guard against a hung child only: a whole load on loopback takes a second or two, most
// of it the sanitizers'.
inline constexpr std::chrono::seconds ChildGuard{60};

// The fixture student's account (tools/standin/fixtures/signin.json).
inline constexpr const char* StudentEmail = "ada.student@example.org";
inline constexpr const char* StudentPassword = "Tower-Blocks-42";
inline constexpr const char* StudentId = "student-ada";

// A program built beside this test binary.
std::filesystem::path BuiltProgramPath(const std::string& name);
std::string ReadText(const std::filesystem::path& path);
// What the game logs once the student's load is ready.
std::string ReadyLine();

// The stand-in on loopback, with a fresh data folder for it and one for the program, and
// the environment that points the program at it (what the run command exports).
class StandinProcessTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ChildProcess::EnvironmentChanges Environment();
    // Runs the program until its load is ready (or the guard passes), then stops it as a
    // service manager does; whether it got there.
    bool RunUntilReady(ChildProcess& program);
    // The user-pool calls of one kind of sign-in the stand-in has seen since it started.
    int InitiateAuthCalls(const std::string& flow);
    // Stops the stand-in and starts a new one over the same data folder, as a service
    // restarts between two runs of the program: it comes back at the same address.
    void RestartStandin();

    TempDirectory standinData;
    TempDirectory data;
    std::optional<Tools::Standin::StandinServer> standin;
};

}  // namespace App::Testing
