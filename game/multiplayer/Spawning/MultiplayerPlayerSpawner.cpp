/*
 * Runs each player's join as a detached coroutine and undoes it on a leave. ProcessJoinedPlayer
 * files a SpawnState in _spawning and starts SpawnAsync, which waits for two spawns in turn and
 * asks StillJoining after each one whether to go on. Results move into _towerBases and then
 * _players, where ProcessLeftPlayer finds the ids to despawn. A leave, a new runner or destruction
 * ends a join by setting Left, cancelling, and dropping its entry from _spawning. OnConstruct must
 * come before the first join, because the slots come from _positions.
 */
#include "game/multiplayer/Spawning/MultiplayerPlayerSpawner.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"
#include "Platform/Net/NetworkProperty.h"
#include "base/utils/PhysicsUtils.h"
#include "game/multiplayer/Gameplay/NetworkPlayerInfo.h"
#include "game/multiplayer/Spawning/NetworkInstances.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectSpawnPublisher.h"
#include "game/tower/api/IPlayerTowerBase.h"

namespace Game::Multiplayer {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;
using Platform::Engine::GameObject;
using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;
using Platform::Log::Debug;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkRunner;
using Platform::Net::NetworkRunnerHandle;
using Platform::Net::PlayerRef;

// One player's join in flight: a leave marks it and cancels the spawns still pending.
struct MultiplayerPlayerSpawner::SpawnState {
    CancellationTokenSource Cancellation;
    // Cancelling stops a spawn that is still waiting; this flag catches one that completed anyway,
    // since the coroutine reads it after each wait.
    bool Left = false;
    // What this join spawned so far, taken back if it cannot finish.
    std::uint32_t TowerBase = 0;
};

namespace {

std::string PlayerText(PlayerRef player) { return "player " + std::to_string(player.RawEncoded); }

// Brings an angle into one positive turn: 450 gives 90, and -90 stays -90 after fmod, which keeps
// the sign, and then becomes 270.
float NormalizedDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    return wrapped;
}

// Written before the object is first simulated, when its type carries them.
void WriteSpawnPose(NetworkObject& object, Vector3 position, Quaternion rotation) {
    // A type that does not declare the spawn position is left untouched. One that declares it must
    // declare the rotation too, because only the position is looked up here.
    if (object.PropertyIndex(NetworkObjectSpawnPublisher::SpawnPositionProperty) < 0) return;
    const Vector3 euler = rotation.EulerAngles();
    Platform::Net::NetworkProperty<Vector3>(object, NetworkObjectSpawnPublisher::SpawnPositionProperty).Set(position);
    Platform::Net::NetworkProperty<Vector3>(object, NetworkObjectSpawnPublisher::SpawnRotationProperty)
        .Set({NormalizedDegrees(euler.x), NormalizedDegrees(euler.y), NormalizedDegrees(euler.z)});
}

}  // namespace

void MultiplayerPlayerSpawner::OnConstruct() { _positions = Resolver().Resolve<ITowerSpawnPositionManager>(); }

void MultiplayerPlayerSpawner::OnDestroy() {
    CompositeSubscriberComponent::OnDestroy();
    for (auto& [player, state] : _spawning) {
        // Left is set before the cancel, so a join that resumes inside Cancel already fails
        // StillJoining and does not erase from the map this loop is walking.
        state->Left = true;
        state->Cancellation.Cancel();
    }
    _spawning.clear();
}

// Can return fewer entries than PlayerCount, because a player whose instance has been destroyed
// still has a record but is skipped here.
std::vector<GameObject*> MultiplayerPlayerSpawner::GetPlayers() const {
    std::vector<GameObject*> players;
    for (const auto& [player, spawned] : _players) {
        if (GameObject* instance = spawned.Instance.Get()) players.push_back(instance);
    }
    return players;
}

std::uint32_t MultiplayerPlayerSpawner::TowerBaseOf(PlayerRef player) const {
    auto found = _towerBases.find(player);
    return found == _towerBases.end() ? 0 : found->second.Id;
}

std::uint32_t MultiplayerPlayerSpawner::CharacterOf(PlayerRef player) const {
    auto found = _players.find(player);
    return found == _players.end() ? 0 : found->second.Id;
}

void MultiplayerPlayerSpawner::SetRunner(NetworkRunner&) {
    // The previous session's joins end with it: what they still spawn is despawned.
    for (auto& [player, state] : _spawning) {
        state->Left = true;
        state->Cancellation.Cancel();
    }
    _spawning.clear();
    // Only the records are dropped, without a despawn call: their ids belong to the previous
    // session's objects and must not be looked up in the new runner.
    _players.clear();
    _towerBases.clear();
}

Task<MultiplayerOperationResult<bool>> MultiplayerPlayerSpawner::InitializeAsync(CancellationToken lifetime) {
    _lifetime = lifetime;
    co_return MultiplayerOperationResult<bool>::FromResult(true);
}

