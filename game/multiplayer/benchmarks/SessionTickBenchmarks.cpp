// One server tick of a shared-world session on the in-process network with 2, 16 and 64
// players beside the empty one (the running server and its services, no players). Each
// player's character carries what the server runs for it: its area of interest
// (AoIPlayer), the interest in the characters near it (NetworkCharacterInterestActivator
// over the grid), its owner's identity (NetworkPlayerInfo) and a networked pose; the grid
// service is ticked as the entry point it is, and one server-services object holds every
// player's metadata (ServerPlayerMetadataProvider) and the server's facts with its player
// count (ServerInfoSyncer). A player is a bare transport speaking the layer's wire (a hello
// with its join ticket, then an input each tick), so the time measured is the server's
// frame, not that of one runner per player.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "Platform/Net/LoopbackTransport.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/NetworkTransform.h"
#include "Platform/Net/Testing/FakePlayerAdmission.h"
#include "game/multiplayer/Gameplay/AoIPlayer.h"
#include "game/multiplayer/Gameplay/NetworkCharacterInterestActivator.h"
#include "game/multiplayer/Gameplay/NetworkPlayerGridService.h"
#include "game/multiplayer/Gameplay/NetworkPlayerInfo.h"
#include "game/multiplayer/Gameplay/ServerInfoSyncer.h"
#include "game/multiplayer/Gameplay/ServerPlayerMetadataProvider.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"
#include "game/multiplayer/api/GameServerInfo.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/multiplayer/api/testing/FakeMultiplayerPlayerSpawner.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"
#include "game/world/api/testing/FakeWorldGridService.h"
#include "platform/net/benchmarks/SimulatedPlayer.h"

namespace {

using namespace Platform;
using namespace Platform::Net;
using namespace Game::Multiplayer;
using Platform::Net::Benchmarks::SimulatedPlayer;

constexpr double TickSeconds = 1.0 / 60.0;
constexpr const char* CharacterType = MultiplayerSpawnContent::PlayerTypeName;
constexpr const char* ServerServicesType = MultiplayerSpawnContent::ServerServicesTypeName;
constexpr const char* SessionName = "OpenWorld";

// The characters stand on a square lattice, 8 to a row, 30 units apart, and each walks a
// circle of 12 units round its lattice point at 6 units a second, each from its own start
// on the circle (2.4 radians on from the last one's). Two neighbours of a row then swing
// between 8 and 52 units apart, across the characters' 48 units of interest, so the session
// keeps making and dropping interest between them, the same way in every run.
constexpr int LatticeColumns = 8;
constexpr float LatticeSpacing = 30.0f;
constexpr float CircleRadius = 12.0f;
constexpr float WalkSpeed = 6.0f;
constexpr float StartPhaseStep = 2.4f;

Engine::Vector3 LatticePoint(int slot) {
    return {LatticeSpacing * static_cast<float>(slot % LatticeColumns), 0.0f,
            LatticeSpacing * static_cast<float>(slot / LatticeColumns)};
}

// The server's locomotion of one character in the fixed pattern: each tick of a moving
// session it places the transform one tick further round its circle. Added before the
// networked pose and the game's components, so that they all see this tick's position.
class CircleWalker final : public INetworkBehaviour {
public:
    CircleWalker(Engine::Transform& transform, int slot, const bool& moving)
        : _transform(transform), _slot(slot), _moving(moving) {
        Place();
    }
    void FixedUpdateNetwork(NetworkObject& object) override {
        if (!object.HasStateAuthority() || !_moving) return;
        ++_ticks;
        Place();
    }

private:
    void Place() {
        const float angle = StartPhaseStep * static_cast<float>(_slot) +
                            WalkSpeed / CircleRadius * static_cast<float>(static_cast<double>(_ticks) * TickSeconds);
        const Engine::Vector3 centre = LatticePoint(_slot);
        _transform.SetPosition(
            {centre.x + CircleRadius * std::cos(angle), 0.0f, centre.z + CircleRadius * std::sin(angle)});
    }

