/*
 * Engine events drive this code on one side and session callbacks on the other. A local switch
 * goes through OnStateChange into the _activeCharacterStates map, then through _currentStateData
 * and SendStateToTargetPlayers to the other players. An incoming body goes through
 * StateData::Parse and CheckSender before the scene's state manager applies it.
 * OnNetworkRunnerReady has to come first, since it alone fills _runner, and sending and receiving
 * both stop without it. _currentStateData is shared scratch space, so callers fill it just before
 * they send.
 */
#include "game/multiplayer/Character/NetworkCharacterStateManager.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <functional>
#include <limits>

#include "Platform/Character/CharacterEvents.h"
#include "Platform/Character/StateManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/NetworkKeysUtils.h"
#include "game/multiplayer/api/ReliableJsonBody.h"

namespace Game::Multiplayer {

namespace {

using Platform::Engine::GameObject;
using Platform::Net::PlayerRef;

// Null has several causes: no character, no component, or a component without an object. Callers
// treat them alike, as a character that is not networked.
Platform::Net::NetworkObject* NetworkObjectOf(GameObject* character) {
    if (!character) return nullptr;
    const auto* component = character->GetComponent<NetworkObjectComponent>();
    return component ? component->Object() : nullptr;
}

// Whether the character belongs to another session than `runner` (a peer of another
// session in the same engine): such a character is not this manager's.
bool OfAnotherSession(GameObject* character, const Platform::Net::NetworkRunner* runner) {
    const Platform::Net::NetworkObject* object = NetworkObjectOf(character);
    // Without a runner or a network object there is nothing to compare, so the answer is false and
    // callers carry on with the character.
    return runner && object && &object->Runner() != runner;
}

// A refusal's interval: the session's, else one second.
double RefusalInterval(const Platform::Net::NetworkRunner* runner) {
    return runner ? runner->Settings().RefusalLogIntervalSeconds : 1.0;
}

}  // namespace

// The ordered JSON type keeps members in the order they are assigned; the plain type would sort
// them by name and put PlayerReceivedAllStateEvents first. dump() throws on text that is not valid
// UTF-8, and the catch turns that into an empty body, which the sender takes as nothing to send.
std::vector<std::uint8_t> StateData::ToBytes() const {
    nlohmann::ordered_json json;
    json["TargetPlayerRaw"] = TargetPlayerRaw;
    json["StateName"] = StateName;
    json["PlayerReceivedAllStateEvents"] = PlayerReceivedAllStateEvents;
    try {
        const std::string text = json.dump();
        return {text.begin(), text.end()};
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

std::optional<StateData> StateData::Parse(std::span<const std::uint8_t> body, std::string& why) {
    const std::optional<nlohmann::json> parsed = ParseReliableJsonObject(body, why);
    if (!parsed) return std::nullopt;
    const nlohmann::json& json = *parsed;
    const auto target = json.find("TargetPlayerRaw");
    const auto name = json.find("StateName");
    const auto on = json.find("PlayerReceivedAllStateEvents");
    // Each lookup is tested against end() before it is read, and the type before get(), so the
    // order of these tests matters. The id is read as 64 bits first so that the range test sees
    // the whole number: 4294967295 passes, while 4294967296 is refused instead of being cut to 0
    // by the cast below. A negative or fractional id fails the unsigned test.
    if (target == json.end() || !target->is_number_unsigned() ||
        target->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max() || name == json.end() ||
        !name->is_string() || on == json.end() || !on->is_boolean()) {
        why = "its members are not those of a state message";
        return std::nullopt;
    }
    StateData data;
    data.TargetPlayerRaw = static_cast<std::uint32_t>(target->get<std::uint64_t>());
    data.StateName = name->get<std::string>();
    data.PlayerReceivedAllStateEvents = on->get<bool>();
    return data;
}

void NetworkCharacterStateManager::Awake() {
    // One key serves both directions: sends go out under it, and both data callbacks use it to
    // pick out their own messages.
    _reliableDataKey = NetworkKeysUtils::CharacterStatesKey;
    auto& events = Platform::Character::CharacterEvents::Global();
    _globalEvents.push_back(events.Register<PlayerRef, GameObject*>(
        "OnPlayerEnteredRoom", std::function<void(PlayerRef, GameObject*)>(
                                   [this](PlayerRef player, GameObject* c) { OnPlayerEnteredRoom(player, c); })));
    _globalEvents.push_back(events.Register<PlayerRef, GameObject*>(
        "OnPlayerLeftRoom", std::function<void(PlayerRef, GameObject*)>(
                                [this](PlayerRef player, GameObject* c) { OnPlayerLeftRoom(player, c); })));
    _globalEvents.push_back(events.Register<GameObject*, std::string, bool>(
        Platform::Character::StateManager::StateChangeEventName,
        std::function<void(GameObject*, std::string, bool)>(
            [this](GameObject* c, std::string name, bool active) { OnStateChange(c, name, active); })));
}

void NetworkCharacterStateManager::OnConstruct() {
    // Only a multiplayer world has sessions.
    _networkRunnerReadySubscriber = Resolver().TryResolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>();
}

std::vector<Platform::Bus::Subscription> NetworkCharacterStateManager::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    // With no subscriber the list stays empty and _runner is never set, so characters entering a
    // room are still tracked but nothing is sent.
    if (_networkRunnerReadySubscriber) {
        subscriptions.push_back(_networkRunnerReadySubscriber->Subscribe(
            [this](const NetworkRunnerReadyEventArgs& ready) { OnNetworkRunnerReady(ready); }));
    }
    return subscriptions;
}

void NetworkCharacterStateManager::Start() {
    // The controller announces every switch only once someone replicates them.
    if (auto* manager = StateManager()) manager->sendStateChangeEvents = true;
}

Platform::Character::StateManager* NetworkCharacterStateManager::StateManager() {
    // Looked up on first use and again whenever the handle is empty. A null result is not
    // remembered, so a later call can still find the manager.
    if (!_stateManager) {
        if (const Platform::Engine::Scene* scene = GetGameObject().GetScene())
            _stateManager = Platform::Character::StateManager::FindIn(*scene);
    }
    return _stateManager.Get();
}

void NetworkCharacterStateManager::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    // The callbacks registered in Awake capture this, so their connections are dropped here and
    // not left to member destruction.
    _globalEvents.clear();
    // The runner was given a plain pointer to this component and must lose it before the component
    // is gone.
    if (auto* runner = _runner.Get()) runner->RemoveCallbacks(this);
    _runner = {};
}

void NetworkCharacterStateManager::OnNetworkRunnerReady(const NetworkRunnerReadyEventArgs& ready) {
    // This must happen before _runner is overwritten, or the old session would keep calling this
    // component. If the same session is announced twice, removing and then adding leaves a single
    // registration.
    if (auto* previous = _runner.Get()) previous->RemoveCallbacks(this);
    _runner = ready.Handle();
    _allPlayers.clear();
    Platform::Net::NetworkRunner& runner = ready.Runner();
    // Those who joined before this peer heard its session ready are players too.
    for (PlayerRef player : runner.ActivePlayers()) {
        if (player != runner.LocalPlayer()) _allPlayers.insert(player);
    }
    // Later joins arrive through OnPlayerJoined. A player seen both ways is harmless, because
    // _allPlayers is a set.
    runner.AddCallbacks(this);
}

// Does not unregister from the runner; OnShutdown does that first, through the reference it was
// given.
void NetworkCharacterStateManager::ForgetSession() {
    _runner = {};
    _allPlayers.clear();
    _activeCharacterStates.clear();
    _targetActors.reset();
    _log.Clear();
}

void NetworkCharacterStateManager::OnShutdown(Platform::Net::NetworkRunner& runner,
                                              Platform::Net::SessionShutdownReason) {
    runner.RemoveCallbacks(this);
    // The end of a session other than the current one must not wipe the current one's players and
    // states. An empty handle counts as the current session having ended.
    if (_runner.Get() == &runner || !_runner.Get()) ForgetSession();
}

void NetworkCharacterStateManager::OnPlayerJoined(Platform::Net::NetworkRunner& runner, PlayerRef player) {
    // The local player is kept out here as in OnNetworkRunnerReady, so _allPlayers holds only the
    // others.
    if (player != runner.LocalPlayer()) _allPlayers.insert(player);
}

void NetworkCharacterStateManager::OnPlayerLeft(Platform::Net::NetworkRunner&, PlayerRef player) {
    _allPlayers.erase(player);
}

const std::set<std::string, std::less<>>* NetworkCharacterStateManager::ActiveStates(GameObject& character) const {
    const auto found = _activeCharacterStates.find(&character);
    // The map is keyed by address, so the handle decides whether the character still exists; a
    // dead entry reads as not settled. An empty set is a different answer from null: settled, with
    // no state on. The pointer leads into the map and is good only until the entry is erased.
    return found == _activeCharacterStates.end() || !found->second.Character ? nullptr : &found->second.States;
}

void NetworkCharacterStateManager::SendStateToTargetPlayers(const std::vector<PlayerRef>* targets) {
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!runner || !runner->IsRunning()) return;
    // Serialised once before the loop, so every target gets the same bytes.
    const std::vector<std::uint8_t> body = _currentStateData.ToBytes();
    if (body.empty()) return;
    // A copy, so a player erased from _allPlayers during the sends cannot invalidate the loop. It
    // also gives both branches of the conditional below the same vector type.
    const std::vector<PlayerRef> everyone(_allPlayers.begin(), _allPlayers.end());
    for (PlayerRef player : targets ? *targets : everyone) {
        // The owner's own copy switched the state already.
        if (player.IsNone() || player == runner->LocalPlayer()) continue;
        runner->SendReliableDataToPlayer(player, _reliableDataKey, body);
    }
}

