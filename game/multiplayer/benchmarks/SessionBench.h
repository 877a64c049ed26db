#pragma once

// What the session benchmarks share: the fixed walking pattern of the characters, the quiet
// log, the players' identities and a dedicated server on the in-process network with its
// simulated players, each of them a bare transport speaking the layer's wire.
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

#include "Platform/Async/IFrameClock.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Log/Debug.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "Platform/Net/LoopbackTransport.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/Testing/FakePlayerAdmission.h"
#include "platform/net/benchmarks/SimulatedPlayer.h"

namespace Game::Multiplayer::Benchmarks {

inline constexpr double TickSeconds = 1.0 / 60.0;
inline constexpr const char* SessionName = "OpenWorld";

// The characters stand on a square lattice, 8 to a row, 30 units apart, and each walks a
// circle of 12 units round its lattice point at 6 units a second, each from its own start
// on the circle (2.4 radians on from the last one's). Two neighbours of a row then swing
// between 8 and 52 units apart, across the characters' 48 units of interest, so the session
// keeps making and dropping interest between them, the same way in every run.
inline constexpr int LatticeColumns = 8;
inline constexpr float LatticeSpacing = 30.0f;
inline constexpr float CircleRadius = 12.0f;
inline constexpr float WalkSpeed = 6.0f;
inline constexpr float StartPhaseStep = 2.4f;

inline Platform::Engine::Vector3 LatticePoint(int slot) {
    return {LatticeSpacing * static_cast<float>(slot % LatticeColumns), 0.0f,
            LatticeSpacing * static_cast<float>(slot / LatticeColumns)};
}

// Where on its circle the character of a slot stands after walking the ticks, in radians.
inline float CircleAngle(int slot, std::int64_t ticks) {
    return StartPhaseStep * static_cast<float>(slot) +
           WalkSpeed / CircleRadius * static_cast<float>(static_cast<double>(ticks) * TickSeconds);
}

inline Platform::Engine::Vector3 CirclePosition(int slot, std::int64_t ticks) {
    const float angle = CircleAngle(slot, ticks);
    const Platform::Engine::Vector3 centre = LatticePoint(slot);
    return {centre.x + CircleRadius * std::cos(angle), 0.0f, centre.z + CircleRadius * std::sin(angle)};
}

// Keeps the session's information lines (a join, a leave) off the benchmark's table unless
// KORVO_BENCHMARK_LOG is set; warnings, errors and exceptions pass on and are counted, so a
// session that goes wrong while it is measured shows.
class QuietLog final : public Platform::Log::ILogHandler {
public:
    QuietLog() : _next(Platform::Log::Debug::Handler()), _scope(*this) {}
    void LogFormat(Platform::Log::LogType type, const Platform::Log::ILogContext* context,
                   std::string_view message) override {
        if (type != Platform::Log::LogType::Log) ++Faults;
        if ((type != Platform::Log::LogType::Log || _echo) && _next) _next->LogFormat(type, context, message);
    }
    void LogException(std::exception_ptr exception, const Platform::Log::ILogContext* context) override {
        ++Faults;
        if (_next) _next->LogException(exception, context);
    }

    std::int64_t Faults = 0;

private:
    const bool _echo = std::getenv("KORVO_BENCHMARK_LOG") != nullptr;
    Platform::Log::ILogHandler* _next;
    Platform::Log::ScopedLogHandler _scope;
};

inline Platform::Net::PlayerIdentity IdentityOf(int index) {
    const std::string n = std::to_string(index);
    return {"subject-" + n, "student-0000-" + n, "user-00000000-0000-0000-" + n, "player-" + n};
}

// A dedicated server on the in-process network of one stepped engine, admitting its players
// by join tickets, and the players themselves. The owner builds its container and provider on
// Scene(), starts the server with them, then joins the players; it calls Stop() before it
// takes its container down, so that the runner releases its instances while they can still
// reach their services.
class BenchmarkServer {
public:
    // What each player sends each tick, given the player's index and the server's tick: the
    // plain input unless set.
    using InputPattern = std::function<void(Platform::Net::Benchmarks::SimulatedPlayer&, int, std::uint32_t)>;

