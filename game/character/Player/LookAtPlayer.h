#pragma once

#include <memory>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector3.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Character {

class LookAtTarget;

// A character in the world that turns its head to the local player when the player comes
// close in front of it.
// inputs: the local character's spawns, both transforms every check;
// state:  the local character (forgotten at its despawn), whether it is close, the one
//         check loop of this component;
// output: the look-at target of the animator's object set and removed.
class LookAtPlayer final : public Game::World::CompositeSubscriberComponent {
public:
    // Between two checks, of scaled game time: a head need not follow faster.
    static constexpr int CheckIntervalMs = 500;

    Platform::Engine::Transform* targetTransform = nullptr;
    // The animator whose object's LookAtTarget turns the head; this object's when none.
    Platform::Engine::Animator* animator = nullptr;
    float distanceThreshold = 8.0f;
    Platform::Engine::Vector3 offset{0.0f, 1.0f, 0.0f};
    float dotThreshold = 0.26f;

    bool IsPlayerClose() const { return _isPlayerClose; }
    // One check of the loop.
    void CheckPlayer();

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    static Platform::Async::Task<void> CheckLoop(LookAtPlayer* self, Platform::Async::CancellationToken life);

    std::shared_ptr<Platform::Bus::ISubscriber<Game::World::EntitySpawnEventArgs>> _spawnSubscriber;
    Platform::Engine::ObjectHandle<Platform::Engine::GameObject> _player;
    LookAtTarget* _lookAtTarget = nullptr;
    bool _isPlayerClose = false;
    bool _loopStarted = false;
};

}  // namespace Game::Character
