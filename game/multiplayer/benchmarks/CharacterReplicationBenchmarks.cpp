// The replicated character on a dedicated server: the player template as the game ships it
// (MultiplayerSpawnContent::CreatePlayer, built and injected by the session's instance
// provider, with its sync record, look source, transform and animator monitors, ability
// syncer, attributes monitor and network character), one per player, beside the idle server
// (running, with its server services, and no players) in the same run.
//
// Each player is a bare transport speaking the layer's wire, sending its character's sync
// record as its input each tick: at rest the same record every tick, moving a record whose
// position, heading and movement follow the session's walking pattern (a circle round the
// player's lattice point), the same in every run. The server takes the record, stores it in
// the character's replicated record and places the character there; the layer's networked
// transform carries the pose to the other players within interest.
//
// Counters: the server's bytes out and in per player per second over a fixed window of
// ticks, taken from the runner's statistics before the timed ticks; the allocations of the
// timed ticks per tick, counted by the binary's own global operator new.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Platform/Async/Task.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/character/api/CharacterEventArgs.h"
#include "game/multiplayer/Character/NetworkCharacterDataMonitor.h"
#include "game/multiplayer/Gameplay/NetworkPlayerGridService.h"
#include "game/multiplayer/Gameplay/NetworkPlayerInfo.h"
#include "game/multiplayer/Gameplay/ServerInfoSyncer.h"
#include "game/multiplayer/Gameplay/ServerPlayerMetadataProvider.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"
#include "game/multiplayer/Spawning/NetworkInstanceProvider.h"
#include "game/multiplayer/api/Character/NetworkCharacterSyncData.h"
#include "game/multiplayer/api/CharacterReplicationSettings.h"
#include "game/multiplayer/api/GameServerInfo.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectSpawnPublisher.h"
#include "game/multiplayer/api/NetworkPlayerDataSentEventArgs.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/multiplayer/api/testing/FakeMultiplayerPlayerSpawner.h"
#include "game/multiplayer/benchmarks/AllocationCounter.h"
#include "game/multiplayer/benchmarks/SessionBench.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/testing/FakeStateContainer.h"
#include "game/ui/api/UserProfileChangeEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"
#include "game/world/api/testing/FakeWorldGridService.h"

