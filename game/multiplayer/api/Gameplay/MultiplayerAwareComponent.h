#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Multiplayer {

// Which peers of a session may act.
enum class NetworkMode { None = 0, Client = 1, Server = 2, Both = 3 };

// A scene component of single player and multiplayer alike that must know whether this
// peer may act. In single player it may from its construction on; in multiplayer it may
// once a session runner is announced, as networkMode and this peer's role say, and only
// while that session runs: the runner is held by a handle, so after its session ended the
// component is unauthorized (HasAuthority unset) until the next announcement.
class MultiplayerAwareComponent : public Game::World::CompositeSubscriberComponent {
public:
    NetworkMode networkMode = NetworkMode::None;

    // Unset until constructed.
    std::optional<bool> IsMultiplayer() const { return _isMultiplayer; }
    // Unset until known, and again once the held session ended.
    std::optional<bool> HasAuthority() const;
    bool IsAuthorized() const {
        const std::optional<bool> authority = HasAuthority();
        return authority.has_value() && *authority;
    }

    // The held session's runner. Without one (none announced, or its session ended) logs
    // "NetworkRunner is not yet initialized in <type>." and throws
    // Platform::Net::InvalidOperationException "NetworkRunner is not initialized.".
    Platform::Net::NetworkRunner& GetNetworkRunner() const;
    // False without a runner; Both: true; Client: this peer is a client of the session;
    // Server: this peer is its server (dedicated or host); None: false.
    static bool IsNetworkModeCorrect(const Platform::Net::NetworkRunner* runner, NetworkMode mode);
    // True when the game is not multiplayer, else whether networkMode fits the held runner.
    bool UpdateHasAuthority() const;

protected:
    Game::Startup::IStateContainer& StateContainer() const { return *_stateContainer; }

    virtual void HandleNetworkRunnerReady() {}
    virtual void ConstructImplementation() = 0;
    virtual void ConstructMultiplayerImplementation() {}
    virtual std::vector<Platform::Bus::Subscription> SubscribeToEventsImplementation() = 0;

private:
    void OnConstruct() final;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() final;
    void OnNetworkRunnerReady(const NetworkRunnerReadyEventArgs& args);

    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>> _runnerReadySubscriber;
    std::optional<bool> _isMultiplayer;
    std::optional<bool> _hasAuthority;
    Platform::Net::NetworkRunnerHandle _runner;
};

}  // namespace Game::Multiplayer
