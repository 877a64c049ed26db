/*
 * Keeps the current physics world: it tracks enabled colliders as Bullet objects, answers ray,
 * sweep and overlap queries, and steps rigidbodies and triggers. Queries first bring moved
 * transforms into Bullet when the options or the frame call for it, then turn the bodies found
 * back into colliders. A simulation step moves the rigidbodies, syncs the transforms and only then
 * updates the triggers. Colliders and rigidbodies hold a pointer back to their world, which
 * attaching, detaching and the destructor must keep in agreement with the lists here.
 */
#include "Platform/Physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "BulletMath.h"
#include "ColliderBody.h"
#include "ContactCollector.h"
#include "Platform/Async/PlayerLoop.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"
#include "Platform/Log/Debug.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "RayQuery.h"
#include "SweepQuery.h"
#include "TriggerContacts.h"

namespace Platform::Physics {

namespace {

// The current world, as the engine keeps its current engine: installed by the
// constructor and cleared by the destructor, on the main thread.
PhysicsWorld* g_current = nullptr;

// Pairs of the broadphase are never used (nothing here moves by itself, and triggers ask
// for their own contacts), so none is kept: 5 000 resting colliders would otherwise fill
// the pair cache with every pair of neighbours.
struct NoPairs final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy*, btBroadphaseProxy*) const override { return false; }
};

// A ray that passed MakeRay's checks; the queries build theirs through it and give up when it
// returns false.
struct Ray {
    Engine::Vector3 origin;
    Engine::Vector3 direction;  // unit length
    float length = 0.0f;
};

}  // namespace

// The order of the members matters: the dispatcher is built from the configuration, the Bullet
// world from both and the broadphase, and destruction runs in reverse.
struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorldOptions worldOptions)
        : options(worldOptions),
          dispatcher(&configuration),
          world(&dispatcher, &broadphase, &configuration),
          triggers([this](int id) { return attached.contains(id); }) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&noPairs);
        // Bullet's own bounds update would otherwise cover every object, including those at rest.
        world.setForceUpdateAllAabbs(false);
    }

    // Gives -1 without an engine. As lastSyncFrame starts at -2, the first query syncs either way;
    // after that, without an engine the frame never changes, and with AutoSyncTransforms off only
    // an explicit sync or a simulation step picks up moves.
    static long long FrameNow() { return Engine::Engine::TryCurrent() ? Engine::Time::FrameCount() : -1; }

    // The bodies of triggers, found again after a collider joined or left the world or
    // became or stopped being a trigger, so that a fixed step of a still world does not
    // walk every body.
    const std::vector<ColliderBody*>& TriggerBodies() {
        if (triggerListStale) {
            triggerBodies.clear();
            for (const auto& body : bodies) {
                if (body->Owner().IsTrigger()) triggerBodies.push_back(body.get());
            }
            triggerListStale = false;
        }
        return triggerBodies;
    }
    // Only the bodies whose transforms may have moved since their last sync.
    void SyncAll() {
        // Walked by index with the size read anew each time, so a body added to the list during
        // the walk is still reached, even if the vector reallocates.
        for (std::size_t i = 0; i < moved.size(); ++i) moved[i]->Sync();
        moved.clear();
        lastSyncFrame = FrameNow();
    }
    void PrepareQuery() {
        // With AutoSyncTransforms off, the first query of a frame syncs; a transform moved after
        // it is seen by queries only after the next sync.
        if (options.AutoSyncTransforms || lastSyncFrame != FrameNow()) SyncAll();
    }
    bool HitsTriggers(QueryTriggerInteraction interaction) const {
        if (interaction == QueryTriggerInteraction::UseGlobal) return options.QueriesHitTriggers;
        return interaction == QueryTriggerInteraction::Collide;
    }
    bool MakeRay(Engine::Vector3 origin, Engine::Vector3 direction, float maxDistance, Ray& ray) const {
        const float magnitude = direction.Magnitude();
        // Written as negations so that NaN fails too. A distance of zero is accepted, and so is
        // infinity, which the limit below cuts to MaxRayDistance.
        if (!(magnitude > 0.0f) || !std::isfinite(magnitude) || !(maxDistance >= 0.0f)) return false;
        ray.origin = origin;
        // A direction of (0, 0, 5) becomes (0, 0, 1), so distances along the ray are in world
        // units whatever length the caller passed.
        ray.direction = direction / magnitude;
        ray.length = std::min(maxDistance, options.MaxRayDistance);
        return true;
    }
    static RaycastHit MakeHit(const Ray& ray, const RayQuery::Hit& found) {
        RaycastHit hit;
        hit.collider = &found.body->Owner();
        hit.distance = static_cast<float>(found.distance);
        // Computed from the distance already narrowed to float, so that the point and the distance
        // reported agree.
        hit.point = ray.origin + ray.direction * hit.distance;
        hit.normal = found.normal;
        return hit;
    }
    // Runs a contact test with a temporary object that is never added to the world. The filter
    // names the probe as the excluded object, which is also how the collector tells the two sides
    // of a contact apart. The shape is only borrowed for the call.
    std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, int layerMask,
                                   QueryTriggerInteraction interaction) {
        PrepareQuery();
        btCollisionObject probe;
        probe.setCollisionShape(&shape);
        probe.setWorldTransform(pose);
        ContactCollector collector(QueryFilter{layerMask, HitsTriggers(interaction), &probe});
        world.contactTest(&probe, collector);
        std::vector<Collider*> found;
        found.reserve(collector.Bodies().size());
        for (ColliderBody* body : collector.Bodies()) found.push_back(&body->Owner());
        return found;
    }

    PhysicsWorldOptions options;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    NoPairs noPairs;
    btCollisionWorld world;
    // The bodies whose transforms may have moved since their last sync; before the
    // bodies, which leave it as they go.
    std::vector<ColliderBody*> moved;
    // After the Bullet world: the bodies take their objects out of it before it goes.
    std::vector<std::unique_ptr<ColliderBody>> bodies;
    // Keyed by instance id, so the trigger code can ask whether a collider is still here without
    // following a pointer to it.
    std::unordered_map<int, ColliderBody*> attached;
    // Borrowed from bodies; attaching and detaching mark the list stale so that it is filled again
    // before its next use.
    std::vector<ColliderBody*> triggerBodies;
    bool triggerListStale = true;
    TriggerContacts triggers;
    long long lastSyncFrame = -2;
    bool simulating = false;
    // The stepping bodies, in the order they joined.
    std::vector<Rigidbody*> rigidbodies;
    // Read by the frame-loop action, which outlives the world by up to one frame.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// Becomes current, then takes in the colliders and rigidbodies that were active before the world