namespace {

using namespace Platform;
using namespace Platform::Net;
using namespace Game::Multiplayer;
using namespace Game::Multiplayer::Benchmarks;
using Platform::Net::Benchmarks::SimulatedPlayer;

constexpr const char* CharacterType = MultiplayerSpawnContent::PlayerTypeName;
constexpr const char* ServerServicesType = MultiplayerSpawnContent::ServerServicesTypeName;
// The window the bytes are counted over: ten seconds of ticks.
constexpr int MeasuredTicks = 600;
// Where the owner's camera stands above the character's feet, and how far it looks.
constexpr float EyeHeight = 1.6f;
constexpr float LookDistance = 10.0f;

// The record a player's character sends for its slot after walking the ticks: where it
// stands on its circle, facing along it, with the animator's forward movement while it
// walks. At rest it stands at its start on the circle, facing the same way, still.
NetworkCharacterSyncData RecordOf(PlayerRef owner, int slot, std::int64_t ticks, bool moving) {
    const Engine::Vector3 position = CirclePosition(slot, ticks);
    const float angle = CircleAngle(slot, ticks);
    // Walking anticlockwise round the circle: the heading is its tangent.
    const Engine::Vector3 heading{-std::sin(angle), 0.0f, std::cos(angle)};
    const float yawDegrees = std::atan2(heading.x, heading.z) * 57.29578f;
    NetworkCharacterSyncData data;
    data.OwnerId = owner;
    data.LookDirectionDistance = CompressedFloat::FromFloat(LookDistance);
    data.LookSourcePosition = CompressedVector3::FromVector(position + Engine::Vector3{0.0f, EyeHeight, 0.0f});
    data.LookSourceDirection = CompressedVector3::FromVector(heading);
    data.TransformPosition = CompressedVector3::FromVector(position);
    data.TransformRotation = CompressedQuaternion::FromQuaternion(Engine::Quaternion::Euler(0.0f, yawDegrees, 0.0f));
    data.AnimatorYaw = CompressedFloat::FromFloat(yawDegrees);
    if (moving) {
        data.AnimatorForwardMovement = CompressedFloat::FromFloat(1.0f);
        data.AnimatorSpeed = CompressedFloat::FromFloat(1.0f);
        data.AnimatorMoving = true;
    }
    return data;
}

// A dedicated server with the multiplayer module's share of the session: its instance
// provider with the shipped player template and the server services, the grid, and the
// fakes of the services around them; the players joined, each with its character.
class CharacterSessionUnderLoad {
public:
    explicit CharacterSessionUnderLoad(int players) : _bench(players) {
        Engine::GameObject& floor = _bench.Scene().CreateGameObject("Floor");
        floor.GetTransform().SetPosition({105.0f, -0.5f, 105.0f});
        floor.AddComponent<Physics::BoxCollider>()->SetSize({600.0f, 1.0f, 600.0f});
        _services = BuildServices();
        Engine::GameObject& holder = _bench.Scene().CreateGameObject(MultiplayerSpawnContent::ProviderObjectName);
        _provider = holder.AddComponent<NetworkInstanceProvider>();
        _provider->Construct(*_services);
        _provider->RegisterTemplate(CharacterType, [](Engine::Transform& parent) -> Engine::GameObject& {
            return MultiplayerSpawnContent::CreatePlayer(parent);
        });
        _provider->RegisterTemplate(ServerServicesType, [](Engine::Transform& parent) -> Engine::GameObject& {
            Engine::GameObject& services =
                parent.GetGameObject().GetScene()->CreateGameObject(MultiplayerSpawnContent::ServerServicesObjectName);
            services.AddComponent<NetworkObjectComponent>();
            services.AddComponent<ServerPlayerMetadataProvider>();
            services.AddComponent<ServerInfoSyncer>();
            return services;
        });
        _bench.Input = [this](SimulatedPlayer& player, int slot, std::uint32_t tick) {
            if (player.Player.IsNone()) return;
            const auto bytes = RecordOf(player.Player, slot, _walked, Moving).Encode();
            player.SendInput(tick, bytes);
        };
        _bench.Start({MultiplayerSpawnContent::PlayerTypeInfo(), MultiplayerSpawnContent::ServerServicesTypeInfo()},
                     *_provider);
        _services->Resolve<Bus::IPublisher<NetworkRunnerReadyEventArgs>>()->Publish(
            NetworkRunnerReadyEventArgs(_bench.Runner()));
        auto serverServices = _bench.Runner().Spawn(ServerServicesType);
        Frames(2);
        if (!serverServices.IsCompletedSuccessfully()) throw std::runtime_error("no server services");
        _serverServices = serverServices.GetResult();
        _bench.JoinPlayers();
        SpawnCharacters();
        // Past the characters' settling after their spawn.
        Frames(240);
    }
    ~CharacterSessionUnderLoad() {
        _bench.Stop();
        _services->Dispose();
    }

