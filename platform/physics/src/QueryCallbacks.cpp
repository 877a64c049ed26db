/*
 * Supplies the callbacks that Bullet's ray and contact tests report to. Bullet asks needsCollision
 * about a candidate first, which passes it to QueryFilter::Accepts, and calls addSingleResult for
 * the hits on those let through. The two ray callbacks share the flags from RayFlags, while
 * AllRayCallback and ContactCollector gather at most one entry for each object or body.
 */
#include "QueryCallbacks.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Layers.h"

namespace Platform::Physics {

ColliderBody* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderBody*>(object->getUserPointer()) : nullptr;
}

// An object with no body is refused before its collider is read. With hitTriggers off, a trigger
// is refused whatever its layer.
bool QueryFilter::Accepts(const btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == exclude) return false;
    const ColliderBody* body = BodyOf(object);
    if (!body) return false;
    const Collider& collider = body->Owner();
    if (collider.IsTrigger() && !hitTriggers) return false;
    return Layers::Contains(layerMask, collider.GetGameObject().GetLayer());
}

unsigned RayFlags() {
    return btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest | btTriangleRaycastCallback::kF_FilterBackfaces;
}

NearestRayCallback::NearestRayCallback(const btVector3& from, const btVector3& to, QueryFilter filter)
    : ClosestRayResultCallback(from, to), _filter(filter) {
    m_flags = RayFlags();
}

AllRayCallback::AllRayCallback(QueryFilter filter) : _filter(filter) { m_flags = RayFlags(); }

btScalar AllRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const btCollisionObject* object = result.m_collisionObject;
    // Bullet's hasHit() looks at this member, so it must be set even though the hits are kept in
    // _hits.
    m_collisionObject = object;
    const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // A mesh hit at fractions 0.6 and then 0.4 keeps one entry, at 0.4. Entries stay in the order
    // found, not sorted by distance.
    auto found = std::find_if(_hits.begin(), _hits.end(), [object](const Hit& hit) { return hit.object == object; });
    if (found == _hits.end()) {
        _hits.push_back({object, result.m_hitFraction, normal});
    } else if (result.m_hitFraction < found->fraction) {
        found->fraction = result.m_hitFraction;
        found->normal = normal;
    }
    // Keep the whole ray open: every collider along it counts.
    return m_closestHitFraction;
}

ContactCollector::ContactCollector(QueryFilter filter) : _filter(filter) {}

btScalar ContactCollector::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                           const btCollisionObjectWrapper* second, int, int) {
    // A positive distance is a gap between the shapes; exactly zero counts as touching.
    if (point.getDistance() > 0) return 0;
    // The probe may be either side of the pair, so the other side is taken. This needs the
    // filter's exclude to be the probe.
    const btCollisionObject* object = first->getCollisionObject() == _filter.exclude ? second->getCollisionObject()
                                                                                      : first->getCollisionObject();
    ColliderBody* body = BodyOf(object);
    if (body && std::find(_bodies.begin(), _bodies.end(), body) == _bodies.end()) _bodies.push_back(body);
    return 0;
}

}  // namespace Platform::Physics