// existed.
PhysicsWorld::PhysicsWorld(PhysicsWorldOptions options) : _impl(std::make_unique<Impl>(options)) {
    if (g_current) throw std::logic_error("A physics world is current already: one world at a time");
    g_current = this;
    if (Engine::Engine* engine = Engine::Engine::TryCurrent()) {
        for (Collider* collider : engine->Scenes().FindObjectsOfType<Collider>(false)) {
            if (collider->IsActiveAndEnabled()) Attach(*collider);
        }
        for (Rigidbody* body : engine->Scenes().FindObjectsOfType<Rigidbody>(false)) {
            if (body->IsActiveAndEnabled()) AttachBody(*body);
        }
    }
    if (options.AutoSimulate) {
        if (Async::PlayerLoop* loop = Async::PlayerLoop::Current()) {
            // The point runs once per fixed step, and once in a frame that has none; only
            // inside a step does Time report the fixed delta as the frame's delta.
            loop->AddAction(Async::PlayerLoopTiming::FixedUpdate, [this, alive = _impl->alive] {
                // Must come first: once the world is gone, this points at nothing valid. The
                // lambda shares ownership of the flag, and returning false ends the action.
                if (!*alive) return false;
                // With a fixed delta of 0.02 and a frame delta of 0.016, a run outside a fixed
                // step is skipped. Without an engine there is no time to compare, so every run
                // simulates.
                const bool inFixedStep =
                    !Engine::Engine::TryCurrent() || Engine::Time::DeltaTime() == Engine::Time::FixedDeltaTime();
                if (inFixedStep) Simulate();
                return true;
            });
        }
    }
}

// Colliders and rigidbodies can outlive the world, so their pointers back to it are cleared before
// the lists go.
PhysicsWorld::~PhysicsWorld() {
    *_impl->alive = false;
    for (auto& body : _impl->bodies) {
        body->Owner()._world = nullptr;
        body->Owner()._bodyIndex = -1;
    }
    for (Rigidbody* body : _impl->rigidbodies) body->_world = nullptr;
    if (g_current == this) g_current = nullptr;
}