void NetworkCharacterStateManager::OnStateChange(GameObject* character, const std::string& stateName, bool active) {
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!runner || !character || OfAnotherSession(character, runner)) return;
    auto found = _activeCharacterStates.find(character);
    if (found == _activeCharacterStates.end()) {
        // A networked character switched a state before it entered the room: tracked from
        // now on, so that the state still reaches those who come later.
        if (!NetworkObjectOf(character)) return;
        // The entry starts with no states; the switch being handled is recorded just below.
        found = _activeCharacterStates.try_emplace(character, CharacterEntry{character, {}}).first;
    }
    // States holds only what is on. Repeated switches change nothing: inserting a present name or
    // erasing an absent one has no effect.
    if (active) {
        found->second.States.insert(stateName);
    } else {
        found->second.States.erase(stateName);
    }
    // Only the owner's peer tells the others.
    const Platform::Net::NetworkObject* object = NetworkObjectOf(character);
    // A switch received from another peer, should it be announced here too, stops at this line
    // because someone else owns the character, so messages do not bounce between peers. The IsNone
    // test matters when this peer has no player: a character without an owner would otherwise
    // compare equal.
    if (!object || object->InputAuthority() != runner->LocalPlayer() || object->InputAuthority().IsNone()) return;
    _targetActors.reset();
    _currentStateData.SetPlayer(object->Id());
    _currentStateData.StateName = stateName;
    _currentStateData.PlayerReceivedAllStateEvents = active;
    SendStateToTargetPlayers(nullptr);
}

