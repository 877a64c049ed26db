/*
 * Tracks whether this peer may act, from construction to the announcement of a session runner.
 * OnConstruct resolves the dependencies and settles single player at once; in multiplayer the
 * authority stays unset until the listener added in SubscribeToEvents receives a runner and
 * OnNetworkRunnerReady computes it. Construction has to come before subscription, which reads the
 * mode and the subscriber stored there.
 */
#include "game/multiplayer/api/Gameplay/MultiplayerAwareComponent.h"

#include "Platform/Log/Debug.h"
#include "game/multiplayer/api/Gameplay/MultiplayerUtilities.h"

namespace Game::Multiplayer {

std::optional<bool> MultiplayerAwareComponent::HasAuthority() const {
    // A multiplayer authority was given by a session: it lasts as long as that session.
    if (_isMultiplayer.value_or(false) && !_runner.IsRunning()) return std::nullopt;
    return _hasAuthority;
}

Platform::Net::NetworkRunner& MultiplayerAwareComponent::GetNetworkRunner() const {
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!runner) {
        Platform::Log::Debug::LogError("NetworkRunner is not yet initialized in " +
                                       MultiplayerUtilities::TypeName(typeid(*this)) + ".");
        throw Platform::Net::InvalidOperationException("NetworkRunner is not initialized.");
    }
    return *runner;
}

bool MultiplayerAwareComponent::IsNetworkModeCorrect(const Platform::Net::NetworkRunner* runner, NetworkMode mode) {
    if (!runner) return false;
    switch (mode) {
        case NetworkMode::Both:
            return true;
        case NetworkMode::Client:
            return runner->IsClient();
        case NetworkMode::Server:
            return runner->IsServer();
        case NetworkMode::None:
            return false;
    }
    // Reached only by a value outside the enumerators, such as one cast from 7; it fits no runner.
    return false;
}

bool MultiplayerAwareComponent::UpdateHasAuthority() const {
    // An unset mode counts as single player here, so before construction this returns true while
    // HasAuthority is still unset.
    if (!_isMultiplayer.value_or(false)) return true;
    return IsNetworkModeCorrect(_runner.Get(), networkMode);
}

void MultiplayerAwareComponent::OnConstruct() {
    _stateContainer = Resolver().Resolve<Game::Startup::IStateContainer>();
    _isMultiplayer = _stateContainer->IsMultiplayer();
    _runnerReadySubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>();
    // On a first construction the authority is not set yet, even in single player, so an
    // implementation that asks IsAuthorized in here gets false.
    ConstructImplementation();
    if (*_isMultiplayer) {
        ConstructMultiplayerImplementation();
    } else {
        _hasAuthority = true;
    }
}

std::vector<Platform::Bus::Subscription> MultiplayerAwareComponent::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions = SubscribeToEventsImplementation();
    if (_isMultiplayer.value_or(false)) {
        // The callback captures this, so the returned subscription must not outlive the component.
        subscriptions.push_back(_runnerReadySubscriber->Subscribe(
            [this](const NetworkRunnerReadyEventArgs& args) { OnNetworkRunnerReady(args); }));
    }
    return subscriptions;
}

void MultiplayerAwareComponent::OnNetworkRunnerReady(const NetworkRunnerReadyEventArgs& args) {
    // The handle is stored first because UpdateHasAuthority reads it, and the hook runs last so
    // that it sees both new values. A later announcement replaces both in the same way.
    _runner = args.Handle();
    _hasAuthority = UpdateHasAuthority();
    HandleNetworkRunnerReady();
}

}  // namespace Game::Multiplayer