PhysicsWorld* PhysicsWorld::TryCurrent() { return g_current; }

PhysicsWorld& PhysicsWorld::Current() {
    if (!g_current) throw std::logic_error("No physics world is current");
    return *g_current;
}

const PhysicsWorldOptions& PhysicsWorld::Options() const { return _impl->options; }

int PhysicsWorld::ColliderCount() const { return static_cast<int>(_impl->bodies.size()); }

std::optional<RaycastHit> PhysicsWorld::Raycast(Engine::Vector3 origin, Engine::Vector3 direction, float maxDistance,
                                                int layerMask, QueryTriggerInteraction triggers) {
    Ray ray;
    // Checked before the sync, so an unusable ray costs nothing more.
    if (!_impl->MakeRay(origin, direction, maxDistance, ray)) return std::nullopt;
    _impl->PrepareQuery();
    RayQuery query(ray.origin, ray.direction, ray.length,
                   QueryFilter{layerMask, _impl->HitsTriggers(triggers), nullptr}, true);
    query.Run(_impl->broadphase);
    if (query.Hits().empty()) return std::nullopt;
    // Only the front hit is read, so the query must leave the one to report there.
    return _impl->MakeHit(ray, query.Hits().front());
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Engine::Vector3 origin, Engine::Vector3 direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    Ray ray;
    if (!_impl->MakeRay(origin, direction, maxDistance, ray)) return {};
    _impl->PrepareQuery();
    RayQuery query(ray.origin, ray.direction, ray.length,
                   QueryFilter{layerMask, _impl->HitsTriggers(triggers), nullptr}, false);
    query.Run(_impl->broadphase);
    std::vector<RayQuery::Hit> found = query.Hits();
    // By distance, then by collider, so that equal distances come out the same every time.
    std::sort(found.begin(), found.end(), [](const RayQuery::Hit& a, const RayQuery::Hit& b) {
        // Two hits at 2.5 on ids 7 and 3 come out as 3, then 7.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.body->InstanceId() < b.body->InstanceId();
    });
    std::vector<RaycastHit> hits;
    hits.reserve(found.size());
    for (const auto& hit : found) hits.push_back(_impl->MakeHit(ray, hit));
    return hits;
}

// Sweeps the capsule between the two points. The ray serves to check and normalize the direction
// and to limit the distance; its origin is not used. A zero radius finds nothing here, whereas
// OverlapSphere accepts one.
std::optional<RaycastHit> PhysicsWorld::CapsuleCast(Engine::Vector3 point1, Engine::Vector3 point2, float radius,
                                                    Engine::Vector3 direction, float maxDistance, int layerMask,
                                                    QueryTriggerInteraction triggers, const Collider* ignore) {
    Ray ray;
    if (!(radius > 0.0f) || !std::isfinite(radius)) return std::nullopt;
    if (!_impl->MakeRay(point1, direction, maxDistance, ray)) return std::nullopt;
    _impl->PrepareQuery();
    const auto found = SweepCapsule(_impl->world, point1, point2, radius, ray.direction, ray.length,
                                    QueryFilter{layerMask, _impl->HitsTriggers(triggers), nullptr}, ignore);
    if (!found) return std::nullopt;
    RaycastHit hit;
    hit.collider = &found->body->Owner();
    hit.distance = found->distance;
    hit.point = found->point;
    hit.normal = found->normal;
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Engine::Vector3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!(radius >= 0.0f) || !std::isfinite(radius)) return {};
    btSphereShape sphere(radius);
    return _impl->Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBullet(center)), layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Engine::Vector3 center, Engine::Vector3 halfExtents,
                                                Engine::Quaternion orientation, int layerMask,
                                                QueryTriggerInteraction triggers) {
    // Negative half extents count as their absolute values, as a box collider's size does.
    const Engine::Vector3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    if (!std::isfinite(half.x) || !std::isfinite(half.y) || !std::isfinite(half.z)) return {};
    btBoxShape box(ToBullet(half));
    // Bullet keeps a box's margin inside its extents, so the margin may not exceed the smallest
    // half extent. For halves of (0.5, 0.01, 0.5) and a BoxMargin of 0.04, it becomes 0.01.
    box.setMargin(std::min(_impl->options.BoxMargin, std::min({half.x, half.y, half.z})));
    return _impl->Overlap(box, btTransform(ToBullet(orientation), ToBullet(center)), layerMask, triggers);
}