    Engine::Transform& _transform;
    int _slot;
    const bool& _moving;
    std::int64_t _ticks = 0;
};

// The session's player type, with the layer's networked pose on top: the benchmark's
// characters move on the server, and their pose is what carries the movement to the
// layer's interest and to the other players.
NetworkObjectTypeInfo CharacterTypeInfo() {
    NetworkObjectTypeInfo type = MultiplayerSpawnContent::PlayerTypeInfo();
    NetworkTransform::Declare(type);
    return type;
}

// Makes each object as the player template and the world scene would: the character with
// its walker, pose and the session's components on it, the server services with theirs, all
// injected from the server's container. The spawner's list follows the characters, so its
// player count is that of the characters in the session.
class SessionProvider final : public INetworkObjectProvider {
public:
    SessionProvider(Engine::Scene& scene, Di::Container& services,
                    Game::Multiplayer::Testing::FakeMultiplayerPlayerSpawner& spawner, const bool& moving)
        : _scene(scene), _services(services), _spawner(spawner), _moving(moving) {}

    NetworkObjectAcquireResult AcquireInstance(NetworkRunner&, NetworkObject& object) override {
        Engine::GameObject& made = _scene.CreateGameObject(object.TypeName() + " " + std::to_string(object.Id()));
        auto* link = made.AddComponent<NetworkObjectComponent>();
        if (object.TypeName() == CharacterType) {
            made.AddComponent<AoIPlayer>();
            made.AddComponent<NetworkCharacterInterestActivator>();
            made.AddComponent<NetworkPlayerInfo>();
            object.AddBehaviour(std::make_shared<CircleWalker>(made.GetTransform(), _nextSlot++, _moving));
            object.AddBehaviour(std::make_shared<NetworkTransform>(object, made.GetTransform()));
            _spawner.Players.push_back(&made);
        } else {
            made.AddComponent<ServerPlayerMetadataProvider>();
            made.AddComponent<ServerInfoSyncer>();
        }
        _services.InjectGameObject(made);
        link->Bind(object);
        return NetworkObjectAcquireResult::Success;
    }
    void ReleaseInstance(NetworkRunner&, NetworkObject& object) override {
        NetworkObjectComponent* bound = NetworkObjectComponent::Of(object);
        if (bound == nullptr) return;
        Engine::GameObject* made = &bound->GetGameObject();
        std::erase(_spawner.Players, made);
        Engine::GameObject::Destroy(*made);
    }

private:
    Engine::Scene& _scene;
    Di::Container& _services;
    Game::Multiplayer::Testing::FakeMultiplayerPlayerSpawner& _spawner;
    const bool& _moving;
    int _nextSlot = 0;
};

// Keeps the session's information lines (a join, a leave) off the benchmark's table unless
// KORVO_BENCHMARK_LOG is set; warnings, errors and exceptions pass on and are counted, so a
// session that goes wrong while it is measured shows.
class QuietLog final : public Log::ILogHandler {
public:
    QuietLog() : _next(Log::Debug::Handler()), _scope(*this) {}
    void LogFormat(Log::LogType type, const Log::ILogContext* context, std::string_view message) override {
        if (type != Log::LogType::Log) ++Faults;
        if ((type != Log::LogType::Log || _echo) && _next) _next->LogFormat(type, context, message);
    }
    void LogException(std::exception_ptr exception, const Log::ILogContext* context) override {
        ++Faults;
        if (_next) _next->LogException(exception, context);
    }

