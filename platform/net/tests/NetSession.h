/*
 * Runs a server and its clients inside one test process and records what each runner reports, so
 * that a test can step frames and compare plain text lines. NetSession owns the settings, engine,
 * loopback network and peers: AddPeer makes a runner and applies its setup, Args describes the
 * start, and Start steps frames until the start task ends. StartServer and StartClient chain these
 * three, and a client needs a started server because it takes the port from it. TestProvider
 * steers how objects are acquired and keeps its own log.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Async/IFrameClock.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/EnetTransport.h"
#include "Platform/Net/INetworkObjectProvider.h"
#include "Platform/Net/LoopbackTransport.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Net::Tests {

// Notes every call-back of one runner as a line: "joined 1", "shutdown 5".
class RecordingCallbacks final : public INetworkRunnerCallbacks {
public:
    std::vector<std::string> Lines;
    // Given again at every OnInput call until the test clears it; while it is empty OnInput sets
    // nothing, which is how a test makes a peer send no input.
    std::vector<std::uint8_t> NextInput;
    std::optional<SessionShutdownReason> RefuseWith;

    void OnPlayerJoined(NetworkRunner&, PlayerRef p) override { Add("joined " + std::to_string(p.RawEncoded)); }
    void OnPlayerLeft(NetworkRunner&, PlayerRef p) override { Add("left " + std::to_string(p.RawEncoded)); }
    void OnConnectRequest(NetworkRunner&, NetworkConnectRequest& request) override {
        Add("request");
        // The request line is already recorded here, so a refused connection still shows up in
        // Lines.
        if (RefuseWith) request.Refuse(*RefuseWith);
    }
    void OnConnectFailed(NetworkRunner&, SessionShutdownReason r) override { Add("connect failed " + Code(r)); }
    void OnDisconnectedFromServer(NetworkRunner&, SessionShutdownReason r) override { Add("disconnected " + Code(r)); }
    void OnShutdown(NetworkRunner&, SessionShutdownReason r) override { Add("shutdown " + Code(r)); }
    void OnInput(NetworkRunner&, NetworkInput& input) override {
        if (!NextInput.empty()) input.Set(NextInput);
    }
    void OnReliableDataReceived(NetworkRunner&, PlayerRef from, ReliableKey key,
                                std::span<const std::uint8_t> data) override {
        Add("data from " + std::to_string(from.RawEncoded) + " key " + std::to_string(key.A) + " " +
            std::to_string(data.size()) + " bytes");
        // The span only borrows the caller's bytes, so they are copied; each delivery replaces the
        // one before.
        LastData.assign(data.begin(), data.end());
    }
    std::vector<std::uint8_t> LastData;
    bool Has(const std::string& line) const { return std::find(Lines.begin(), Lines.end(), line) != Lines.end(); }

private:
    static std::string Code(SessionShutdownReason r) { return std::to_string(static_cast<int>(r)); }
    void Add(std::string line) { Lines.push_back(std::move(line)); }
};

// The one object provider of these tests: answers Retry a set number of times, then its
// answer; hands each acquired object to OnAcquired (to attach behaviours).
class TestProvider final : public INetworkObjectProvider {
public:
    int RetriesLeft = 0;
    // Retries while it answers true for the object asked for.
    std::function<bool(const NetworkObject&)> HoldWhile;
    NetworkObjectAcquireResult Answer = NetworkObjectAcquireResult::Success;
    std::function<void(NetworkObject&)> OnAcquired;
    std::vector<std::string> Log;
    int Released = 0;
    // What reading the first property threw, before the object spawned.
    std::string ReadBeforeSpawn;

    NetworkObjectAcquireResult AcquireInstance(NetworkRunner&, NetworkObject& object) override {
        if (!object.Type().Properties.empty()) {
            try {
                // Reads a 32-bit integer, so a type used with this provider needs such a property
                // first, as Avatar has with Health. The object has not spawned at this point; if
                // the read throws, only the message is kept and the acquire goes on.
                NetworkProperty<std::int32_t>(object, object.Type().Properties[0].Name).Get();
            } catch (const InvalidOperationException& e) {
                ReadBeforeSpawn = e.what();
            }
        }
        // Counted retries come before HoldWhile, and HoldWhile before Answer: with RetriesLeft at
        // 2, the first two calls return Retry whatever the others say, and the third reaches them.
        if (RetriesLeft > 0) {
            --RetriesLeft;
            Log.push_back("retry");
            return NetworkObjectAcquireResult::Retry;
        }
        if (HoldWhile && HoldWhile(object)) {
            Log.push_back("hold " + std::to_string(object.Id()));
            return NetworkObjectAcquireResult::Retry;
        }
        if (Answer == NetworkObjectAcquireResult::Success && OnAcquired) OnAcquired(object);
        return Answer;
    }
    void ReleaseInstance(NetworkRunner&, NetworkObject&) override { ++Released; }
    // Scene objects it was asked to destroy, in order; those of KeepSceneObjects it keeps.
    std::vector<std::uint32_t> DestroyedSceneObjects;
    std::vector<std::uint32_t> KeepSceneObjects;
    bool DestroySceneObject(NetworkRunner&, std::uint32_t id, NetworkObject&) override {
        DestroyedSceneObjects.push_back(id);
        return std::find(KeepSceneObjects.begin(), KeepSceneObjects.end(), id) == KeepSceneObjects.end();
    }
};

// One peer of a test session: a runner with its recorder.
struct Peer {
    explicit Peer(const NetworkSettings& settings) : Runner(std::make_unique<NetworkRunner>(settings)) {
        Runner->AddCallbacks(&Callbacks);
    }
    // Declared before Runner and so destroyed after it: the runner is given a raw pointer to this
    // recorder, which has to stay valid for the runner's whole life.
    RecordingCallbacks Callbacks;
    std::unique_ptr<NetworkRunner> Runner;
    // The session's transport, kept to make it vanish.
    ITransport* Transport = nullptr;
};

// A server and its clients on one stepped engine, over the in-process network or UDP on
// 127.0.0.1.
class NetSession {
public:
    explicit NetSession(bool udp = false, LoopbackConditions conditions = {.LatencySeconds = 0.02})
        : _udp(udp), Network([this] { return Engine.Get().FrameClock().UnscaledTime(); }, conditions) {
        Settings.PeerTimeoutSeconds = 1.0;
        Settings.ConnectTimeoutDuration = 3.0;
        // Gives the loopback network the same timeout as the settings handed to the runners and
        // the UDP transport, so that both kinds of session use 1.0 second.
        Network.Conditions().PeerTimeoutSeconds = Settings.PeerTimeoutSeconds;
    }
    ~NetSession() {
        // The runners go first, while the engine, settings and network they were given still
        // exist; the engine then gets one more frame without them.
        Peers.clear();
        Engine.Step();
    }

    // The setup runs before the runner is started, so object types and providers are in place by
    // then. The returned reference stays valid when more peers are added, because the vector holds
    // pointers to peers.
    Peer& AddPeer(const std::function<void(NetworkRunner&)>& setup = {}) {
        Peers.push_back(std::make_unique<Peer>(Settings));
        if (setup) setup(*Peers.back()->Runner);
        return *Peers.back();
    }
    StartGameArgs Args(Peer& peer, GameMode mode, std::uint16_t port = 0, int maxPlayers = 4) {
        StartGameArgs args;
        args.Mode = mode;
        args.Port = port;
        args.Address = "127.0.0.1";
        args.MaxPlayers = maxPlayers;
        Peer* target = &peer;
        args.TransportFactory = [this, target]() -> std::unique_ptr<ITransport> {
            std::unique_ptr<ITransport> transport;
            if (_udp) {
                transport = std::make_unique<EnetTransport>(Settings);
            } else {
                transport = Network.CreateTransport();
            }
            // Ownership passes to the caller of the factory, so this raw pointer is good only for
            // as long as that owner keeps the transport.
            target->Transport = transport.get();
            return transport;
        };
        return args;
    }
    // Runs the start to its end and returns its answer.
    StartGameResult Start(Peer& peer, StartGameArgs args) {
        auto task = peer.Runner->Start(std::move(args));
        // A start that does not end in time fails the expectation and falls through to the Error
        // answer, so an unfinished task is not asked for its result.
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
        return task.IsCompletedSuccessfully() ? task.GetResult()
                                              : StartGameResult{false, SessionShutdownReason::Error, "faulted"};
    }
    Peer& StartServer(int maxPlayers = 4, GameMode mode = GameMode::Server,
                      const std::function<void(NetworkRunner&)>& setup = {}) {
        Peer& server = AddPeer(setup);
        auto result = Start(server, Args(server, mode, 0, maxPlayers));
        EXPECT_TRUE(result.Ok) << result.ErrorMessage;
        return server;
    }
    Peer& StartClient(Peer& server, const std::function<void(NetworkRunner&)>& setup = {}) {
        Peer& client = AddPeer(setup);
        auto result = Start(client, Args(client, GameMode::Client, server.Runner->Port()));
        EXPECT_TRUE(result.Ok) << result.ErrorMessage;
        return client;
    }

    // Stepped frames for the in-process network; UDP waits on its sockets as well.
    bool Until(const std::function<bool()>& condition, int maxFrames = 1000) {
        // The maxFrames limit counts only for the loopback network; over UDP it is ignored and
        // PumpUntil decides when to give up.
        if (_udp) return Engine.PumpUntil(condition);
        return Engine.StepUntil(condition, maxFrames);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            if (_udp) std::this_thread::yield();
            Engine.Step();
        }
    }

    NetworkSettings Settings;
    // Declared before Network, whose clock lambda reads it, and so destroyed after it. Loopback
    // latency is measured on this engine's frame clock.
    Platform::Testing::SteppedEngine Engine;

private:
    bool _udp;

public:
    LoopbackNetwork Network;
    std::vector<std::unique_ptr<Peer>> Peers;
};

}  // namespace Platform::Net::Tests
