// The dedicated server's tick with the minimap in its World scene, at 64 and 100 players,
// beside the idle tick (the same server and provider, no players) and beside the tick of
// 100 players without the minimap. The players are characters the server spawned and its
// spawner lists, each walking a circle, so every tick rewrites every slot; no client is
// connected, so the time is the server's frame alone.
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Platform/Async/IFrameClock.h"
#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "Platform/Net/LoopbackTransport.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/NetworkSceneObject.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "game/minimap/NetworkMinimapEntityProvider.h"
#include "game/minimap/api/NetworkedMinimapEntityData.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/multiplayer/api/testing/FakeMultiplayerPlayerSpawner.h"
#include "game/multiplayer/api/testing/FakeSceneNetworkObjectRegistry.h"

namespace {

using namespace Platform;
using Game::Minimap::MinimapNetworkState;
using Game::Minimap::NetworkMinimapEntityProvider;
using Game::Multiplayer::NetworkObjectComponent;

// Both the engine's step and the characters' walk use this length, so they advance together.
constexpr double TickSeconds = 1.0 / 60.0;
constexpr const char* WorldScene = "World";
constexpr const char* CharacterType = "BenchCharacter";

// Binds the provider's scene object to the session's as the scene registry does.
class ProviderBinder final : public Net::INetworkBehaviour {
public:
    explicit ProviderBinder(NetworkObjectComponent& binding) : _binding(&binding) {}
    // Binds first and notifies the provider second, so its Object() is already set when its
    // Spawned runs. A component that is gone or already bound is left alone, so a repeated call
    // neither rebinds nor notifies again.
    void Spawned(Net::NetworkObject& object) override {
        NetworkObjectComponent* binding = _binding.Get();
        if (!binding || binding->Object()) return;
        binding->Bind(object);
        if (auto* provider = binding->GetGameObject().GetComponent<NetworkMinimapEntityProvider>()) provider->Spawned();
    }

private:
    // A handle rather than a plain pointer, because the runner's scene objects share ownership of
    // this binder while the component belongs to the scene; Get is checked for null at each use.
    Engine::ObjectHandle<NetworkObjectComponent> _binding;
};

// Gives each spawned character a game object bound to it.
class CharacterProvider final : public Net::INetworkObjectProvider {
public:
    explicit CharacterProvider(Engine::Scene& scene) : _scene(&scene) {}
    // The binding made here is what the provider's id lookup follows. Without it every character
    // would be written with id 0 and read back as an empty slot.
    Net::NetworkObjectAcquireResult AcquireInstance(Net::NetworkRunner&, Net::NetworkObject& object) override {
        auto& character = _scene->CreateGameObject("Character " + std::to_string(object.Id()));
        character.AddComponent<NetworkObjectComponent>()->Bind(object);
        Characters.push_back(&character);
        return Net::NetworkObjectAcquireResult::Success;
    }
    // The game objects stay in the scene and in the list below; nothing is despawned while ticks
    // are timed.
    void ReleaseInstance(Net::NetworkRunner&, Net::NetworkObject&) override {}
    bool DestroySceneObject(Net::NetworkRunner&, std::uint32_t, Net::NetworkObject&) override { return true; }

    // Not owned, and in order of acquisition: the index picks each character's circle and starting
    // angle in Tick.
    std::vector<Engine::GameObject*> Characters;

private:
    Engine::Scene* _scene;
};

// A dedicated server on one stepped engine with `players` spawned characters, and the
// minimap provider in its World scene when asked.
class MinimapServer {
public:
    // Builds in order of need: scene, services, runner and object types, the minimap's scene
    // object, then the session and its characters. It throws when a stage did not come up, so no
    // time is reported for a half-built server.
    MinimapServer(int players, bool minimap)
        : _engine(Options(_clock)), _network([this] { return _engine.FrameClock().UnscaledTime(); }) {
        _engine.Scenes().RegisterScene(WorldScene, [](Engine::Scene&) {});
        _scene = &_engine.Scenes().LoadScene(WorldScene);
        _characters = std::make_unique<CharacterProvider>(*_scene);

        Di::ContainerBuilder builder;
        const auto bus = Bus::RegisterMessageBus(builder);
        Bus::RegisterMessageBroker<Game::Multiplayer::NetworkRunnerReadyEventArgs>(builder, bus);
        builder.RegisterInstance(_spawner).As<Game::Multiplayer::IMultiplayerPlayerSpawner>();
        builder.RegisterInstance(_registry).As<Game::Multiplayer::ISceneNetworkObjectRegistry>();
        _services = builder.Build();

        Net::NetworkSettings settings;
        settings.MaxConnections = 8;
        _server = std::make_unique<Net::NetworkRunner>(settings);
        Net::NetworkObjectTypeInfo character;
        character.Name = CharacterType;
        _server->RegisterObjectType(character);
        // Registered with or without the minimap, so the two variants differ only in the scene
        // object added below.
        _server->RegisterObjectType(MinimapNetworkState::TypeInfo());
        _server->SetObjectProvider(_characters.get());
        if (minimap) {
            auto& object = _scene->CreateGameObject("NetworkMinimapEntityProvider");
            auto* binding = object.AddComponent<NetworkObjectComponent>();
            // The same type name appears in the registered type and in the scene object below; all
            // three have to agree.
            binding->typeName = MinimapNetworkState::TypeName;
            _minimap = object.AddComponent<NetworkMinimapEntityProvider>();
            // Needs the container built above, since the provider takes its services from it.
            _minimap->Construct(*_services);
            std::vector<Net::NetworkSceneObject> objects;
            objects.push_back({MinimapNetworkState::TypeName, {std::make_shared<ProviderBinder>(*binding)}});
            if (!_server->RegisterSceneObjects(WorldScene, std::move(objects))) throw std::runtime_error("no scene");
        }
        Net::StartGameArgs args;
        args.Mode = Net::GameMode::Server;
        args.SessionName = "OpenWorld";
        args.MaxPlayers = 8;
        args.TransportFactory = [this]() -> std::unique_ptr<Net::ITransport> { return _network.CreateTransport(); };
        auto started = _server->Start(std::move(args));
        // The start may need engine steps to finish, so its result is looked at only after ten of
        // them.
        Ticks(10);
        if (!started.IsCompletedSuccessfully() || !started.GetResult().Ok) throw std::runtime_error("no server");

        // The result can be dropped because a spawn that fails shows up in the count of characters
        // below.
        for (int i = 0; i < players; ++i) (void)_server->Spawn(CharacterType, Net::PlayerRef{});
        Ticks(10);
        if (static_cast<int>(_characters->Characters.size()) != players) throw std::runtime_error("characters missing");
        // The spawner is given the characters only now, so the set-up ticks ran without them. The
        // first Tick with the minimap and players therefore also logs the entries once; later ones
        // see the same ids and do not.
        _spawner->Players = _characters->Characters;
        if (_minimap && (!_minimap->Object() || !_minimap->Object()->IsSpawned()))
            throw std::runtime_error("no minimap");
    }
    // Ends the runner while the engine, network and character provider it uses still exist, steps
    // the engine once without it, then disposes the services. Member destruction follows only
    // after that.
    ~MinimapServer() {
        _server.reset();
        _engine.Step(TickSeconds);
        _services->Dispose();
    }

