#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/Task.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Navigation/NavMeshQueries.h"
#include "base/math/Random.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"
#include "game/world/api/Spawners/IPositionEntitySpawner.h"
#include "game/world/api/Spawners/ISpawnedObject.h"
#include "game/world/api/Spawners/ISpawner.h"

namespace Game::World {

// Keeps up to maxAmount pooled objects of kind T placed around the local player (or
// around itself) at random intervals.
//   inputs: injection (starts the routine when spawnOnStart), SpawnOrRecycle, StopSpawnRoutine,
//           RecycleAll and TryDespawn from the game; the frame loop's scaled time;
//   state:  the pool, the routine's cancellation source (none once the routine stopped
//           itself at the population limit) and _count, the objects placed since the
//           routine last started;
//   output: objects out of the pool, moved to a reachable place, active as startActive.
// Several spawns may be searching at once when a search takes longer than the interval:
// each takes its own object and counts once it is placed.
template <class T>
class LocalObjectSpawner : public CompositeSubscriberComponent, public ISpawner<T> {
    static_assert(std::is_base_of_v<ISpawnedObject<T>, T>, "a spawned object tells where it was placed");

public:
    // Builds one fresh object tree under the given parent and returns its T; the spawner
    // injects it.
    using Template = std::function<T*(Platform::Engine::Transform& parent)>;
    using Handle = Platform::Engine::ObjectHandle<T>;

    // Content: each new object is built from one of these, picked uniformly.
    std::vector<Template> references;
    int maxAmount = 5;
    bool startActive = false;
    bool spawnOnStart = true;
    bool autoRespawn = false;
    bool usePlayerPosition = true;
    // The limit counts the objects out of the pool; else those placed since the start.
    bool countActiveOnly = true;
    float spawnRange = 10.0f;
    // Seconds of game time between spawns, uniformly within these.
    float minSpawnInterval = 1.0f;
    float maxSpawnInterval = 5.0f;

    Platform::Engine::Transform& transform() override { return GetTransform(); }

    // true starts the routine again; false stops it and takes every object back.
    void SpawnOrRecycle(bool spawn) {
        if (spawn) {
            StartSpawnRoutineAsync();
            return;
        }
        StopSpawnRoutine();
        RecycleAll();
    }

    void StopSpawnRoutine() {
        // The routine drops its source when it stops itself at the population limit.
        if (_cancellationSource) _cancellationSource->Cancel();
    }

    void RecycleAll() {
        if (_pool) _pool->ReleaseAll();
    }

    // Always true; the object goes back to the pool whatever destroy says (an object not
    // in use is ignored), the spawner is enabled again and, with autoRespawn, its
    // routine restarts.
    bool TryDespawn(T* obj, bool) override {
        if (_pool && obj) _pool->Release(Handle(obj));
        SetEnabled(true);
        if (autoRespawn) StartSpawnRoutineAsync();
        return true;
    }

    // The objects in use, in the order they were taken.
    const std::vector<Handle>& GetActiveItems() const {
        static const std::vector<Handle> none;
        return _pool ? _pool->GetActiveItems() : none;
    }

    bool IsSpawnRoutineRunning() const {
        return _cancellationSource && !_cancellationSource->IsCancellationRequested();
    }
    int SpawnedSinceStart() const { return _count; }

    // Restarts the routine: _count from 0, a new source, one spawn after each random
    // interval until the source is cancelled. Fire and forget.
    void StartSpawnRoutineAsync() {
        CancelCurrentSpawn();
        _cancellationSource = std::make_unique<Platform::Async::CancellationTokenSource>();
        RunRoutine(this, _cancellationSource->Token()).Forget();
    }

    // One spawn: stops the routine at the population limit, else takes an object and
    // places it when a reachable place is found near the centre.
    Platform::Async::Task<void> TryToSpawn(Platform::Async::CancellationToken cancellationToken) {
        return SpawnOnce(this, std::move(cancellationToken), GetDestroyCancellationToken());
    }

protected:
    virtual Handle Create() {
        if (references.empty()) throw std::logic_error(GetGameObject().GetName() + ": the spawner has no templates");
        const int picked = _random->Range(0, static_cast<int>(references.size()));
        T* obj = references[static_cast<std::size_t>(picked)](GetTransform());
        if (!obj) throw std::logic_error(GetGameObject().GetName() + ": a spawner template built nothing");
        Resolver().InjectGameObject(obj->GetGameObject());
        ObjectPostInitialize(obj);
        return Handle(obj);
    }
    virtual void ObjectPostInitialize(T*) {}

