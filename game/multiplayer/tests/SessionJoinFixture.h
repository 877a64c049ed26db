/*
 * Builds a small program around the multiplayer module so that a test can drive a join and inspect
 * what was published on the way. Build comes first: it creates the engine, network, scene and
 * container, subscribes the recorders and resolves the starter that StartJoin invokes. The client
 * configuration and network conditions are handed over there, so a test adjusts them beforehand.
 * The test's own server and other players are separate runners that share the module's network and
 * session locator. Await steps the engine until a task completes, which is how the blocking
 * helpers make progress.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Async/IFrameClock.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Net/LoopbackTransport.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/Testing/FakePlayerAdmission.h"
#include "Platform/Net/Testing/FakeSessionLocator.h"
#include "Platform/Services/Testing/FakeJoinTickets.h"
#include "Platform/Services/Testing/FakeMatchmaker.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/multiplayer/Session/MultiplayerGameStarter.h"
#include "game/multiplayer/Session/MultiplayerModuleLifetimeScope.h"
#include "game/multiplayer/Session/NetworkRunnerBootstrapper.h"
#include "game/multiplayer/api/ConnectionStatusEventArgs.h"
#include "game/multiplayer/api/JoinGameWorldStateEventArgs.h"
#include "game/multiplayer/api/testing/FakeMultiplayerPlayerSpawner.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadingContextService.h"
#include "game/startup/api/GameLoad/RestartGameWithStudentRequestEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/tower/api/TowerEventArgs.h"
#include "game/ui/api/testing/RecordingNotifications.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/testing/FakeWorldGridService.h"
#include "platform/net/tests/NetSession.h"

namespace Game::Multiplayer::Testing {

// The multiplayer module as installed in its scene, with the game's neighbours faked, on
// the engine's stepped clock; every session (the module's and a test's own server) runs
// on one in-process network and finds the others through one session directory.
class SessionJoinFixture : public ::testing::Test {
protected:
    // PlayerConfiguration, StartServer and ConnectOther all use this one name, so that their
    // sessions meet in the same lobby.
    static constexpr const char* Lobby = "korvo-1.0.0";
    static constexpr const char* SessionName = "OpenWorldHelloWorld";
    // LiveBootstrappers finds the objects by this name, so it has to match the name the module's
    // bootstrapper objects carry.
    static constexpr const char* BootstrapperName = "NetworkRunnerBootstrapper";

    // The sessions end first, then the module, then the scene with the module's runners,
    // while the network they ran on still exists.
    ~SessionJoinFixture() override {
        Server.reset();
        Others.clear();
        // One more frame while the module still exists, so that work left over from the closed
        // sessions can run before the container goes. Engine is null if the test never called
        // Build.
        if (Engine) Engine->Step();
        // The handlers capture this fixture and write to its lists, so they are detached before
        // the module is taken down.
        Subscriptions.Dispose();
        Starter.reset();
        // Disposed explicitly because the pointer is shared: reset only gives up this reference
        // and would not end the container if another holder remained.
        if (Container) Container->Dispose();
        Container.reset();
        // Must be done here and not left to the members' own destruction. Members go in reverse
        // order of declaration, so Network would be destroyed before Engine, with the module's
        // runners in the scene still using it.
        Engine.reset();
    }

    // The program: a player's device, or with batchMode a dedicated server from arguments.
    void Build(std::vector<std::int32_t> retryIntervals, bool batchMode = false,
               std::vector<std::string> arguments = {}) {
        Platform::Engine::EngineOptions options;
        // The program's name takes the first place, as on a real command line: arguments {a, b}
        // become {korvo, a, b}.
        arguments.insert(arguments.begin(), "korvo");
        options.CommandLine = std::move(arguments);
        options.BatchMode = batchMode;
        Engine = std::make_unique<Platform::Testing::SteppedEngine>(options);
        // The stepped clock itself, which outlives the scene's runners as the engine goes.
        Platform::Engine::SteppedClock* clock = &Engine->Clock();
        // Made after the engine because it takes its time from the engine's clock, so delays on
        // the network pass only as frames are stepped. Changing Conditions is meant to happen
        // before this point.
        Network = std::make_unique<Platform::Net::LoopbackNetwork>([clock] { return clock->Now(); }, Conditions);
        // The loader does nothing: the scene starts empty, and the module's object is added by
        // hand below.
        Engine->Get().Scenes().RegisterScene("Multiplayer", [](Platform::Engine::Scene&) {});
        Platform::Engine::Scene& scene = Engine->Get().Scenes().LoadScene("Multiplayer");
        // AnnounceLocalEntities and LiveBootstrappers look at the active scene, so it has to be
        // this one.
        Engine->Get().Scenes().SetActiveScene(scene);

        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        // These are the events of the game's neighbours. The brokers for join states and
        // connection statuses, which are also resolved below, are left to the module's Install.
        Platform::Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::RestartGameWithStudentRequestEventArgs>(builder, bus);
        auto appUpdate = std::make_shared<Game::Startup::AppUpdateConfig>();
        appUpdate->SetAppVersion("1.0.0");
        builder.RegisterInstance(appUpdate);
        // One instance under both interfaces, so a state the test sets on Auth is seen whichever
        // of the two is asked for.
        builder.RegisterInstance(Auth)
            .As<Game::Auth::IAuthenticationServiceCollection>()
            .As<Game::Auth::IGameAuthStateContainer>();
        builder.RegisterInstance(LoadingContext).As<Game::Startup::IGameLoadingContextService>();
        builder.RegisterInstance(Notifications).As<Game::UI::INotificationService>();
        builder.RegisterInstance(std::make_shared<Game::World::Testing::FakeWorldGridService>())
            .As<Game::World::IWorldGridService>();
        // A factory and not an instance, because the fake needs the resolver, which exists only
        // once the container is built. Being a singleton, the object fetched below for
        // StateContainer is the same one the module gets.
        builder
            .RegisterFactory<Game::Startup::Testing::FakeStateContainer>(
                [](Platform::Di::IObjectResolver& resolver) {
                    return std::make_shared<Game::Startup::Testing::FakeStateContainer>(resolver);
                },
                Platform::Di::Lifetime::Singleton)
            .As<Game::Startup::IStateContainer>();

        auto& module = *scene.CreateGameObject("Multiplayer").AddComponent<MultiplayerModuleLifetimeScope>();
        // The module's settings are filled in by hand and have to be complete before Install is
        // called on it.
        module.multiplayerConfiguration = std::make_shared<MultiplayerConfigurations>();
        module.multiplayerConfiguration->buildConfig = ClientConfiguration;
        module.multiplayerLocalizationDatabase = std::make_shared<MultiplayerLocalizationDatabase>();
        module.serverRetryConfig = std::make_shared<GameServerRetryConfig>();
        module.serverRetryConfig->ServerRetryIntervals = std::move(retryIntervals);
        module.towerSpawnPositions = std::make_shared<TowerSpawnPositions>();
        module.runnerBootstrapperTemplate =
            [this](Platform::Engine::Transform* parent) -> Platform::Engine::GameObject& {
            // The count and the hook come before the object is made, so a test can act, for
            // instance by starting a server, just as the module begins another attempt.
            // BootstrappersMade counts attempts and does not fall when an object is destroyed.
            ++BootstrappersMade;
            if (OnBootstrapperMade) OnBootstrapperMade();
            Platform::Engine::GameObject& object = MultiplayerModuleLifetimeScope::DefaultRunnerBootstrapper(parent);
            // Replaces the transport of the default bootstrapper, so that the module's runner
            // connects through the in-process network and can reach the test's server.
            object.GetComponent<NetworkRunnerBootstrapper>()->transportFactory = [this] {
                return Network->CreateTransport();
            };
            return object;
        };
        module.Install(builder, bus);
        // The session's neighbours, in place of the game services' own.
        builder.RegisterInstance(Admission).As<Platform::Net::IPlayerAdmission>();
        builder.RegisterInstance(Locator).As<Platform::Net::ISessionLocator>();
        builder.RegisterInstance(Tickets).As<Platform::Services::IJoinTickets>();
        builder.RegisterInstance(Matchmaker).As<Platform::Services::IMatchmaker>();
        builder.RegisterInstance(Spawner).As<IMultiplayerPlayerSpawner>();
        builder.RegisterInstance(Objects).As<Platform::Net::INetworkObjectProvider>();
        Container = builder.Build();

        // Auth was created with the fixture, before there was a bus, so its publisher can be
        // supplied only after the container is built.
        Auth->Publisher = Container->Resolve<Platform::Bus::IPublisher<Game::Auth::GameAuthStateChangeEventArgs>>();
        // Links the two fakes: a ticket handed to the module becomes known to the admission for
        // the same session, so a server using it can recognise the player. NextIdentity is read
        // when the ticket is issued, so a test may change it between joins.
        Tickets->OnIssued = [this](const std::string& ticket, const std::string& session) {
            Admission->Issue(ticket, session, NextIdentity);
        };
        Subscriptions.Add(Container->Resolve<Platform::Bus::IAsyncSubscriber<JoinGameWorldStateEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const JoinGameWorldStateEventArgs> args, Platform::Async::CancellationToken) {
                // Stored by value, so the recorded state does not depend on the event object
                // living on.
                States.push_back(*args);
                return Platform::Async::CompletedTask();
            }));
        Subscriptions.Add(
            Container->Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::RestartGameWithStudentRequestEventArgs>>()
                ->Subscribe([this](std::shared_ptr<const Game::Startup::RestartGameWithStudentRequestEventArgs> args,
                                   Platform::Async::CancellationToken) {
                    Restarts.push_back(args->GameLoadContext);
                    return Platform::Async::CompletedTask();
                }));
        Subscriptions.Add(
            Container->Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()
                ->Subscribe([this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                                   Platform::Async::CancellationToken) {
                    // Load states arrive through their base type and only the error ones carry a
                    // code, so the others leave ErrorCodes untouched.
                    if (auto* error = dynamic_cast<const Game::Startup::GameLoadErrorEventArgs*>(args.get())) {
                        ErrorCodes.push_back(error->ErrorCode());
                    }
                    return Platform::Async::CompletedTask();
                }));
        Subscriptions.Add(Container->Resolve<Platform::Bus::IAsyncSubscriber<ConnectionStatusEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const ConnectionStatusEventArgs> args, Platform::Async::CancellationToken) {
                Statuses.push_back(args->Status);
                return Platform::Async::CompletedTask();
            }));
        StateContainer = std::dynamic_pointer_cast<Game::Startup::Testing::FakeStateContainer>(
            Container->Resolve<Game::Startup::IStateContainer>());
        // The game counts as ready before any join is attempted; a test that needs another state
        // sets it after Build.
        StateContainer->State = Game::Startup::GameState::GameReady;
        // The handler is asked for by its interface and cast back to the concrete type, which also
        // proves that the module's own starter is the one registered.
        Starter = std::dynamic_pointer_cast<MultiplayerGameStarter>(
            Container->Resolve<Platform::Bus::IAsyncRequestHandler<Game::Startup::JoinGameWorldRequestInput,
                                                                   Game::Startup::JoinGameWorldRequestOutput>>());
        // Null means that some other handler answered. An ASSERT in a helper leaves only the
        // helper, so the calling test still runs on.
        ASSERT_NE(Starter, nullptr);
    }

    // A player's configuration that joins the session by its name.
    static MultiplayerBuildConfiguration PlayerConfiguration() {
        MultiplayerBuildConfiguration configuration;
        configuration.GameMode = Platform::Net::GameMode::Client;
        configuration.SessionName = SessionName;
        configuration.LobbyName = Lobby;
        return configuration;
    }

    // A dedicated server of the session on the test's side, admitting the tickets issued.
    Platform::Net::NetworkRunner& StartServer(int maxPlayers = 4) {
        Server = std::make_unique<Platform::Net::NetworkRunner>();
        // The runner gets raw pointers, while the fixture's shared pointers keep the objects
        // alive. Both are set before Start, so they are in place when the session opens. The
        // destructor ends the server before either fake goes.
        Server->SetPlayerAdmission(Admission.get());
        Server->SetSessionLocator(Locator.get());
        Platform::Net::StartGameArgs args;
        args.Mode = Platform::Net::GameMode::Server;
        args.SessionName = SessionName;
        args.LobbyName = Lobby;
        args.MaxPlayers = maxPlayers;
        args.TransportFactory = [this] { return Network->CreateTransport(); };
        auto started = Await(Server->Start(std::move(args)));
        // A failed start is reported with its message, but the runner is still returned, so the
        // test continues with a server that is not running.
        EXPECT_TRUE(started.Ok) << started.ErrorMessage;
        return *Server;
    }

    // The local character and tower base as the spawner announces them on this peer.
    void AnnounceLocalEntities() {
        Platform::Engine::Scene& scene = *Engine->Get().Scenes().GetActiveScene();
        auto spawns = Container->Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>();
        Platform::Engine::GameObject& character = scene.CreateGameObject("LocalPlayer");
        Platform::Engine::GameObject& base = scene.CreateGameObject("LocalTowerBase");
        // Both events go through the one publisher of the base type, so a subscriber tells
        // character and tower base apart by the derived type. The true marks each as local to this
        // peer.
        spawns->Publish(
            Game::World::PlayerSpawnEventArgs(&character, true, Game::World::EntitySpawnEventType::Spawned));
        spawns->Publish(Game::Tower::TowerBaseSpawnEventArgs(&base, true, Game::World::EntitySpawnEventType::Spawned));
    }

    // Begins the join without stepping the engine. A test can then step frames, cancel or start a
    // server while the join is under way, and pass the task to Await at the end.
    Platform::Async::Task<Game::Startup::JoinGameWorldRequestOutput> StartJoin(
        Platform::Async::CancellationToken cancellation = {}) {
        // Uses the context the loading service holds at this moment, or a default one when none
        // has been set.
        const auto context = LoadingContext->GameLoadingContext().value_or(Game::Startup::GameLoadingContext());
        return Starter->InvokeAsync(Game::Startup::JoinGameWorldRequestInput(context), cancellation);
    }
    // Starts a join and steps the engine until it ends, for tests that care only about the
    // outcome.
    Game::Startup::JoinGameWorldRequestOutput Join() { return Await(StartJoin()); }

    // Another player's device dialling the session by name with a ticket the server knows.
    Platform::Net::StartGameResult ConnectOther(const std::string& ticket, Platform::Net::PlayerIdentity identity,
                                                const std::string& sessionName = SessionName) {
        // The ticket is made known before dialling, and for the session dialled, so that the
        // server can match it when the connection arrives.
        Admission->Issue(ticket, sessionName, std::move(identity));
        // Kept in Others so that the player stays connected after this call. The vector holds
        // pointers, so this reference stays good when further players are added.
        auto& runner = *Others.emplace_back(std::make_unique<Platform::Net::NetworkRunner>());
        runner.SetSessionLocator(Locator.get());
        Platform::Net::StartGameArgs args;
        args.Mode = Platform::Net::GameMode::Client;
        args.SessionName = sessionName;
        args.LobbyName = Lobby;
        // The token is the ticket's characters as raw bytes, without a terminating zero.
        args.ConnectionToken.assign(ticket.begin(), ticket.end());
        args.TransportFactory = [this] { return Network->CreateTransport(); };
        // Returned without an expectation, so that a test can also examine a refused connection.
        return Await(runner.Start(std::move(args)));
    }

    // Steps the engine until the task completes, and records a test failure if that does not
    // happen within the limit of 5000. The work moves on only as frames are stepped, so simply
    // blocking on the task would never finish it.
    template <typename T>
    T Await(Platform::Async::Task<T> task) {
        EXPECT_TRUE(Engine->StepUntil([&task] { return task.IsCompleted(); }, 5000));
        return task.GetResult();
    }

    // The code the join failed with; 0 for success or another exception.
    static int CodeOf(const Game::Startup::JoinGameWorldRequestOutput& output) {
        if (output.Success() || !output.Exception()) return 0;
        try {
            // An exception_ptr does not reveal its type; rethrowing it is the way to reach the
            // code.
            std::rethrow_exception(output.Exception());
        } catch (const Base::Utils::CodedException& coded) {
            return coded.Code();
        } catch (...) {
            return 0;
        }
    }

    // Counts the bootstrappers still present among the root objects of the active scene. Compared
    // with BootstrappersMade it shows the clean-up between attempts: three made and one live means
    // two are gone.
    int LiveBootstrappers() const {
        int count = 0;
        for (auto* object : Engine->Get().Scenes().GetActiveScene()->GetRootGameObjects()) {
            if (object->GetName() == BootstrapperName) ++count;
        }
        return count;
    }

    // Reduces the recorded events to their states, in the order heard, so that a test can compare
    // a whole join with one expected list.
    std::vector<JoinGameWorldState> StateSequence() const {
        std::vector<JoinGameWorldState> sequence;
        for (const auto& state : States) sequence.push_back(state.State);
        return sequence;
    }

    // The settings Build gives the module: by default a client joining SessionName in Lobby. A
    // test that wants another mode or name changes them before Build.
    MultiplayerBuildConfiguration ClientConfiguration = PlayerConfiguration();
    Platform::Net::LoopbackConditions Conditions;
    // Who the module's next ticket admits. ConnectOther does not use it, as it takes an identity
    // of its own.
    Platform::Net::PlayerIdentity NextIdentity{"sub-ada", "student-ada", "user-ada", "player-ada"};
    std::unique_ptr<Platform::Testing::SteppedEngine> Engine;
    std::unique_ptr<Platform::Net::LoopbackNetwork> Network;
    // Declared ahead of Auth, whose initialiser uses it: members are initialised in the order of
    // declaration.
    std::shared_ptr<Game::Auth::Testing::FakeAuthService> AuthService =
        std::make_shared<Game::Auth::Testing::FakeAuthService>();
    std::shared_ptr<Game::Auth::Testing::FakeAuthCollection> Auth =
        std::make_shared<Game::Auth::Testing::FakeAuthCollection>(AuthService);
    std::shared_ptr<Game::UI::Testing::RecordingNotifications> Notifications =
        std::make_shared<Game::UI::Testing::RecordingNotifications>();
    std::shared_ptr<Game::Startup::GameLoadingContextService> LoadingContext =
        std::make_shared<Game::Startup::GameLoadingContextService>();
    // Null until Build fetches it from the container.
    std::shared_ptr<Game::Startup::Testing::FakeStateContainer> StateContainer;
    // The load's error states, with their codes.
    std::vector<int> ErrorCodes;
    std::vector<ConnectionStatus> Statuses;
    std::shared_ptr<Platform::Net::Testing::FakePlayerAdmission> Admission =
        std::make_shared<Platform::Net::Testing::FakePlayerAdmission>();
    std::shared_ptr<Platform::Net::Testing::FakeSessionLocator> Locator =
        std::make_shared<Platform::Net::Testing::FakeSessionLocator>();
    std::shared_ptr<Platform::Services::Testing::FakeJoinTickets> Tickets =
        std::make_shared<Platform::Services::Testing::FakeJoinTickets>();
    std::shared_ptr<Platform::Services::Testing::FakeMatchmaker> Matchmaker =
        std::make_shared<Platform::Services::Testing::FakeMatchmaker>();
    std::shared_ptr<FakeMultiplayerPlayerSpawner> Spawner = std::make_shared<FakeMultiplayerPlayerSpawner>();
    // In place of the scene's instance provider: every object is acquired at once.
    std::shared_ptr<Platform::Net::Tests::TestProvider> Objects =
        std::make_shared<Platform::Net::Tests::TestProvider>();
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<MultiplayerGameStarter> Starter;
    // Null until StartServer is called; a second call puts a new runner in place of the first.
    std::unique_ptr<Platform::Net::NetworkRunner> Server;
    std::vector<std::unique_ptr<Platform::Net::NetworkRunner>> Others;
    std::vector<JoinGameWorldStateEventArgs> States;
    std::vector<Game::Startup::GameLoadingContext> Restarts;
    int BootstrappersMade = 0;
    // Optional: left empty, it is skipped. It runs on each attempt, before the new bootstrapper
    // exists.
    std::function<void()> OnBootstrapperMade;
    Platform::Bus::SubscriptionBag Subscriptions;
};

}  // namespace Game::Multiplayer::Testing
