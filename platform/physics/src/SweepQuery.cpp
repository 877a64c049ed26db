/*
 * Sweeps a capsule through the world and reports the nearest contact it moves into. SweepCapsule
 * builds a Bullet capsule from the two points and runs convexSweepTest, which reports to
 * ClosestSweep. That callback drops refused colliders and contacts the motion does not go into,
 * and keeps the best of the rest for SweepCapsule to turn into a SweepHit.
 */
#include "SweepQuery.h"

#include <btBulletCollisionCommon.h>

#include "BulletMath.h"
#include "ColliderBody.h"
#include "Platform/Engine/Quaternion.h"

namespace Platform::Physics {

namespace {

// A contact counts only when the motion goes into it by more than this (the cosine of the
// angle between the motion and the surface): grazing contacts along a surface are slides.
constexpr float MinApproach = 0.0001f;

class ClosestSweep final : public btCollisionWorld::ConvexResultCallback {
public:
    ClosestSweep(QueryFilter filter, const Collider* ignore, const btVector3& direction)
        : _filter(filter), _ignore(ignore), _direction(direction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!_filter.Accepts(proxy)) return false;
        // The filter excludes a single collision object; this also leaves out the collider given
        // as ignore.
        const ColliderBody* owner = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return owner && &owner->Owner() != _ignore;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Head-on motion gives -1 and counts; sliding gives 0 and leaving a surface gives more, so
        // both are passed over. Returning the old fraction keeps the sweep open for contacts
        // farther on.
        if (normal.dot(_direction) > -MinApproach) return m_closestHitFraction;
        // Until something is found, a hit at the starting fraction of 1, the very end of the
        // sweep, is still taken.
        if (result.m_hitFraction >= m_closestHitFraction && found) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        found = true;
        body = BodyOf(result.m_hitCollisionObject);
        point = result.m_hitPointLocal;
        hitNormal = normal.normalized();
        return result.m_hitFraction;
    }

    bool found = false;
    ColliderBody* body = nullptr;
    btVector3 point;
    btVector3 hitNormal;

private:
    QueryFilter _filter;
    const Collider* _ignore;
    btVector3 _direction;
};

}  // namespace

std::optional<SweepHit> SweepCapsule(btCollisionWorld& world, Engine::Vector3 point1, Engine::Vector3 point2,
                                     float radius, Engine::Vector3 direction, float length, QueryFilter filter,
                                     const Collider* ignore) {
    const Engine::Vector3 axis = point2 - point1;
    const float height = axis.Magnitude();
    const Engine::Vector3 middle = (point1 + point2) * 0.5f;
    // Bullet's capsule runs along its y axis.
    const Engine::Quaternion turn = height > 0.0f
                                        ? Engine::Quaternion::FromToRotation(Engine::Vector3::Up(), axis / height)
                                        : Engine::Quaternion::Identity();
    // Bullet's height is the distance between the cap centres, without the radius, so point1 and
    // point2 are those centres.
    btCapsuleShape capsule(radius, height);
    const btTransform from(ToBullet(turn), ToBullet(middle));
    const btTransform to(ToBullet(turn), ToBullet(middle + direction * length));
    ClosestSweep sweep(filter, ignore, ToBullet(direction));
    world.convexSweepTest(&capsule, from, to, sweep);
    if (!sweep.found || !sweep.body) return std::nullopt;
    SweepHit hit;
    hit.body = sweep.body;
    hit.point = FromBullet(sweep.point);
    hit.normal = FromBullet(sweep.hitNormal);
    // A fraction of 0.25 over a length of 4 is a distance of 1.
    hit.distance = sweep.m_closestHitFraction * length;
    return hit;
}

}  // namespace Platform::Physics