    std::int64_t Faults = 0;

private:
    const bool _echo = std::getenv("KORVO_BENCHMARK_LOG") != nullptr;
    Log::ILogHandler* _next;
    Log::ScopedLogHandler _scope;
};

PlayerIdentity IdentityOf(int index) {
    const std::string n = std::to_string(index);
    return {"subject-" + n, "student-0000-" + n, "user-00000000-0000-0000-" + n, "player-" + n};
}

// A dedicated server with its services and its players joined, each with its character.
class SessionUnderLoad {
public:
    explicit SessionUnderLoad(int players)
        : _engine(Options(_clock)), _network(Clock(_engine), {.LatencySeconds = 0.01}) {
        _engine.Scenes().RegisterScene("Scenes/SharedWorld.scene", [](Engine::Scene&) {});
        Engine::Scene& scene = _engine.Scenes().LoadScene("Scenes/SharedWorld.scene");
        _services = BuildServices();
        _provider = std::make_unique<SessionProvider>(scene, *_services, *_spawner, Moving);
        for (int i = 0; i < players; ++i) _admission.Issue("ticket-" + std::to_string(i), SessionName, IdentityOf(i));

        NetworkSettings settings;
        settings.MaxConnections = players + 8;
        _server = std::make_unique<NetworkRunner>(settings);
        _server->RegisterObjectType(CharacterTypeInfo());
        _server->RegisterObjectType(MultiplayerSpawnContent::ServerServicesTypeInfo());
        _server->SetObjectProvider(_provider.get());
        _server->SetPlayerAdmission(&_admission);
        StartGameArgs args;
        args.Mode = GameMode::Server;
        args.SessionName = SessionName;
        args.MaxPlayers = players + 1;
        args.TransportFactory = [this]() -> std::unique_ptr<ITransport> { return _network.CreateTransport(); };
        auto started = _server->Start(std::move(args));
        Frames(10);
        if (!started.IsCompletedSuccessfully() || !started.GetResult().Ok) throw std::runtime_error("no server");
        _services->Resolve<Bus::IPublisher<NetworkRunnerReadyEventArgs>>()->Publish(
            NetworkRunnerReadyEventArgs(*_server));
        auto serverServices = _server->Spawn(ServerServicesType);
        Frames(2);
        if (!serverServices.IsCompletedSuccessfully()) throw std::runtime_error("no server services");
        _serverServices = serverServices.GetResult();

        for (int i = 0; i < players; ++i) {
            _players.push_back(
                std::make_unique<SimulatedPlayer>(_network, _server->Port(), "ticket-" + std::to_string(i)));
        }
        for (int frame = 0; frame < 300 && static_cast<int>(_server->ActivePlayers().size()) < players; ++frame)
            Frame();
        if (static_cast<int>(_server->ActivePlayers().size()) < players) throw std::runtime_error("players missing");
        SpawnCharacters();
        Frames(30);
    }
    ~SessionUnderLoad() {
        _server.reset();
        _players.clear();
        _engine.Step(TickSeconds);
        _services->Dispose();
    }