    explicit BenchmarkServer(int players)
        : _engine(Options(_clock)), _network(Clock(_engine), {.LatencySeconds = 0.01}), _playerCount(players) {
        _engine.Scenes().RegisterScene("Scenes/SharedWorld.scene", [](Platform::Engine::Scene&) {});
        _scene = &_engine.Scenes().LoadScene("Scenes/SharedWorld.scene");
        for (int i = 0; i < players; ++i) _admission.Issue("ticket-" + std::to_string(i), SessionName, IdentityOf(i));
    }
    ~BenchmarkServer() { Stop(); }

    void Start(const std::vector<Platform::Net::NetworkObjectTypeInfo>& types,
               Platform::Net::INetworkObjectProvider& provider) {
        Platform::Net::NetworkSettings settings;
        settings.MaxConnections = _playerCount + 8;
        _server = std::make_unique<Platform::Net::NetworkRunner>(settings);
        for (const auto& type : types) _server->RegisterObjectType(type);
        _server->SetObjectProvider(&provider);
        _server->SetPlayerAdmission(&_admission);
        Platform::Net::StartGameArgs args;
        args.Mode = Platform::Net::GameMode::Server;
        args.SessionName = SessionName;
        args.MaxPlayers = _playerCount + 1;
        args.TransportFactory = [this]() -> std::unique_ptr<Platform::Net::ITransport> {
            return _network.CreateTransport();
        };
        auto started = _server->Start(std::move(args));
        Frames(10);
        if (!started.IsCompletedSuccessfully() || !started.GetResult().Ok) throw std::runtime_error("no server");
    }
    // Every player dialled and admitted.
    void JoinPlayers() {
        for (int i = 0; i < _playerCount; ++i) {
            _players.push_back(std::make_unique<Platform::Net::Benchmarks::SimulatedPlayer>(
                _network, _server->Port(), "ticket-" + std::to_string(i)));
        }
        for (int frame = 0; frame < 300 && static_cast<int>(_server->ActivePlayers().size()) < _playerCount; ++frame)
            Frame();
        if (static_cast<int>(_server->ActivePlayers().size()) < _playerCount)
            throw std::runtime_error("players missing");
    }
    void Stop() {
        if (!_server) return;
        _server.reset();
        _players.clear();
        _engine.Step(TickSeconds);
    }

    // What the players do each tick, outside the measured time.
    void Players() {
        const auto tick = static_cast<std::uint32_t>(_server->Tick());
        for (std::size_t i = 0; i < _players.size(); ++i) {
            _players[i]->Service();
            if (Input) Input(*_players[i], static_cast<int>(i), tick);
            else _players[i]->SendInput(tick);
        }
    }
    // One frame of one tick: the server's tick, the entry points' ticks and the render of
    // the session's objects.
    void Tick() { _engine.Step(TickSeconds); }
    void Frame() {
        Players();
        Tick();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    Platform::Net::NetworkRunner& Runner() { return *_server; }
    Platform::Engine::Scene& Scene() { return *_scene; }
    const std::vector<std::unique_ptr<Platform::Net::Benchmarks::SimulatedPlayer>>& SimulatedPlayers() const {
        return _players;
    }
    std::int64_t CallsHeard() const {
        std::int64_t calls = 0;
        for (const auto& player : _players) calls += player->CallsHeard;
        return calls;
    }

    InputPattern Input;

private:
    static Platform::Engine::EngineOptions Options(Platform::Engine::SteppedClock& clock) {
        Platform::Engine::EngineOptions options;
        options.Clock = &clock;
        return options;
    }
    static std::function<double()> Clock(Platform::Engine::Engine& engine) {
        return [&engine] { return engine.FrameClock().UnscaledTime(); };
    }

    Platform::Engine::SteppedClock _clock;
    Platform::Engine::Engine _engine;
    Platform::Net::LoopbackNetwork _network;
    Platform::Engine::Scene* _scene = nullptr;
    int _playerCount;
    Platform::Net::Testing::FakePlayerAdmission _admission;
    std::unique_ptr<Platform::Net::NetworkRunner> _server;
    std::vector<std::unique_ptr<Platform::Net::Benchmarks::SimulatedPlayer>> _players;
};

}  // namespace Game::Multiplayer::Benchmarks
