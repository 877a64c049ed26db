#include "tests/StandinProgram.h"

#include <chrono>
#include <utility>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/SceneManager.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace App::Testing {

namespace {

EnvironmentChanges Merged(EnvironmentChanges base, const EnvironmentChanges& changes) {
    for (const auto& [name, value] : changes) base[name] = value;
    return base;
}

}  // namespace

StandinProgram::StandinProgram(GameProgramOptions options, const EnvironmentChanges& environment)
    : _standin(Tools::Standin::StandinOptions(KORVO_STANDIN_FIXTURES, 0, _standinData.Path())),
      _options(std::move(options)) {
    _standin.Start();
    _environment.emplace(Merged(StandinEnvironment(_standin, _data.Path()), environment));
    _options.PersistentDataDirectory = _data.Path();
    _options.Clock = &_clock;
    _program.emplace(_options);
}

StandinProgram::~StandinProgram() {
    Platform::Engine::Application::Quit();
    // Quitting takes frames to finish: at most 60 are stepped, one second of game time, and then
    // the program is destroyed regardless.
    for (int frame = 0; frame < 60 && !Engine().HasQuit(); ++frame) Engine().Step(FrameSeconds);
    _program.reset();
    _environment.reset();
    _standin.Stop();
}

RuntimeMainLifetimeScope* StandinProgram::RootScope() {
    const auto scopes = Engine().Scenes().FindObjectsOfType<RuntimeMainLifetimeScope>();
    return scopes.empty() ? nullptr : scopes.front();
}

bool StandinProgram::StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) Engine().Step(FrameSeconds);
    // Asked once more after the loop, so a condition met by the last frame still counts; done must
    // therefore bear being called again after it was true.
    return done();
}

bool StandinProgram::LoadToGameReady() {
    std::shared_ptr<Game::Startup::IStateContainer> state;
    return StepUntil([&] {
        RuntimeMainLifetimeScope* scope = RootScope();
        // Resolved once, when the scope is built, and kept for later frames.
        if (!state && scope && scope->IsBuilt()) state = scope->Container()->Resolve<Game::Startup::IStateContainer>();
        return state && state->GameState() == Game::Startup::GameState::GameReady;
    });
}

}  // namespace App::Testing
