#include "game/gameservices/api/GameServicesInitializer.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/Application.h"
#include "Platform/Log/Debug.h"
#include "Platform/Services/ServicesException.h"
#include "base/utils/RuntimeBuildUtils.h"
#include "base/utils/StringUtils.h"
#include "game/startup/api/Startup/GameScenesLoader.h"

namespace Game::GameServices {

using Game::Startup::GameInitializationResult;
using Platform::Async::Task;
using Platform::Log::Debug;

namespace {

// The message of a failure that no later start can mend: the backend's data on this
// machine is unusable (it names the file and what is wrong); none for any other failure.
std::optional<std::string> UnusableDataOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Platform::Services::ServicesException& error) {
        if (error.Reason() == Platform::Services::ServicesErrorReason::DataUnusable) return std::string(error.what());
    } catch (...) {}
    return std::nullopt;
}

}  // namespace

GameServicesInitializer::GameServicesInitializer(Platform::Di::IObjectResolver& resolver)
    : _config(resolver.Resolve<MultiplayerUntrackedConfiguration>()),
      _core(resolver.Resolve<Platform::Services::IServicesCore>()),
      _publisher(resolver.Resolve<Platform::Bus::IAsyncPublisher<Game::World::GameEnvironmentInitializedEventArgs>>()) {
}

GameServicesInitializer::~GameServicesInitializer() { Dispose(); }

void GameServicesInitializer::Dispose() { _lifetime.Cancel(); }

std::string GameServicesInitializer::GetProfileName() {
    if (Base::Utils::RuntimeBuildUtils::IsServerBuild()) return ServerPlayerProfileName;
    if (Platform::Engine::Application::PersistentDataPath().find(CloneIdentifier) != std::string::npos) {
        return ClonePlayerProfileName;
    }
    return EditorPLayerProfileName;
}

// Inputs: none. State: the shared start (none, running, succeeded, or failed last time).
// Output: the start's result, the same for every caller of one start; after a failure the
// next call starts again.
Task<GameInitializationResult> GameServicesInitializer::InitializeAsync() {
    if (!_completion || _lastFailed) {
        _lastFailed = false;
        _completion = std::make_shared<Completion>();
        InitializeGameServicesAsync(_completion).Forget();
    }
    return _completion->GetTask();
}

// Inputs: the completion of this start. Output: the backend started, the environment name
// set, the shared result completed and the start announced; or the failure logged (with
// the environment and the profile) and carried by the result, nothing announced.
Task<void> GameServicesInitializer::InitializeGameServicesAsync(std::shared_ptr<Completion> completion) {
    const std::string environment = _config ? _config->Environment : std::string();
    const std::string profile = GetProfileName();
    std::exception_ptr failure;
    try {
        if (Base::Utils::StringUtils::IsNullOrWhiteSpace(environment)) {
            throw std::runtime_error("No game-services environment is configured");
        }
        Task<void> start = _core->InitializeAsync({environment, profile}, _lifetime.Token());
        co_await start;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The initializer itself is going: nobody is left to tell.
        if (Platform::Async::IsCancellation(failure) && _lifetime.IsCancellationRequested()) {
            completion->TrySetResult(GameInitializationResult(failure));
            co_return;
        }
        if (const auto unusable = UnusableDataOf(failure)) {
            // Trying again would meet the same file, and the game cannot run without its
            // backend: the start-up ends, leaving the file to the version that can read it.
            Debug::LogError(fmt::format("{}; the program ends", *unusable));
            Platform::Engine::Application::Quit(Game::Startup::GameScenesLoader::StartUpFailedExitCode);
        } else {
            Debug::LogError(fmt::format("Game services failed to initialize in environment '{}' with profile '{}'",
                                        environment, profile));
            Debug::LogException(failure);
        }
        // Marked before completing: a caller resumed by the completion may ask again at once.
        _lastFailed = true;
        completion->TrySetResult(GameInitializationResult(failure));
        co_return;
    }
    // Set before the result completes: a caller resumed by it (the remote configuration
    // working out its key) must see the environment.
    _initializedEnvironmentName = environment;
    const GameInitializationResult result(environment);
    completion->TrySetResult(result);
    try {
        Task<void> announce =
            _publisher->PublishAsync(Game::World::GameEnvironmentInitializedEventArgs(result), _lifetime.Token());
        co_await announce;
    } catch (...) {
        if (!Platform::Async::IsCancellation(std::current_exception())) Debug::LogException(std::current_exception());
    }
}

}  // namespace Game::GameServices
