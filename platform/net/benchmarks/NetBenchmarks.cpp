// One server tick on the in-process network with 2, 16 and 64 simulated players beside an
// empty one, and what each player costs on the wire at rest and moving. A simulated player
// is a bare transport speaking the layer's wire (a hello, then a 172-byte input each tick),
// so the time measured is the server's tick, not 64 client runners'. Each player has an
// interest-managed object with a networked transform, moved by the server each tick when
// the players move, and an area of interest around it.
#include <map>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Platform/Async/IFrameClock.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "Platform/Net/LoopbackTransport.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/NetworkTransform.h"
#include "platform/net/benchmarks/SimulatedPlayer.h"

namespace {

using namespace Platform;
using namespace Platform::Net;
using Platform::Net::Benchmarks::SimulatedPlayer;

constexpr double TickSeconds = 1.0 / 60.0;

// Players stand this far apart in a row and see this far around them: each holds its
// own object and those of its four nearest neighbours each side.
constexpr float PlayerSpacing = 10.f;
constexpr float InterestRadius = 45.f;

// The players' object type, interest-managed as a character is.
NetworkObjectTypeInfo PlayerObjectType() {
    NetworkObjectTypeInfo type{"PlayerObject", {}, {}};
    type.InterestManaged = true;
    NetworkTransform::Declare(type);
    return type;
}

// The server's code of a player's object: reads its input each tick and, when the players
// move, walks the object on.
class Walker final : public INetworkBehaviour {
public:
    Walker(Engine::Transform& transform, const bool& moving) : _transform(transform), _moving(moving) {}
    void FixedUpdateNetwork(NetworkObject& object) override {
        auto input = object.GetInput();
        Engine::Vector3 position = _transform.GetPosition();
        if (_moving && input) _transform.SetPosition({position.x, position.y, position.z + 0.1f});
        // The player's area of interest follows its character, as the game's grid does.
        object.Runner().ClearPlayerAreaOfInterest(object.InputAuthority());
        object.Runner().AddPlayerAreaOfInterest(object.InputAuthority(), _transform.GetPosition(), InterestRadius);
    }

private:
    Engine::Transform& _transform;
    const bool& _moving;
};

class Provider final : public INetworkObjectProvider {
public:
    Provider(Engine::Scene& scene, const bool& moving) : _scene(scene), _moving(moving) {}
    NetworkObjectAcquireResult AcquireInstance(NetworkRunner&, NetworkObject& object) override {
        Engine::GameObject& instance = _scene.CreateGameObject("player object " + std::to_string(object.Id()));
        instance.GetTransform().SetPosition({PlayerSpacing * static_cast<float>(object.Id()), 0, 0});
        object.AddBehaviour(std::make_shared<NetworkTransform>(object, instance.GetTransform()));
        object.AddBehaviour(std::make_shared<Walker>(instance.GetTransform(), _moving));
        return NetworkObjectAcquireResult::Success;
    }
    void ReleaseInstance(NetworkRunner&, NetworkObject&) override {}

private:
    Engine::Scene& _scene;
    const bool& _moving;
};

// A running server with its players joined and their objects spawned.
class ServerUnderLoad {
public:
    explicit ServerUnderLoad(int players)
        : _engine(Options(_clock)),
          _network([this] { return _engine.FrameClock().UnscaledTime(); }, {.LatencySeconds = 0.01}) {
        _engine.Scenes().RegisterScene("Scenes/Bench.scene", [](Engine::Scene&) {});
        Engine::Scene& scene = _engine.Scenes().LoadScene("Scenes/Bench.scene");
        _provider = std::make_unique<Provider>(scene, Moving);
        NetworkSettings settings;
        settings.MaxConnections = players + 8;
        _server = std::make_unique<NetworkRunner>(settings);
        _server->RegisterObjectType(PlayerObjectType());
        _server->SetObjectProvider(_provider.get());
        StartGameArgs args;
        args.Mode = GameMode::Server;
        args.MaxPlayers = players + 1;
        args.TransportFactory = [this]() -> std::unique_ptr<ITransport> { return _network.CreateTransport(); };
        auto started = _server->Start(std::move(args));
        Frame();
        if (!started.IsCompletedSuccessfully() || !started.GetResult().Ok) throw std::runtime_error("no server");
        for (int i = 0; i < players; ++i)
            _players.push_back(std::make_unique<SimulatedPlayer>(_network, _server->Port()));
        for (int frame = 0; frame < 200 && static_cast<int>(_server->ActivePlayers().size()) < players; ++frame)
            Frame();
        if (static_cast<int>(_server->ActivePlayers().size()) < players) throw std::runtime_error("players missing");
        for (PlayerRef player : _server->ActivePlayers()) {
            auto spawn = _server->Spawn("PlayerObject", player);
            if (!spawn.IsCompletedSuccessfully()) throw std::runtime_error("no spawn");
        }
        for (int frame = 0; frame < 30; ++frame) Frame();
    }
    ~ServerUnderLoad() {
        _server.reset();
        _players.clear();
        _engine.Step(TickSeconds);
    }

    // What the players do each tick, outside the measured time.
    void Players() {
        auto tick = static_cast<std::uint32_t>(_server->Tick());
        for (auto& player : _players) {
            player->Service();
            player->SendInput(tick);
        }
    }
    // One frame of one tick: the server's tick (and the engine's frame around it).
    void Tick() { _engine.Step(TickSeconds); }
    void Frame() {
        Players();
        Tick();
    }
    NetworkRunner& Server() { return *_server; }

    bool Moving = false;

private:
    // The engine on a clock the benchmark steps, one tick a frame.
    static Engine::EngineOptions Options(Engine::SteppedClock& clock) {
        Engine::EngineOptions options;
        options.Clock = &clock;
        return options;
    }

    Engine::SteppedClock _clock;
    Engine::Engine _engine;
    LoopbackNetwork _network;
    std::unique_ptr<Provider> _provider;
    std::unique_ptr<NetworkRunner> _server;
    std::vector<std::unique_ptr<SimulatedPlayer>> _players;
};

void Run(benchmark::State& state, bool moving) {
    const int players = static_cast<int>(state.range(0));
    ServerUnderLoad load(players);
    load.Moving = moving;
    for (int frame = 0; frame < 10; ++frame) load.Frame();
    const int startTick = load.Server().Tick();
    const NetworkStatistics start = load.Server().Statistics();
    for (auto _ : state) {
        state.PauseTiming();
        load.Players();
        state.ResumeTiming();
        load.Tick();
    }
    const int ticks = load.Server().Tick() - startTick;
    const NetworkStatistics& end = load.Server().Statistics();
    const double seconds = ticks * TickSeconds;
    state.counters["ticks_per_frame"] = static_cast<double>(ticks) / static_cast<double>(state.iterations());
    if (players > 0 && seconds > 0) {
        state.counters["out_B_per_s_per_player"] =
            static_cast<double>(end.BytesOut - start.BytesOut) / seconds / players;
        state.counters["in_B_per_s_per_player"] = static_cast<double>(end.BytesIn - start.BytesIn) / seconds / players;
    }
}

void ServerTickAtRest(benchmark::State& state) { Run(state, false); }
void ServerTickMoving(benchmark::State& state) { Run(state, true); }

BENCHMARK(ServerTickAtRest)->Arg(0)->Arg(2)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(ServerTickMoving)->Arg(2)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