    // One server frame, every character a step further round its circle first.
    void Tick() {
        ++_ticks;
        for (std::size_t i = 0; i < _characters->Characters.size(); ++i) {
            // The index spreads the starting angles and time adds half a radian a second. On a
            // radius of 12 that is about 0.1 units a tick, some hundred steps of 1/1024, so the
            // encoded pose keeps changing.
            const float angle =
                2.4f * static_cast<float>(i) + 0.5f * static_cast<float>(static_cast<double>(_ticks) * TickSeconds);
            // A grid with ten characters to a row, 30 apart: index 12 has its centre at x 60, z
            // 30. Circles of radius 12 are 24 wide, so neighbours never meet.
            const Engine::Vector3 centre{30.0f * static_cast<float>(i % 10), 0.0f, 30.0f * static_cast<float>(i / 10)};
            _characters->Characters[i]->GetTransform().SetPositionAndRotation(
                {centre.x + 12.0f * std::cos(angle), 0.0f, centre.z + 12.0f * std::sin(angle)},
                Engine::Quaternion::Euler(0.0f, angle * 57.29578f, 0.0f));
        }
        _engine.Step(TickSeconds);
    }
    // Steps the engine without moving the characters or counting in _ticks, for use during set-up.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) _engine.Step(TickSeconds);
    }

private:
    static Engine::EngineOptions Options(Engine::SteppedClock& clock) {
        Engine::EngineOptions options;
        options.Clock = &clock;
        return options;
    }

    // Must stay ahead of _engine, whose options hold a pointer to it: members are built in this
    // order and destroyed in reverse.
    Engine::SteppedClock _clock;
    Engine::Engine _engine;
    Net::LoopbackNetwork _network;
    Engine::Scene* _scene = nullptr;
    std::unique_ptr<CharacterProvider> _characters;
    // Shared with the container, and kept here so that its players can be filled in after the
    // provider was constructed.
    std::shared_ptr<Game::Multiplayer::Testing::FakeMultiplayerPlayerSpawner> _spawner =
        std::make_shared<Game::Multiplayer::Testing::FakeMultiplayerPlayerSpawner>();
    std::shared_ptr<Game::Multiplayer::Testing::FakeSceneNetworkObjectRegistry> _registry =
        std::make_shared<Game::Multiplayer::Testing::FakeSceneNetworkObjectRegistry>();
    std::shared_ptr<Di::Container> _services;
    std::unique_ptr<Net::NetworkRunner> _server;
    // Belongs to its game object in the scene; null when the server runs without the minimap.
    NetworkMinimapEntityProvider* _minimap = nullptr;
    std::int64_t _ticks = 0;
};

// state.range(0): the players; state.range(1): 1 with the minimap, 0 without.
// The session's lines are kept off the table; a warning or an error fails the run.
void BM_ServerTickWithMinimap(benchmark::State& state) {
    // Declared before the server, so it is in place for the lines of the set-up and outlasts the
    // teardown.
    Platform::Testing::ScopedRecordingLogHandler log;
    MinimapServer server(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) server.Tick();
    for (const auto& line : log.Entries()) {
        if (line.Type != Log::LogType::Log) state.SkipWithError(line.Message.c_str());
    }
}
// The row {100, 1} less {100, 0} is what the minimap adds to a full server's tick.
BENCHMARK(BM_ServerTickWithMinimap)
    ->ArgNames({"players", "minimap"})
    ->Args({0, 1})
    ->Args({64, 1})
    ->Args({100, 1})
    ->Args({100, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
