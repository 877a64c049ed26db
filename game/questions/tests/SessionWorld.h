/*
 * Extends the question fixture with what a whole question run needs: more message brokers, a fake
 * server clock and real game settings. It plugs in through the Register hook, which Build calls
 * before the container is created, so a test still calls Build first. After that PublishGameState
 * can drive load state changes through the asynchronous publisher.
 */
#pragma once

#include <memory>
#include <utility>

#include "Platform/Bus/BusRegistration.h"
#include "game/gameservices/api/testing/FakeServerTimeService.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/questions/tests/QuestionWorld.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/GameSettings.h"
#include "game/startup/api/Settings/GameSettingsInitialConfig.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Questions::Testing {

// The brokers of a question run, the game state and the sign-in, the server clock and
// the settings hub, on the question world.
class SessionWorld : public QuestionWorld {
public:
    // The base version is empty, so nothing is lost by not calling it. A fixture derived from this
    // one that overrides Register again must call this version to keep these registrations.
    void Register(Platform::Di::ContainerBuilder& builder) override {
        const Platform::Bus::MessageBusOptions bus;
        Platform::Bus::RegisterMessageBroker<McqPhaseChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<McqLevelChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<McqLearningSessionEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Tower::TowerBaseReadyEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameSettingChangedEventArgs>(builder, bus);
        builder.RegisterInstance(serverTime).As<Game::GameServices::IServerTimeService>();
        builder.RegisterInstance(std::make_shared<Game::Startup::GameSettingsInitialConfig>());
        // A singleton, so the services and the test resolve the same settings object and see each
        // other's changes within one container.
        builder.Register<Game::Startup::GameSettings>(Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IGameSettings>();
    }

    void PublishGameState(std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> gameState) {
        // Kept in a local because Run takes the task by reference. Running it steps the engine
        // until the publish task completes, so the test goes on after that and not merely after
        // the message was sent. The default token never requests cancellation.
        Platform::Async::Task<void> published =
            QuestionWorld::Resolve<Platform::Bus::IAsyncPublisher<Game::Startup::GameLoadStateChangeEventArgs>>()
                ->PublishAsync(std::move(gameState), Platform::Async::CancellationToken());
        Run(published);
    }

    std::shared_ptr<Game::GameServices::Testing::FakeServerTimeService> serverTime =
        std::make_shared<Game::GameServices::Testing::FakeServerTimeService>();
};

}  // namespace Game::Questions::Testing
