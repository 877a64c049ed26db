#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Net/INetworkRunnerCallbacks.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "Platform/Net/PlayerRef.h"
#include "game/multiplayer/Character/CharacterReplicationLog.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Platform::Character {
class StateManager;
}

namespace Game::Multiplayer {

// One named state of one character, on the wire: a UTF-8 JSON object with these members
// in this order, on one line: {"TargetPlayerRaw":7,"StateName":"Emote",
// "PlayerReceivedAllStateEvents":true}. TargetPlayerRaw is the character's network object
// id (not a player); the flag tells on (true) or off (false).
struct StateData {
    std::uint32_t TargetPlayerRaw = 0;
    std::string StateName;
    bool PlayerReceivedAllStateEvents = false;

    void SetPlayer(std::uint32_t networkObjectId) { TargetPlayerRaw = networkObjectId; }
    std::uint32_t GetPlayer() const { return TargetPlayerRaw; }

    // Empty for a name that is not UTF-8.
    std::vector<std::uint8_t> ToBytes() const;
    // The message in a body, or why not.
    static std::optional<StateData> Parse(std::span<const std::uint8_t> body, std::string& why);
};

// The named states of the characters settled on this peer, kept alike on every peer: the
// owner of a character sends each switch of its states to every player, and to the owner
// of each character that settles the states already on. A peer takes a state only from
// the character's owner (the session's true sender), the server checks the same before it
// relays, and a state the character does not know is dropped. One in the world scene.
class NetworkCharacterStateManager final : public Game::World::CompositeSubscriberComponent,
                                           public Platform::Net::INetworkRunnerCallbacks {
public:
    static constexpr const char* ComponentName = "NetworkCharacterStateManager";
    static constexpr const char* OperationName = "StateData";

    // The active states of a character settled here; none for one that has not settled.
    const std::set<std::string, std::less<>>* ActiveStates(Platform::Engine::GameObject& character) const;
    const std::set<Platform::Net::PlayerRef>& AllPlayers() const { return _allPlayers; }
    Platform::Net::NetworkRunner* Runner() const { return _runner.Get(); }

    // Serialises _currentStateData and sends it under the key to each target (none: every
    // player of _allPlayers), never to this peer's own player. Nothing without a running
    // session.
    void SendStateToTargetPlayers(const std::vector<Platform::Net::PlayerRef>* targets);
    // Applies one body that `source` (the session's true sender) sent.
    void ProcessEvent(Platform::Net::PlayerRef source, std::span<const std::uint8_t> bytes);

    void OnPlayerJoined(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) override;
    void OnPlayerLeft(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player) override;
    void OnShutdown(Platform::Net::NetworkRunner& runner, Platform::Net::SessionShutdownReason reason) override;
    void OnReliableDataReceived(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef player,
                                Platform::Net::ReliableKey key, std::span<const std::uint8_t> data) override;
    bool OnReliableDataRelay(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef source,
                             Platform::Net::PlayerRef target, Platform::Net::ReliableKey key,
                             std::span<const std::uint8_t> data) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    struct CharacterEntry {
        Platform::Engine::ObjectHandle<Platform::Engine::GameObject> Character;
        std::set<std::string, std::less<>> States;
    };

    void OnNetworkRunnerReady(const NetworkRunnerReadyEventArgs& ready);
    void OnStateChange(Platform::Engine::GameObject* character, const std::string& stateName, bool active);
    void OnPlayerEnteredRoom(Platform::Net::PlayerRef player, Platform::Engine::GameObject* character);
    void OnPlayerLeftRoom(Platform::Net::PlayerRef player, Platform::Engine::GameObject* character);
    // Why `source` may not switch the message's state (empty: it may), and the character.
    std::string CheckSender(Platform::Net::NetworkRunner& runner, Platform::Net::PlayerRef source,
                            const StateData& data, Platform::Engine::GameObject*& character, bool& unknownObject) const;
    void ForgetSession();
    Platform::Character::StateManager* StateManager();

    std::map<Platform::Engine::GameObject*, CharacterEntry> _activeCharacterStates;
    std::optional<std::vector<Platform::Net::PlayerRef>> _targetActors;
    Platform::Net::ReliableKey _reliableDataKey;
    std::shared_ptr<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>> _networkRunnerReadySubscriber;
    StateData _currentStateData;
    std::set<Platform::Net::PlayerRef> _allPlayers;
    Platform::Net::NetworkRunnerHandle _runner;
    std::vector<Platform::Engine::EventConnection> _globalEvents;
    Platform::Engine::ObjectHandle<Platform::Character::StateManager> _stateManager;
    CharacterReplicationLog _log{ComponentName};
};

}  // namespace Game::Multiplayer