// Brings the entering character's owner up to date. If this peer owns a character with "Emote" and
// "Sit" on, that owner alone gets two messages, one per state. States that are off are not sent.
void NetworkCharacterStateManager::OnPlayerEnteredRoom(PlayerRef, GameObject* character) {
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!character || OfAnotherSession(character, runner)) return;
    const Platform::Net::NetworkObject* entering = NetworkObjectOf(character);
    if (runner && entering) {
        if (!_targetActors) _targetActors.emplace(1);
        (*_targetActors)[0] = entering->InputAuthority();
        // Set once for the whole loop, because the States sets hold only active names.
        _currentStateData.PlayerReceivedAllStateEvents = true;
        for (auto it = _activeCharacterStates.begin(); it != _activeCharacterStates.end();) {
            // Tested before it->first is used, since the key is a bare pointer that may outlive
            // its object. Sweeping dead entries also keeps the try_emplace at the end from finding
            // an old entry under a reused address.
            if (!it->second.Character) {
                // erase returns the next entry, so continue has to skip the increment at the
                // bottom.
                it = _activeCharacterStates.erase(it);
                continue;
            }
            // Each character's states come from its owner alone.
            const Platform::Net::NetworkObject* object = NetworkObjectOf(it->first);
            if (object && !object->InputAuthority().IsNone() && object->InputAuthority() == runner->LocalPlayer()) {
                for (const std::string& state : it->second.States) {
                    _currentStateData.SetPlayer(object->Id());
                    _currentStateData.StateName = state;
                    SendStateToTargetPlayers(&*_targetActors);
                }
            }
            ++it;
        }
    }
    // try_emplace leaves an existing entry alone, so states recorded by OnStateChange before the
    // character entered are kept. This runs without a session too.
    _activeCharacterStates.try_emplace(character, CharacterEntry{character, {}});
}

