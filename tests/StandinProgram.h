#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "app/GameProgram.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "tests/StandinEnvironment.h"
#include "tests/TempDirectory.h"
#include "tools/standin/src/StandinServer.h"

namespace App::Testing {

// The game in this process on a stepped clock, pointed at a stand-in of its own on
// loopback, each with a fresh data folder; its console recorded. Going, it quits the game,
// puts the environment back and stops the stand-in.
class StandinProgram {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    // options: the program's arguments, mode and content; the data folder and the clock
    // are this fixture's. environment: changes on top of the stand-in's.
    StandinProgram(GameProgramOptions options, const EnvironmentChanges& environment);
    ~StandinProgram();
    StandinProgram(const StandinProgram&) = delete;
    StandinProgram& operator=(const StandinProgram&) = delete;

    Platform::Engine::Engine& Engine() { return _program->Engine(); }
    const GameProgramOptions& Options() const { return _options; }
    Tools::Standin::StandinServer& Standin() { return _standin; }
    // None until the root scope is built.
    RuntimeMainLifetimeScope* RootScope();

    // Steps frames until done holds. The stand-in answers on its own threads, so the
    // deadline (60 s) is real time, a guard against a hung run only.
    bool StepUntil(const std::function<bool()>& done);
    // Steps until the game is ready with a student.
    bool LoadToGameReady();

    Platform::Testing::ScopedRecordingLogHandler console;

private:
    TempDirectory _standinData;
    TempDirectory _data;
    Tools::Standin::StandinServer _standin;
    std::optional<ScopedEnvironment> _environment;
    Platform::Engine::SteppedClock _clock;
    GameProgramOptions _options;
    std::optional<GameProgram> _program;
};

}  // namespace App::Testing