    void OnConstruct() override {
        _positionSpawner = Resolver().template Resolve<IPositionEntitySpawner>();
        _roamingPlayer = Resolver().template TryResolve<Game::Character::IRoamingPlayer>();
        _random = Resolver().template TryResolve<Base::Math::Random>();
        if (!_random) _random = std::make_shared<Base::Math::Random>();
        auto release = [](const Handle& handle) {
            if (T* obj = handle.Get()) obj->GetGameObject().SetActive(false);
        };
        auto destroy = [](const Handle& handle) {
            if (T* obj = handle.Get()) Platform::Engine::GameObject::Destroy(obj->GetGameObject());
        };
        _pool = std::make_unique<Pool>([this] { return Create(); }, nullptr, release, destroy);
        if (spawnOnStart) StartSpawnRoutineAsync();
    }

    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override { return {}; }

    void OnDestroy() override {
        CompositeSubscriberComponent::OnDestroy();
        CancelCurrentSpawn();
        if (_pool) _pool->DestroyAll();
    }

private:
    using Pool = Base::Pools::ExtendedObjectPool<Handle>;

    // Stops the running routine without starting another.
    void CancelCurrentSpawn() {
        _count = 0;
        if (!_cancellationSource) return;
        _cancellationSource->Cancel();
        _cancellationSource.reset();
    }

    Platform::Engine::Vector3 Centre() const {
        Platform::Engine::GameObject* player =
            usePlayerPosition && _roamingPlayer ? _roamingPlayer->PlayerObject() : nullptr;
        return player ? player->GetTransform().GetPosition() : GetTransform().GetPosition();
    }

    // Coroutines of a component take it as a parameter: the routine's token is cancelled
    // when the spawner goes, so a wait never resumes into a spawner that is gone.
    static Platform::Async::Task<void> RunRoutine(LocalObjectSpawner* self, Platform::Async::CancellationToken token) {
        while (!token.IsCancellationRequested()) {
            const float wait = self->_random->Range(self->minSpawnInterval, self->maxSpawnInterval);
            co_await Platform::Async::Delay(wait, Platform::Async::DelayType::DeltaTime,
                                            Platform::Async::PlayerLoopTiming::Update, token);
            self->TryToSpawn(token).Forget();
        }
    }

    static Platform::Async::Task<void> SpawnOnce(LocalObjectSpawner* self, Platform::Async::CancellationToken token,
                                                 Platform::Async::CancellationToken life) {
        const int count = self->countActiveOnly ? self->_pool->CountActive() : self->_count;
        if (count >= self->maxAmount) {
            self->CancelCurrentSpawn();
            co_return;
        }
        const Handle item = self->_pool->Get();
        Platform::Async::Task<SpawnPositionResult> search = self->_positionSpawner->GenerateSpawnPositionInRangeAsync(
            self->Centre(), self->spawnRange, Platform::Navigation::NavMeshAreas::AllAreas, token);
        const SpawnPositionResult found = co_await std::move(search);
        // The spawner went while the search ran: its pool and objects went with it.
        if (life.IsCancellationRequested()) co_return;
        T* obj = item.Get();
        if (!found.first || !obj) {
            self->_pool->Release(item);
            co_return;
        }
        obj->GetTransform().SetPosition(found.second);
        obj->sceneObject().SetActive(self->startActive);
        obj->ProcessSpawnedObject(found.second, *self);
        ++self->_count;
    }

    std::shared_ptr<IPositionEntitySpawner> _positionSpawner;
    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<Base::Math::Random> _random;
    std::unique_ptr<Pool> _pool;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _cancellationSource =
        std::make_unique<Platform::Async::CancellationTokenSource>();
    int _count = 0;
};

}  // namespace Game::World
