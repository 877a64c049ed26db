/*
 * Decides when a LookAtTarget component starts and stops following the local player. Spawn events
 * only store or clear the player's handle, and the first one also starts the loop; the loop then
 * calls CheckPlayer after each interval. CheckPlayer compares the new result with _isPlayerClose
 * and acts only when it changes, so a player who stays near does not cause a new SetTarget on each
 * check.
 */
#include "game/character/Player/LookAtPlayer.h"

#include <chrono>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "game/character/Player/LookAtTarget.h"

namespace Game::Character {

using Platform::Engine::Vector3;

void LookAtPlayer::OnConstruct() {
    _spawnSubscriber = Resolver().Resolve<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>>();
}

std::vector<Platform::Bus::Subscription> LookAtPlayer::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(_spawnSubscriber->Subscribe([this](const Game::World::EntitySpawnEventArgs& args) {
        if (!args.IsLocalPlayer() || !Game::World::EntitySpawnEventArgsExtensions::IsPlayer(args)) return;
        if (args.SpawnEventType() == Game::World::EntitySpawnEventType::Spawned) {
            _player = args.SceneObject();
        } else {
            _player.Reset();
        }
        // One loop for the component's life, however many spawns follow.
        if (_loopStarted) return;
        _loopStarted = true;
        Platform::Async::Forget(CheckLoop(this, GetDestroyCancellationToken()));
    }));
    return subscriptions;
}

Platform::Async::Task<void> LookAtPlayer::CheckLoop(LookAtPlayer* self, Platform::Async::CancellationToken life) {
    while (!life.IsCancellationRequested()) {
        // Dividing by 1000.0 keeps the fraction: 500 ms becomes 0.5 seconds, where integer
        // division would give 0. The wait comes first, so a new player is checked half a second
        // after the loop starts, not at once.
        co_await Platform::Async::Delay(CheckIntervalMs / 1000.0, life);
        self->CheckPlayer();
    }
}

void LookAtPlayer::CheckPlayer() {
    const Platform::Engine::GameObject* player = _player.Get();
    // Losing the player or the transform counts as the player leaving: a look in progress is
    // released once, and the cleared flag lets the next approach start afresh.
    if (!player || !targetTransform) {
        if (_isPlayerClose && _lookAtTarget) _lookAtTarget->RemoveTarget();
        _isPlayerClose = false;
        return;
    }
    const Vector3 toPlayer = player->GetTransform().GetPosition() - targetTransform->GetPosition();
    const float distance = toPlayer.Magnitude();
    // A player at almost the same point has no usable direction, and dividing would blow up. The
    // zero vector gives a dot product of 0, which is below the default threshold of 0.26, so that
    // player is not close.
    const Vector3 direction = distance > 0.00001f ? toPlayer / distance : Vector3{};
    // With the defaults, a player 5 units straight ahead gives a dot product of 1 and is close;
    // one directly to the side gives 0 and is not. With a unit forward vector, 0.26 allows about
    // 75 degrees to either side.
    const bool close =
        distance <= distanceThreshold && Vector3::Dot(targetTransform->GetForward(), direction) >= dotThreshold;
    if (close && !_isPlayerClose) {
        Platform::Engine::GameObject& owner = animator ? animator->GetGameObject() : GetGameObject();
        if (!_lookAtTarget) {
            _lookAtTarget = owner.GetComponent<LookAtTarget>();
            if (!_lookAtTarget) _lookAtTarget = owner.AddComponent<LookAtTarget>();
            // An animator already set on the component is kept; this one only fills an empty
            // place.
            if (animator && !_lookAtTarget->animator) _lookAtTarget->animator = animator;
        }
        _isPlayerClose = true;
        _lookAtTarget->SetTarget(&player->GetTransform(), offset);
    } else if (!close && _isPlayerClose) {
        _isPlayerClose = false;
        if (_lookAtTarget) _lookAtTarget->RemoveTarget();
    }
}

}  // namespace Game::Character