    void Players() {
        _bench.Players();
        if (Moving) ++_walked;
    }
    void Tick() { _bench.Tick(); }
    void Frame() {
        Players();
        Tick();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    NetworkRunner& Server() { return _bench.Runner(); }
    std::size_t MetadataEntries() const {
        auto* provider = NetworkObjectComponent::Of(*_serverServices)->GetComponent<ServerPlayerMetadataProvider>();
        return provider->GetAllPlayers().size();
    }
    std::size_t GridPlayers() const { return _grid->Players().size(); }

    // Whether every character on the server took its owner's record of the last tick sent
    // and stands where it says: a session that dropped the records would measure less.
    bool CharactersFollowTheirRecords() {
        const auto& players = _bench.SimulatedPlayers();
        for (std::size_t i = 0; i < players.size(); ++i) {
            NetworkObject* object = Server().GetPlayerObject(players[i]->Player);
            if (object == nullptr) return false;
            auto* binding = NetworkObjectComponent::Of(*object);
            if (binding == nullptr) return false;
            auto* monitor = binding->GetComponent<NetworkCharacterDataMonitor>();
            if (monitor == nullptr) return false;
            // The record the server took last: that of the tick before the last one sent,
            // or the last one itself.
            const Engine::Vector3 stored = monitor->CurrentData().TransformPosition.ToVector();
            const Engine::Vector3 standing = binding->GetGameObject().GetTransform().GetPosition();
            const int slot = static_cast<int>(i);
            bool matched = false;
            for (std::int64_t back = 0; back <= 4 && !matched; ++back) {
                const std::int64_t ticks = Moving ? std::max<std::int64_t>(0, _walked - back) : _walked;
                const Engine::Vector3 expected = CirclePosition(slot, ticks);
                matched = (stored - expected).Magnitude() < 0.01f && (standing - expected).Magnitude() < 0.05f;
            }
            if (!matched) return false;
        }
        return true;
    }

    // How many characters the players see in all (their own among them): the interest the
    // bytes out go to.
    int CharactersSeen() {
        int seen = 0;
        for (const auto& viewer : _bench.SimulatedPlayers()) {
            for (const auto& owner : _bench.SimulatedPlayers()) {
                const NetworkObject* character = Server().GetPlayerObject(owner->Player);
                if (character != nullptr && Server().IsPlayerInterested(viewer->Player, *character)) ++seen;
            }
        }
        return seen;
    }

    bool Moving = false;

private:
    // The server's container: the bus with the brokers the template's components speak on,
    // the game state, the grid as the module registers it, the replication settings and
    // the fakes of the services around them.
    std::shared_ptr<Di::Container> BuildServices() {
        Di::ContainerBuilder builder;
        const auto bus = Bus::RegisterMessageBus(builder);
        Bus::RegisterMessageBroker<NetworkRunnerReadyEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<Game::World::PlayerInfoUpdateEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<Game::World::EntitySpawnEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<Game::World::EntityPreSpawnEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<Game::World::PlayerMetadataListUpdateEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<ServerInfoChangeEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<NetworkPlayerDataSentEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<Game::UI::UserProfileChangeEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<Game::Character::AbilityUsedEventArgs>(builder, bus);
        Bus::RegisterMessageBroker<Game::Character::AttributeChangeEventArgs>(builder, bus);
        builder.RegisterInstance(std::make_shared<Game::Startup::Testing::FakeStateContainer>())
            .As<Game::Startup::IStateContainer>();
        builder
            .RegisterInstance(std::make_shared<Game::Auth::Testing::FakeAuthCollection>(
                std::make_shared<Game::Auth::Testing::FakeAuthService>()))
            .As<Game::Auth::IAuthenticationServiceCollection>();
        builder.RegisterInstance(std::make_shared<Game::World::Testing::FakeWorldGridService>())
            .As<Game::World::IWorldGridService>();
        builder.RegisterInstance(_spawner).As<IMultiplayerPlayerSpawner>();
        builder.RegisterInstance(std::make_shared<CharacterReplicationSettings>());
        builder.RegisterEntryPoint<NetworkPlayerGridService>().AsSelf().As<INetworkPlayerGridService>();
        auto services = builder.Build();
        _grid = services->Resolve<NetworkPlayerGridService>();
        return services;
    }

    // Each player's character at its start on its circle, with its owner's checked ids and
    // a name written before its first tick, all spawned at once.
    void SpawnCharacters() {
        std::map<std::uint32_t, int> slots;
        const auto& players = _bench.SimulatedPlayers();
        for (std::size_t i = 0; i < players.size(); ++i) slots[players[i]->Player.RawEncoded] = static_cast<int>(i);
        std::vector<std::pair<PlayerRef, Async::Task<NetworkObject*>>> spawning;
        for (PlayerRef player : Server().ActivePlayers()) {
            const Engine::Vector3 start = CirclePosition(slots[player.RawEncoded], 0);
            spawning.emplace_back(player, Server().Spawn(CharacterType, player, [start](NetworkObject& object) {
                NetworkPlayerInfo::WriteConnectionIdentity(object);
                NetworkProperty<std::string>(object, "Username")
                    .Set("Student " + std::to_string(object.InputAuthority().RawEncoded));
                NetworkProperty<Engine::Vector3>(object, NetworkObjectSpawnPublisher::SpawnPositionProperty).Set(start);
            }));
        }
        const auto done = [&spawning] {
            for (auto& [player, task] : spawning)
                if (!task.IsCompleted()) return false;
            return true;
        };
        for (int frame = 0; frame < 30 && !done(); ++frame) Frame();
        for (auto& [player, task] : spawning) {
            if (!task.IsCompletedSuccessfully() || task.GetResult() == nullptr)
                throw std::runtime_error("no character");
            Server().SetPlayerObject(player, task.GetResult());
            _spawner->Players.push_back(&NetworkObjectComponent::Of(*task.GetResult())->GetGameObject());
        }
    }

    BenchmarkServer _bench;
    std::unique_ptr<Physics::PhysicsWorld> _physics = std::make_unique<Physics::PhysicsWorld>();
    std::shared_ptr<Game::Multiplayer::Testing::FakeMultiplayerPlayerSpawner> _spawner =
        std::make_shared<Game::Multiplayer::Testing::FakeMultiplayerPlayerSpawner>();
    std::shared_ptr<Di::Container> _services;
    std::shared_ptr<NetworkPlayerGridService> _grid;
    NetworkInstanceProvider* _provider = nullptr;
    NetworkObject* _serverServices = nullptr;
    std::int64_t _walked = 0;
};

void Run(benchmark::State& state, bool moving) {
    const int players = static_cast<int>(state.range(0));
    QuietLog log;
    CharacterSessionUnderLoad session(players);
    session.Moving = moving;
    session.Frames(10);
    if (session.MetadataEntries() != static_cast<std::size_t>(players) ||
        session.GridPlayers() != static_cast<std::size_t>(players)) {
        state.SkipWithError("the session's services do not hold every player");
        return;
    }
    if (!session.CharactersFollowTheirRecords()) {
        state.SkipWithError("a character does not follow its owner's record");
        return;
    }

    // The bytes over the fixed window, untimed, with the interest sampled every half second.
    const NetworkStatistics start = session.Server().Statistics();
    std::int64_t seen = 0;
    int samples = 0;
    for (int tick = 0; tick < MeasuredTicks; ++tick) {
        session.Frame();
        if (tick % 30 == 29) {
            seen += session.CharactersSeen();
            ++samples;
        }
    }
    const NetworkStatistics end = session.Server().Statistics();
    const double seconds = MeasuredTicks * TickSeconds;

    const int startTick = session.Server().Tick();
    const std::int64_t startFaults = log.Faults;
    std::int64_t allocations = 0;
    // KORVO_BENCHMARK_WATCH_ALLOCATIONS=N: the first N timed ticks' allocations pass through
    // AllocationSeen(), for a debugger to name their call sites.
    const char* watched = std::getenv("KORVO_BENCHMARK_WATCH_ALLOCATIONS");
    std::int64_t watchTicks = watched != nullptr ? std::atoll(watched) : 0;
    for (auto _ : state) {
        state.PauseTiming();
        session.Players();
        state.ResumeTiming();
        const std::int64_t before = AllocationCount();
        const bool watch = watchTicks-- > 0;
        if (watch) WatchAllocations(true);
        session.Tick();
        if (watch) WatchAllocations(false);
        allocations += AllocationCount() - before;
    }
    const int ticks = session.Server().Tick() - startTick;
    if (!session.CharactersFollowTheirRecords()) state.SkipWithError("a character stopped following its record");
    state.counters["log_faults"] = static_cast<double>(log.Faults - startFaults);
    state.counters["ticks_per_frame"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
    state.counters["allocs_per_tick"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (players > 0) {
        state.counters["out_B_per_s_per_player"] =
            static_cast<double>(end.BytesOut - start.BytesOut) / seconds / players;
        state.counters["in_B_per_s_per_player"] = static_cast<double>(end.BytesIn - start.BytesIn) / seconds / players;
        const double seenPerPlayer = static_cast<double>(seen) / samples / players;
        state.counters["seen_per_player"] = seenPerPlayer;
        // What one character seen costs its viewer each tick.
        state.counters["out_B_per_seen_tick"] =
            static_cast<double>(end.BytesOut - start.BytesOut) / MeasuredTicks / (seenPerPlayer * players);
    } else {
        state.counters["out_B_per_s"] = static_cast<double>(end.BytesOut - start.BytesOut) / seconds;
    }
}

void CharacterTickIdle(benchmark::State& state) { Run(state, false); }
void CharacterTickAtRest(benchmark::State& state) { Run(state, false); }
void CharacterTickMoving(benchmark::State& state) { Run(state, true); }

BENCHMARK(CharacterTickIdle)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(CharacterTickAtRest)->Arg(2)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(CharacterTickMoving)->Arg(2)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
