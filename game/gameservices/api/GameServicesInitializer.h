#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Services/IServicesCore.h"
#include "game/gameservices/api/MultiplayerUntrackedConfiguration.h"
#include "game/startup/api/GameLoad/IGameServices.h"
#include "game/world/api/GameEnvironmentInitializedEventArgs.h"

namespace Game::GameServices {

// Starts the game-services backend with the environment of the environment file and the
// profile of this process, and announces the start. Every caller shares one start while
// it runs and its success for good; a failed start is tried again by the next call, so a
// total restart of the game load can recover. A backend whose data on this machine cannot
// be used (a damaged database, or one of a newer version) is no failure a retry mends:
// its message, naming the file, is logged as an error and the program quits with the
// start-up's failure code.
class GameServicesInitializer final : public Game::Startup::IGameServices, public Platform::Di::IDisposable {
public:
    static constexpr const char* EditorPLayerProfileName = "MainPlayer";
    static constexpr const char* ClonePlayerProfileName = "ClonePlayer";
    static constexpr const char* ServerPlayerProfileName = "Server";
    static constexpr const char* CloneIdentifier = "_clone_";

    // Resolves the MultiplayerUntrackedConfiguration, the backend (IServicesCore) and the
    // publisher of GameEnvironmentInitializedEventArgs.
    explicit GameServicesInitializer(Platform::Di::IObjectResolver& resolver);
    ~GameServicesInitializer() override;

    std::string InitializedEnvironmentName() const override { return _initializedEnvironmentName; }
    Platform::Async::Task<Game::Startup::GameInitializationResult> InitializeAsync() override;
    // Ends a start in progress (its callers get the cancellation as their failure).
    void Dispose() override;

    // "Server" on a server build; otherwise "ClonePlayer" when the data folder's path holds
    // "_clone_" (a second copy of the game on one machine), else "MainPlayer".
    static std::string GetProfileName();

private:
    using Completion = Platform::Async::TaskCompletionSource<Game::Startup::GameInitializationResult>;

    Platform::Async::Task<void> InitializeGameServicesAsync(std::shared_ptr<Completion> completion);

    std::shared_ptr<MultiplayerUntrackedConfiguration> _config;
    std::shared_ptr<Platform::Services::IServicesCore> _core;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<Game::World::GameEnvironmentInitializedEventArgs>> _publisher;
    std::shared_ptr<Completion> _completion;
    bool _lastFailed = false;
    std::string _initializedEnvironmentName;
    Platform::Async::CancellationTokenSource _lifetime;
};

}  // namespace Game::GameServices
