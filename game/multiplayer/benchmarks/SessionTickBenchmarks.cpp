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
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/NetworkTransform.h"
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
#include "game/multiplayer/benchmarks/AllocationCounter.h"
#include "game/multiplayer/benchmarks/SessionBench.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"
#include "game/world/api/testing/FakeWorldGridService.h"

namespace {

using namespace Platform;
using namespace Platform::Net;
using namespace Game::Multiplayer;

using namespace Game::Multiplayer::Benchmarks;

constexpr const char* CharacterType = MultiplayerSpawnContent::PlayerTypeName;
constexpr const char* ServerServicesType = MultiplayerSpawnContent::ServerServicesTypeName;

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
    void Place() { _transform.SetPosition(CirclePosition(_slot, _ticks)); }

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

// A dedicated server with its services and its players joined, each with its character.
class SessionUnderLoad {
public:
    explicit SessionUnderLoad(int players) : _bench(players) {
        _services = BuildServices();
        _provider = std::make_unique<SessionProvider>(_bench.Scene(), *_services, *_spawner, Moving);
        _bench.Start({CharacterTypeInfo(), MultiplayerSpawnContent::ServerServicesTypeInfo()}, *_provider);
        _services->Resolve<Bus::IPublisher<NetworkRunnerReadyEventArgs>>()->Publish(
            NetworkRunnerReadyEventArgs(_bench.Runner()));
        auto serverServices = _bench.Runner().Spawn(ServerServicesType);
        Frames(2);
        if (!serverServices.IsCompletedSuccessfully()) throw std::runtime_error("no server services");
        _serverServices = serverServices.GetResult();
        _bench.JoinPlayers();
        SpawnCharacters();
        Frames(30);
    }
    ~SessionUnderLoad() {
        _bench.Stop();
        _services->Dispose();
    }

    void Players() { _bench.Players(); }
    void Tick() { _bench.Tick(); }
    void Frame() { _bench.Frame(); }
    void Frames(int count) { _bench.Frames(count); }

    NetworkRunner& Server() { return _bench.Runner(); }
    std::int64_t CallsHeard() const { return _bench.CallsHeard(); }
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
        for (PlayerRef player : Server().ActivePlayers()) {
            spawning.emplace_back(player, Server().Spawn(CharacterType, player, [](NetworkObject& object) {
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
            Server().SetPlayerObject(player, task.GetResult());
        }
    }

    BenchmarkServer _bench;
    std::shared_ptr<Game::Multiplayer::Testing::FakeMultiplayerPlayerSpawner> _spawner =
        std::make_shared<Game::Multiplayer::Testing::FakeMultiplayerPlayerSpawner>();
    std::shared_ptr<Di::Container> _services;
    std::shared_ptr<NetworkPlayerGridService> _grid;
    std::unique_ptr<SessionProvider> _provider;
    NetworkObject* _serverServices = nullptr;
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
    std::int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        session.Players();
        state.ResumeTiming();
        const std::int64_t before = AllocationCount();
        session.Tick();
        allocations += AllocationCount() - before;
    }
    session.Players();
    const int ticks = session.Server().Tick() - startTick;
    const NetworkStatistics& end = session.Server().Statistics();
    const double seconds = ticks * TickSeconds;
    state.counters["log_faults"] = static_cast<double>(log.Faults - startFaults);
    state.counters["allocs_per_tick"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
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
