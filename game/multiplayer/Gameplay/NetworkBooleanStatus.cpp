/*
 * Feeds vote requests and player despawns into a vote controller on the server and publishes the
 * flag when a step reports a change. The ready event supplies the runner, and until then requests
 * and despawns are ignored. Votes of vanished characters are removed on despawn and again at each
 * request for this receiver.
 */
#include "game/multiplayer/Gameplay/NetworkBooleanStatus.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/startup/api/GameLoad/IStateContainer.h"

namespace Game::Multiplayer {

void NetworkBooleanStatus::OnConstruct() {
    const auto state = Resolver().TryResolve<Game::Startup::IStateContainer>();
    // A missing state container counts as single player.
    _isMultiplayer = state && state->IsMultiplayer();
    // Leaves the subscribers null, so SubscribeToEvents has to test the flag before using them.
    if (!_isMultiplayer) return;
    _readySubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>();
    _spawnSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>();
    _requestSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<BooleanChangeRequestEventArgs>>();
    _publisher = Resolver().Resolve<Platform::Bus::IPublisher<BooleanChangeEventArgs>>();
}

std::vector<Platform::Bus::Subscription> NetworkBooleanStatus::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    if (!_isMultiplayer) return subscriptions;
    subscriptions.push_back(
        _readySubscriber->Subscribe([this](const NetworkRunnerReadyEventArgs& ready) { _runner = ready.Handle(); }));
    subscriptions.push_back(
        _spawnSubscriber->Subscribe([this](const Game::World::EntitySpawnEventArgs& spawn) { OnEntitySpawn(spawn); }));
    subscriptions.push_back(
        _requestSubscriber->Subscribe([this](const BooleanChangeRequestEventArgs& request) { OnRequest(request); }));
    return subscriptions;
}

bool NetworkBooleanStatus::DropGoneVoters(const Platform::Net::NetworkRunner& runner) {
    // Collected first because TryRemoveSender erases from the very map this loop walks.
    std::vector<std::uint32_t> gone;
    for (const auto& [sender, vote] : _controller.Votes()) {
        const Platform::Net::NetworkObject* character = runner.FindObject(sender);
        if (!character || !character->IsSpawned()) gone.push_back(sender);
    }
    bool changed = false;
    // The removal stands left of the ||, so it runs for every sender; the other way round, the
    // first change would keep the remaining votes in place.
    for (std::uint32_t sender : gone) changed = _controller.TryRemoveSender(sender) || changed;
    return changed;
}

void NetworkBooleanStatus::OnRequest(const BooleanChangeRequestEventArgs& request) {
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!runner || !runner->IsServer() || request.Receiver != ReceiverId) return;
    // Done before the request is judged, so even a dropped vote can lead to a publication.
    bool changed = DropGoneVoters(*runner);
    // A sender of 0 means no character and is not looked up.
    const Platform::Net::NetworkObject* character = request.Sender ? runner->FindObject(request.Sender) : nullptr;
    if (!character || !character->IsSpawned() || request.SourcePlayer.IsNone() ||
        character->InputAuthority() != request.SourcePlayer) {
        Platform::Log::Debug::LogWarning("NetworkBooleanStatus: a vote for " + ReceiverId + " from player " +
                                         std::to_string(request.SourcePlayer.RawEncoded) + " names character " +
                                         std::to_string(request.Sender) + ", not its own living one; dropped.");
    } else {
        // If a vanished voter's true falls away and the new vote is true, both steps report a
        // change, and the one publication carries the final value, true.
        changed = _controller.ProcessBooleanChangeRequest(request) || changed;
    }
    if (changed) PublishStatus();
}

void NetworkBooleanStatus::OnEntitySpawn(const Game::World::EntitySpawnEventArgs& spawn) {
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!runner || !runner->IsServer()) return;
    if (spawn.SpawnEventType() != Game::World::EntitySpawnEventType::DeSpawned ||
        !Game::World::EntitySpawnEventArgsExtensions::IsPlayer(spawn) || !spawn.SceneObject())
        return;
    const auto* networkObject = spawn.SceneObject()->GetComponent<NetworkObjectComponent>();
    // Without a network object there is no id to remove; such a vote stays until DropGoneVoters
    // finds its character gone.
    if (!networkObject || !networkObject->Object()) return;
    if (_controller.TryRemoveSender(networkObject->Object()->Id())) PublishStatus();
}

void NetworkBooleanStatus::PublishStatus() {
    // The publisher is null in single player.
    if (_publisher) _publisher->Publish(BooleanChangeEventArgs{ReceiverId, _controller.IsTrue()});
}

}  // namespace Game::Multiplayer