void PhysicsWorld::SyncTransforms() { _impl->SyncAll(); }

// One step. It does not nest: a call made while a step is running logs a warning and returns.
void PhysicsWorld::Simulate() {
    if (_impl->simulating) {
        Log::Debug::LogWarning("PhysicsWorld.Simulate was called from a trigger callback; the call is ignored");
        return;
    }
    _impl->simulating = true;
    try {
        // Stepping comes before the sync because it may move transforms; the triggers come last so
        // that they test the poses of this step.
        StepBodies();
        _impl->SyncAll();
        _impl->triggers.Update(_impl->world, _impl->TriggerBodies());
    } catch (...) {
        // Without this reset, one exception would make every later call look nested and be
        // ignored.
        _impl->simulating = false;
        throw;
    }
    _impl->simulating = false;
}

int PhysicsWorld::BodyCount() const { return static_cast<int>(_impl->rigidbodies.size()); }

// Attaching twice to the same world changes nothing; a body held by another world leaves that one
// first, so it is never stepped by two.
void PhysicsWorld::AttachBody(Rigidbody& body) {
    if (body._world == this) return;
    if (body._world) body._world->DetachBody(body);
    _impl->rigidbodies.push_back(&body);
    body._world = this;
}

void PhysicsWorld::DetachBody(Rigidbody& body) {
    if (body._world != this) return;
    std::erase(_impl->rigidbodies, &body);
    body._world = nullptr;
}

// Walked by place, not by a copy: a body that leaves during the walk (a listener of a moved
// transform may destroy one) is then never touched again.
void PhysicsWorld::StepBodies() {
    // The step length comes from the engine's time, so without an engine no body moves.
    if (_impl->rigidbodies.empty() || !Engine::Engine::TryCurrent()) return;
    const float deltaTime = Engine::Time::FixedDeltaTime();
    for (std::size_t i = 0; i < _impl->rigidbodies.size(); ++i) {
        _impl->rigidbodies[i]->Step(deltaTime, _impl->options.Gravity);
    }
}

// Does nothing for a collider already here, and takes one from another world out of it first, with
// exit notification allowed.
void PhysicsWorld::Attach(Collider& collider) {
    if (collider._world == this) return;
    if (collider._world) collider._world->Detach(collider, true);
    auto body = std::make_unique<ColliderBody>(collider, _impl->world, _impl->options, _impl->moved);
    collider._world = this;
    // The size before the push is the place the body is about to get; Detach and Rebuild find it
    // by this index.
    collider._bodyIndex = static_cast<int>(_impl->bodies.size());
    _impl->attached.emplace(body->InstanceId(), body.get());
    _impl->bodies.push_back(std::move(body));
    _impl->triggerListStale = true;
}

// Removes in constant time by filling the gap with the last body. Taking B out of A, B, C, D gives
// A, D, C, and D's index changes from 3 to 1. The order of bodies is therefore not the order of
// joining.
void PhysicsWorld::Detach(Collider& collider, bool notify) {
    if (collider._world != this) return;
    const auto index = static_cast<std::size_t>(collider._bodyIndex);
    // Must be the same id the body was stored under in Attach.
    _impl->attached.erase(collider.GetInstanceID());
    auto& bodies = _impl->bodies;
    if (index + 1 != bodies.size()) {
        std::swap(bodies[index], bodies.back());
        bodies[index]->Owner()._bodyIndex = static_cast<int>(index);
    }
    // Destroys the collider's body, so no reference to it may be used below.
    bodies.pop_back();
    _impl->triggerListStale = true;
    collider._world = nullptr;
    collider._bodyIndex = -1;
    // Called last, when the collider has no world and its id is no longer attached, so code run
    // from here finds it already gone. Exit notification needs both the caller's consent and the
    // option.
    _impl->triggers.Leave(collider, notify && _impl->options.TriggerExitOnDisable);
}

// Only marks the list; the next simulation step gathers it again, so several changes in between
// cost one walk.
void PhysicsWorld::TriggerChanged() { _impl->triggerListStale = true; }

void PhysicsWorld::Rebuild(Collider& collider) {
    // The index is meaningful only in the world that holds the collider, so this test must precede
    // the lookup.
    if (collider._world != this) return;
    _impl->bodies[static_cast<std::size_t>(collider._bodyIndex)]->Rebuild();
}

}  // namespace Platform::Physics
