#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/FrameStepping.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "app/GameProgram.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "tests/StandinEnvironment.h"
#include "tests/SteppedProgramOptions.h"
#include "tests/TempDirectory.h"

namespace App::Testing {

inline constexpr double FrameSeconds = 1.0 / 60;

// The shipped program in batch mode on a stepped clock, run until its root scope is built
// and the server's own first sign-in attempt has ended.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        program.emplace(SteppedProgramOptions(UnansweredServerArguments(), data.Path(), clock));
        WithoutUserPoolPauses(*program);
        Platform::Engine::Engine& engine = program->Engine();
        Platform::Testing::StepFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                           [this, &engine] {
                                               const auto scopes =
                                                   engine.Scenes().FindObjectsOfType<RuntimeMainLifetimeScope>();
                                               scope = scopes.empty() ? nullptr : scopes.front();
                                               return scope && scope->IsBuilt();
                                           },
                                           300);
        ASSERT_NE(scope, nullptr);
        ASSERT_TRUE(scope->IsBuilt()) << "the start-up did not finish";
        // The server's own sign-in (its user pool never answers) starts a few frames later and
        // sets the game state as it goes. The tests set states themselves, so they begin once
        // its first attempt has ended; its retry waits 2 s of game time.
        ASSERT_TRUE(Platform::Testing::PumpFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                                       [this] {
                                                           for (const std::string& line : console.Messages()) {
                                                               if (line.starts_with("Server sign-in failed"))
                                                                   return true;
                                                           }
                                                           return false;
                                                       }))
            << "the server's sign-in never ended";
    }

    std::vector<std::string> LoggedLines() const {
        std::vector<std::string> lines = console.Messages();
        for (std::string& line : console.ExceptionMessages()) lines.push_back(std::move(line));
        return lines;
    }

    // Steps frames until the task has completed (at most a second of game time).
    template <class T>
    void Finish(const Platform::Async::Task<T>& task) {
        Platform::Engine::Engine& engine = program->Engine();
        Platform::Testing::StepFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                           [&task] { return task.IsCompleted(); }, 60);
        ASSERT_TRUE(task.IsCompleted());
    }

    Platform::Testing::ScopedRecordingLogHandler console;
    // Set before the program reads its settings, put back after it has gone.
    ScopedEnvironment unansweredPool{UnansweredUserPool()};
    TempDirectory data;
    Platform::Engine::SteppedClock clock;
    std::optional<GameProgram> program;
    RuntimeMainLifetimeScope* scope = nullptr;
};

// The shipped program as a player without a window on a stepped clock, run until its root
// scope is built: the same scenes as the server's, built for a program with a display. It
// is given an account, and its user pool never answers.
class PlayerProgramFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameProgramOptions options = SteppedProgramOptions(
            {"korvo", "--headless", "-userName", "server@example.org", "-password", "Not-Checked-1"}, data.Path(),
            clock);
        options.BatchMode = false;
        program.emplace(options);
        WithoutUserPoolPauses(*program);
        Platform::Engine::Engine& engine = program->Engine();
        Platform::Testing::StepFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                           [this, &engine] {
                                               const auto scopes =
                                                   engine.Scenes().FindObjectsOfType<RuntimeMainLifetimeScope>();
                                               scope = scopes.empty() ? nullptr : scopes.front();
                                               return scope && scope->IsBuilt();
                                           },
                                           300);
        ASSERT_NE(scope, nullptr);
        ASSERT_TRUE(scope->IsBuilt()) << "the start-up did not finish";
    }

    Platform::Testing::ScopedRecordingLogHandler console;
    ScopedEnvironment unansweredPool{UnansweredUserPool()};
    TempDirectory data;
    Platform::Engine::SteppedClock clock;
    std::optional<GameProgram> program;
    RuntimeMainLifetimeScope* scope = nullptr;
};

}  // namespace App::Testing