void NetworkCharacterStateManager::OnPlayerLeftRoom(PlayerRef, GameObject* character) {
    // A null or untracked character is simply not found. The player stays in _allPlayers until
    // OnPlayerLeft.
    _activeCharacterStates.erase(character);
}

// Checks run in order: the object exists, the source owns it, the character knows the state.
// Callers must judge by the returned text and not by character, which is already set when the last
// check fails.
std::string NetworkCharacterStateManager::CheckSender(Platform::Net::NetworkRunner& runner, PlayerRef source,
                                                      const StateData& data, GameObject*& character,
                                                      bool& unknownObject) const {
    character = nullptr;
    unknownObject = false;
    Platform::Net::NetworkObject* object = runner.FindObject(data.GetPlayer());
    NetworkObjectComponent* component = object ? NetworkObjectComponent::Of(*object) : nullptr;
    if (!component) {
        unknownObject = true;
        return "no character has the network object id " + std::to_string(data.GetPlayer());
    }
    // A source of none is refused outright, as it would otherwise match an object that has no
    // owner.
    if (source.IsNone() || object->InputAuthority() != source)
        return "it does not own the character of network object " + std::to_string(data.GetPlayer());
    character = &component->GetGameObject();
    const auto* states = character->GetComponent<Platform::Character::CharacterStates>();
    if (!states || !states->Knows(data.StateName)) return "the character has no state \"" + data.StateName + "\"";
    return {};
}

void NetworkCharacterStateManager::ProcessEvent(PlayerRef source, std::span<const std::uint8_t> bytes) {
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!runner) return;
    // Everything thrown while a message is handled is logged here, so it does not pass into the
    // session's callback.
    try {
        std::string why;
        const std::optional<StateData> data = StateData::Parse(bytes, why);
        if (!data) {
            _log.Refused(OperationName, source, why, RefusalInterval(runner));
            return;
        }
        GameObject* character = nullptr;
        bool unknownObject = false;
        why = CheckSender(*runner, source, *data, character, unknownObject);
        // A character that is not here (it left, or never came) is no one's fault.
        if (unknownObject) return;
        if (!why.empty()) {
            _log.Refused(OperationName, source, why, RefusalInterval(runner));
            return;
        }
        Platform::Character::StateManager* manager = StateManager();
        if (!manager) return;
        // The message's flag is the new value, on or off. Only a call that returns true is logged
        // as a replay.
        if (manager->SetState(*character, data->StateName, data->PlayerReceivedAllStateEvents))
            _log.Replays(runner->Tick(), OperationName, source);
    } catch (...) {
        Platform::Log::Debug::LogException(std::current_exception());
    }
}

void NetworkCharacterStateManager::OnReliableDataReceived(Platform::Net::NetworkRunner& runner, PlayerRef player,
                                                          Platform::Net::ReliableKey key,
                                                          std::span<const std::uint8_t> data) {
    if (&runner != _runner.Get() || !NetworkKeysUtils::AreReliableKeysEqual(key, _reliableDataKey)) return;
    // The span only views the caller's bytes, so the handler works on a body of its own.
    const std::vector<std::uint8_t> copy(data.begin(), data.end());
    ProcessEvent(player, copy);
}

bool NetworkCharacterStateManager::OnReliableDataRelay(Platform::Net::NetworkRunner& runner, PlayerRef source,
                                                       PlayerRef, Platform::Net::ReliableKey key,
                                                       std::span<const std::uint8_t> data) {
    // Messages under other keys are not judged here and pass on.
    if (!NetworkKeysUtils::AreReliableKeysEqual(key, _reliableDataKey)) return true;
    std::string why;
    const std::optional<StateData> parsed = StateData::Parse(data, why);
    if (parsed) {
        GameObject* character = nullptr;
        bool unknownObject = false;
        // Overwrites why, so after a good parse only the sender check decides. Unlike
        // ProcessEvent, the relay ignores unknownObject: a message for an unknown object is logged
        // and not relayed.
        why = CheckSender(runner, source, *parsed, character, unknownObject);
    }
    // A failed parse is also recognised by its text alone, so Parse has to give a reason with
    // every failure.
    if (why.empty()) return true;
    _log.Refused(OperationName, source, why, RefusalInterval(&runner));
    return false;
}

}  // namespace Game::Multiplayer