    // What the players do each tick, outside the measured time.
    void Players() {
        const auto tick = static_cast<std::uint32_t>(_server->Tick());
        for (auto& player : _players) {
            player->Service();
            player->SendInput(tick);
        }
    }
    // One frame of one tick: the server's tick, the grid's entry-point tick and the render
    // of the session's objects.
    void Tick() { _engine.Step(TickSeconds); }
    void Frame() {
        Players();
        Tick();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    NetworkRunner& Server() { return *_server; }
    std::int64_t CallsHeard() const {
        std::int64_t calls = 0;
        for (const auto& player : _players) calls += player->CallsHeard;
        return calls;
    }
    // What the session's services hold, read to make sure they run as they would.
    std::size_t MetadataEntries() const {
        auto* provider = NetworkObjectComponent::Of(*_serverServices)->GetComponent<ServerPlayerMetadataProvider>();
        return provider->GetAllPlayers().size();
    }
    int ServerInfoPlayerCount() const {
        auto* syncer = NetworkObjectComponent::Of(*_serverServices)->GetComponent<ServerInfoSyncer>();
        return syncer->ServerClientInfo().PlayerCount;
    }
    std::size_t GridPlayers() const { return _grid->Players().size(); }

    bool Moving = false;

private:
    static Engine::EngineOptions Options(Engine::SteppedClock& clock) {
        Engine::EngineOptions options;
        options.Clock = &clock;
        return options;
    }
    static std::function<double()> Clock(Engine::Engine& engine) {
        return [&engine] { return engine.FrameClock().UnscaledTime(); };
    }

    // The server's container: the bus with the brokers the session's components speak on,
    // the grid as the module registers it, and the fakes of the services around them.
    std::shared_ptr<Di::Container> BuildServices() {
        Di::ContainerBuilder builder;
        const auto bus = Bus::RegisterMessageBus(builder);
        Bus::RegisterMessageBroker<NetworkRunnerReadyEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<Game::World::PlayerInfoUpdateEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<Game::World::PlayerMetadataListUpdateEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<ServerInfoChangeEventArgs>(builder, bus);
        builder.RegisterInstance(std::make_shared<Game::World::Testing::FakeWorldGridService>())
            .As<Game::World::IWorldGridService>();
        builder.RegisterInstance(_spawner).As<IMultiplayerPlayerSpawner>();
        builder.RegisterEntryPoint<NetworkPlayerGridService>().AsSelf().As<INetworkPlayerGridService>();
        auto services = builder.Build();
        _grid = services->Resolve<NetworkPlayerGridService>();
        return services;
    }

    // Each player's character with its owner's checked ids and a name written before its
    // first tick, all spawned at once as a full session's would be after a restart.
    void SpawnCharacters() {
        std::vector<std::pair<PlayerRef, Async::Task<NetworkObject*>>> spawning;
        for (PlayerRef player : _server->ActivePlayers()) {
            spawning.emplace_back(player, _server->Spawn(CharacterType, player, [](NetworkObject& object) {
                NetworkPlayerInfo::WriteConnectionIdentity(object);
                NetworkProperty<std::string>(object, "Username")
                    .Set("Student " + std::to_string(object.InputAuthority().RawEncoded));
            }));
        }
        const auto done = [&spawning] {
            for (auto& [player, task] : spawning)
                if (!task.IsCompleted()) return false;
            return true;
        };
        for (int frame = 0; frame < 10 && !done(); ++frame) Frame();
        for (auto& [player, task] : spawning) {
            if (!task.IsCompletedSuccessfully()) throw std::runtime_error("no character");
            _server->SetPlayerObject(player, task.GetResult());
        }
    }

    Engine::SteppedClock _clock;
    Engine::Engine _engine;
    LoopbackNetwork _network;
    std::shared_ptr<Game::Multiplayer::Testing::FakeMultiplayerPlayerSpawner> _spawner =
        std::make_shared<Game::Multiplayer::Testing::FakeMultiplayerPlayerSpawner>();
    Platform::Net::Testing::FakePlayerAdmission _admission;
    std::shared_ptr<Di::Container> _services;
    std::shared_ptr<NetworkPlayerGridService> _grid;
    std::unique_ptr<SessionProvider> _provider;
    std::unique_ptr<NetworkRunner> _server;
    NetworkObject* _serverServices = nullptr;
    std::vector<std::unique_ptr<SimulatedPlayer>> _players;
};

void Run(benchmark::State& state, bool moving) {
    const int players = static_cast<int>(state.range(0));
    QuietLog log;
    SessionUnderLoad session(players);
    session.Moving = moving;
    session.Frames(10);
    // A session whose services did not take their players would measure less than it says.
    if (session.MetadataEntries() != static_cast<std::size_t>(players) || session.ServerInfoPlayerCount() != players ||
        session.GridPlayers() != static_cast<std::size_t>(players)) {
        state.SkipWithError("the session's services do not hold every player");
        return;
    }
    const int startTick = session.Server().Tick();
    const NetworkStatistics start = session.Server().Statistics();
    const std::int64_t startCalls = session.CallsHeard();
    const std::int64_t startFaults = log.Faults;
    for (auto _ : state) {
        state.PauseTiming();
        session.Players();
        state.ResumeTiming();
        session.Tick();
    }
    session.Players();
    const int ticks = session.Server().Tick() - startTick;
    const NetworkStatistics& end = session.Server().Statistics();
    const double seconds = ticks * TickSeconds;
    state.counters["log_faults"] = static_cast<double>(log.Faults - startFaults);
    state.counters["ticks_per_frame"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
    if (players > 0 && seconds > 0) {
        state.counters["out_B_per_s_per_player"] =
            static_cast<double>(end.BytesOut - start.BytesOut) / seconds / players;
        state.counters["in_B_per_s_per_player"] = static_cast<double>(end.BytesIn - start.BytesIn) / seconds / players;
        // The interest enter and exit calls the owners heard: the churn the movement makes.
        state.counters["interest_calls_per_s"] = static_cast<double>(session.CallsHeard() - startCalls) / seconds;
    }
}

void SessionTickEmpty(benchmark::State& state) { Run(state, false); }
void SessionTickAtRest(benchmark::State& state) { Run(state, false); }
void SessionTickMoving(benchmark::State& state) { Run(state, true); }

BENCHMARK(SessionTickEmpty)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(SessionTickAtRest)->Arg(2)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(SessionTickMoving)->Arg(2)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