// Does nothing on a client. A second join for a player whose first is still running is logged and
// dropped, and the first carries on.
void MultiplayerPlayerSpawner::ProcessJoinedPlayer(NetworkRunner& runner, PlayerRef player) {
    if (!runner.IsServer()) return;
    try {
        if (_spawning.contains(player)) {
            Debug::LogError("MultiplayerPlayerSpawner: " + PlayerText(player) + " is already being spawned");
            return;
        }
        auto state = std::make_shared<SpawnState>();
        // Filed before the coroutine starts, because StillJoining looks the state up here and
        // would otherwise end the join after its first wait.
        _spawning[player] = state;
        // Nobody awaits the join, so it gets handles and a shared state instead of references: the
        // spawner or the session may end before it does.
        Platform::Async::Forget(SpawnAsync(this, runner.Handle(), player, state));
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

// Each part is looked up on its own, so a leave works at any stage. A player who goes between the
// two spawns has a _spawning entry and a tower base but no character yet, and just those two are
// cleared.
void MultiplayerPlayerSpawner::ProcessLeftPlayer(NetworkRunner& runner, PlayerRef player) {
    if (!runner.IsServer()) return;
    if (_positions) _positions->ReleasePlayer(player);
    if (auto spawning = _spawning.find(player); spawning != _spawning.end()) {
        spawning->second->Left = true;
        spawning->second->Cancellation.Cancel();
        // With the entry gone the same player can join again at once under a new state, while the
        // old coroutine still winds down on its own.
        _spawning.erase(spawning);
    }
    if (auto character = _players.find(player); character != _players.end()) {
        // The id is copied first because erase invalidates the iterator.
        const std::uint32_t id = character->second.Id;
        _players.erase(character);
        Despawn(runner, id);
    }
    if (auto base = _towerBases.find(player); base != _towerBases.end()) {
        const std::uint32_t id = base->second.Id;
        _towerBases.erase(base);
        Despawn(runner, id);
    }
}

// Goes by id instead of a kept pointer, so an object the runner no longer knows is simply passed
// over.
void MultiplayerPlayerSpawner::Despawn(NetworkRunner& runner, std::uint32_t id) {
    if (NetworkObject* object = runner.FindObject(id)) runner.Despawn(*object);
}

// For a spawn that completed after its join had ended. With the session over or no object
// delivered there is nothing to take back.
void MultiplayerPlayerSpawner::DespawnLate(const NetworkRunnerHandle& runner, NetworkObject* object) {
    NetworkRunner* running = runner.Get();
    if (!running || !object) return;
    Despawn(*running, object->Id());
}

bool MultiplayerPlayerSpawner::StillJoining(const Platform::Engine::ObjectHandle<MultiplayerPlayerSpawner>& self,
                                            const NetworkRunnerHandle& runner, PlayerRef player,
                                            const std::shared_ptr<SpawnState>& state) {
    // The state is asked first: the coroutine shares its ownership, so it can be read even when
    // the spawner is already gone.
    if (state->Left || !self || !runner.IsRunning()) return false;
    auto current = self.Get()->_spawning.find(player);
    // Comparing the state itself, not just the player, keeps an old join from going on in the name
    // of a newer one by the same player.
    return current != self.Get()->_spawning.end() && current->second == state;
}

Quaternion MultiplayerPlayerSpawner::CharacterRotation(TowerSpawnSlot slot) {
    const Vector3 toOrigin = Vector3::Zero() - slot.Position;
    // Height is left out of the test, since a slot straight above the origin has no heading
    // either. A slot at (0, 0, 10) looks along (0, 0, -10), a yaw of 180 degrees, while one at (0,
    // 5, 0) measures zero and takes its own RotationY.
    if (Vector3{toOrigin.x, 0.0f, toOrigin.z}.Magnitude() <= Vector3::kEpsilon) {
        return Quaternion::Euler(0.0f, slot.RotationY, 0.0f);
    }
    return Quaternion::LookRotation(toOrigin, Vector3::Up());
}

// The grounded point wins only when it is higher than the pose, so the character is never lowered.
// With the pose at height 2 and an offset of 1.5, ground at 1 gives 2.5 and is used; ground at 0
// gives 1.5 and the pose stays.
Vector3 MultiplayerPlayerSpawner::CharacterPosition(TowerSpawnSlot slot, GameObject* towerBase) const {
    const auto* pose = towerBase ? towerBase->GetComponent<Game::Tower::IPlayerTowerBase>() : nullptr;
    if (!pose) return slot.Position;
    const Vector3 outside = pose->GetOutsideTowerPose().first;
    Vector3 grounded;
    if (Base::Utils::PhysicsUtils::TryGroundizePosition(outside, snapToLayer, snapLayerOffset, grounded) &&
        grounded.y > outside.y) {
        return grounded;
    }
    return outside;
}

// Inputs: the player's slot, the spawns' answers. State: the player's spawn state, checked
// after each wait. Output: the base and the character in the maps, or nothing left behind.
Task<void> MultiplayerPlayerSpawner::SpawnAsync(Platform::Engine::ObjectHandle<MultiplayerPlayerSpawner> self,
                                                NetworkRunnerHandle runner, PlayerRef player,
                                                std::shared_ptr<SpawnState> state) {
    NetworkObject* towerBase = nullptr;
    NetworkObject* character = nullptr;
    try {
        MultiplayerPlayerSpawner& spawner = *self.Get();
        // The slot stays with the player until ProcessLeftPlayer releases it.
        const TowerSpawnSlot slot = spawner._positions->RegisterPlayer(player);
        Debug::Log(fmt::format("MultiplayerPlayerSpawner: {} takes the slot at ({}, {}, {})", PlayerText(player),
                               slot.Position.x, slot.Position.y, slot.Position.z));
        const Quaternion towerRotation = Quaternion::Euler(0.0f, slot.RotationY, 0.0f);
        // The callback captures the slot and rotation by value, because the spawn may run it after
        // a wait. The token lets a leave cancel the spawn while it is pending.
        Task<NetworkObject*> baseSpawn = runner.Get()->Spawn(
            spawner.towerBaseTemplate, player,
            [slot, towerRotation](NetworkObject& object) { WriteSpawnPose(object, slot.Position, towerRotation); },
            state->Cancellation.Token());
        towerBase = co_await baseSpawn;
        if (!StillJoining(self, runner, player, state)) {
            Debug::Log("MultiplayerPlayerSpawner: " + PlayerText(player) +
                       " left while its tower base spawned; it is despawned");
            DespawnLate(runner, towerBase);
            co_return;
        }
        // Fetched again through the handle after the wait: the reference taken before it may point
        // to a destroyed spawner, and StillJoining has just confirmed this one.
        MultiplayerPlayerSpawner& afterBase = *self.Get();
        // Reached when a join arrives for a player whose earlier join had finished. The new base
        // goes and the recorded one stays.
        if (afterBase._towerBases.contains(player)) {
            Debug::LogError("MultiplayerPlayerSpawner: " + PlayerText(player) + " already has a tower base");
            DespawnLate(runner, towerBase);
            afterBase._spawning.erase(player);
            co_return;
        }
        GameObject* baseInstance = FindNetworkInstance(towerBase);
        afterBase._towerBases[player] = {towerBase->Id(), baseInstance};
        // Remembered for the catch block below, which needs the id if the character's spawn fails.
        state->TowerBase = towerBase->Id();

        // Needs the spawned base, since its outside pose decides where the character stands. A
        // null instance falls back to the slot's position.
        const Vector3 position = afterBase.CharacterPosition(slot, baseInstance);
        const Quaternion rotation = CharacterRotation(slot);
        Task<NetworkObject*> characterSpawn = runner.Get()->Spawn(
            afterBase.playerTemplate, player,
            [position, rotation](NetworkObject& object) {
                WriteSpawnPose(object, position, rotation);
                object.SetPosition(position);
                // The owner's ids are its checked connection's, there before any peer sees
                // the character.
                if (NetworkPlayerInfo::IsDeclaredOn(object)) NetworkPlayerInfo::WriteConnectionIdentity(object);
            },
            state->Cancellation.Token());
        character = co_await characterSpawn;
        if (!StillJoining(self, runner, player, state)) {
            Debug::Log("MultiplayerPlayerSpawner: " + PlayerText(player) +
                       " left while its character spawned; it is despawned");
            DespawnLate(runner, character);
            co_return;
        }
        MultiplayerPlayerSpawner& afterCharacter = *self.Get();
        // The join counts as finished from here, whichever way the next check goes.
        afterCharacter._spawning.erase(player);
        if (afterCharacter._players.contains(player)) {
            Debug::LogError("MultiplayerPlayerSpawner: " + PlayerText(player) + " already has a character");
            DespawnLate(runner, character);
            co_return;
        }
        afterCharacter._players[player] = {character->Id(), FindNetworkInstance(character)};
        runner.Get()->SetPlayerObject(player, character);
        Debug::Log("MultiplayerPlayerSpawner: spawned players: " + std::to_string(afterCharacter.PlayerCount()));
    } catch (const Platform::Async::OperationCanceledException&) {
        // A leave or the session's end cancelled a spawn still pending: nothing arrived.
    } catch (...) {
        Debug::LogError("MultiplayerPlayerSpawner: the spawn of " + PlayerText(player) + " failed");
        Debug::LogException(std::current_exception());
        // A failed character takes its base with it: a base alone would hold the slot
        // for a player without a character.
        if (MultiplayerPlayerSpawner* spawner = self.Get(); spawner && StillJoining(self, runner, player, state)) {
            spawner->_spawning.erase(player);
            // Zero means the failure came before the base was recorded, so there is no base to
            // remove.
            if (state->TowerBase != 0) {
                spawner->_towerBases.erase(player);
                if (NetworkRunner* running = runner.Get()) Despawn(*running, state->TowerBase);
            }
        }
    }
}

}  // namespace Game::Multiplayer
