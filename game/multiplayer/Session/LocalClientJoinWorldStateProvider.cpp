/*
 * Tracks the local player's character and tower base from bus messages and lets a session start
 * wait for them. The spawn handler fills or clears two slots in a shared State, and the game-state
 * handler empties both. Wait looks at the same State once per frame and lets Counts decide whether
 * a slot belongs to the awaited session. Handlers and wait meet only in that State, so a message
 * never wakes a wait directly; the change is seen at its next check.
 */
#include "game/multiplayer/Session/LocalClientJoinWorldStateProvider.h"

#include <exception>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/multiplayer/api/MultiplayerErrorCodes.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Multiplayer {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Result = MultiplayerOperationResult<bool>;

namespace {
// A cancelled wait answers the load flow's cancellation code.
constexpr std::int32_t CancelledErrorCode = 1009;
}  // namespace

LocalClientJoinWorldStateProvider::LocalClientJoinWorldStateProvider(Platform::Di::IObjectResolver& resolver) {
    // Both subscriptions are optional. Without the spawn messages the slots stay empty and a wait
    // ends by time-out or cancellation.
    if (auto spawns = resolver.TryResolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>()) {
        _subscriptions.Add(
            spawns->Subscribe([this](const Game::World::EntitySpawnEventArgs& args) { OnEntitySpawn(args); }));
    }
    if (auto states = resolver.TryResolve<Platform::Bus::ISubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()) {
        // A weak reference keeps this handler from prolonging the State's life; it does nothing
        // once the State is gone.
        std::weak_ptr<State> weak = _state;
        _subscriptions.Add(states->Subscribe([weak](const Game::Startup::GameLoadStateChangeEventArgs& args) {
            auto state = weak.lock();
            // The State is emptied in place, not replaced, so a wait already running on it sees
            // the change.
            if (!state || args.GameState() == Game::Startup::GameState::GameReady) return;
            *state = State{};
        }));
    }
}

// The spawn handler captures this, so the subscriptions must end before the object does. This runs
// after an explicit Dispose too, so the bag must accept a second call.
LocalClientJoinWorldStateProvider::~LocalClientJoinWorldStateProvider() { Dispose(); }

void LocalClientJoinWorldStateProvider::Dispose() { _subscriptions.Dispose(); }

void LocalClientJoinWorldStateProvider::OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args) {
    // Other players' characters and towers must not fill the slots, or a wait could end before the
    // local ones exist.
    if (!args.IsLocalPlayer()) return;
    Entity* slot = nullptr;
    if (Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args)) slot = &_state->Player;
    if (Game::World::EntitySpawnEventArgsExtensions::IsTowerBase(args)) slot = &_state->TowerBase;
    if (!slot) return;
    Platform::Engine::GameObject* object = args.SceneObject();
    if (args.SpawnEventType() != Game::World::EntitySpawnEventType::Spawned) {
        // Only the despawn of the object held: another one (the last session's) changes nothing.
        if (!object || slot->Object.Refers(object)) *slot = Entity{};
        return;
    }
    // A spawn without a scene object leaves the slot as it was.
    if (!object) return;
    Entity entity;
    entity.Object = object;
    if (auto* networked = object->GetComponent<NetworkObjectComponent>()) {
        entity.Networked = true;
        // The session is noted at spawn time. A networked object that has none yet keeps an empty
        // handle, and Counts then rejects it.
        if (networked->Object()) entity.Runner = networked->Object()->Runner().Handle();
    }
    *slot = std::move(entity);
}

// An empty slot never counts, and an object without a network component counts for any session. A
// networked one needs a live runner of its own, which must be the awaited one; if the awaited
// handle yields no runner, any live runner will do.
bool LocalClientJoinWorldStateProvider::Counts(const Entity& entity, const Platform::Net::NetworkRunnerHandle& runner) {
    if (!entity.Object) return false;
    if (!entity.Networked) return true;
    Platform::Net::NetworkRunner* own = entity.Runner.Get();
    if (!own) return false;
    Platform::Net::NetworkRunner* awaited = runner.Get();
    return !awaited || own == awaited;
}

LocalClientJoinWorldStateProvider::RequiredEntityTypes LocalClientJoinWorldStateProvider::Held(
    const Platform::Net::NetworkRunnerHandle& runner) const {
    // The flags combine as bits: Player (1) and TowerBase (2) together give 3, which is All.
    int held = 0;
    if (Counts(_state->Player, runner)) held |= static_cast<int>(RequiredEntityTypes::Player);
    if (Counts(_state->TowerBase, runner)) held |= static_cast<int>(RequiredEntityTypes::TowerBase);
    return static_cast<RequiredEntityTypes>(held);
}

Task<Result> LocalClientJoinWorldStateProvider::FullfillAsync(Platform::Net::NetworkRunnerHandle runner,
                                                              CancellationToken cancellation) {
    return Wait(_state, std::move(runner), std::move(cancellation));
}

// Inputs: the held entities (shared, so a wait outliving the service ends safely), the
// awaited session. Output: true once both belong to it; 3060 after SpawnTimeOut seconds.
Task<Result> LocalClientJoinWorldStateProvider::Wait(std::shared_ptr<State> state,
                                                     Platform::Net::NetworkRunnerHandle runner,
                                                     CancellationToken cancellation) {
    try {
        // Measured in game time: a wait begun at 100 s gives up at 160 s.
        const double deadline = Platform::Engine::Time::GameTimeAsDouble() + SpawnTimeOut;
        // Both are tested anew each frame, so a character that despawns before the tower base
        // arrives has to spawn again. The test precedes the deadline check, so entities present on
        // the last frame still succeed.
        while (!(Counts(state->Player, runner) && Counts(state->TowerBase, runner))) {
            if (Platform::Engine::Time::GameTimeAsDouble() >= deadline) {
                co_return Result::FromError(MultiplayerErrorCodes::SpawnTimeOutExceptionErrorCode, "Spawn timed out");
            }
            co_await Platform::Async::NextFrame(Platform::Async::PlayerLoopTiming::Update, cancellation);
        }
        // Matters when both entities are already there: the loop may never have waited, and a
        // cancelled caller must still not get true.
        cancellation.ThrowIfCancellationRequested();
        co_return Result::FromResult(true);
    } catch (const Platform::Async::OperationCanceledException& cancelled) {
        // Must stand before the general handler, so that a cancellation keeps its own code instead
        // of being reported as a spawning error.
        co_return Result::FromException(CancelledErrorCode, cancelled);
    } catch (const std::exception& error) {
        co_return Result::FromException(MultiplayerErrorCodes::ErrorOccuredDuringSpawning, error);
    }
}

}  // namespace Game::Multiplayer
