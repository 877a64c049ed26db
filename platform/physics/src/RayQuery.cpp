/*
 * Casts one ray at the colliders the broadphase offers. Run starts the walk, and process filters
 * each candidate, casts at it in closed form or through CastTriangles, and passes a hit to Add.
 * When only the nearest counts, Add shortens _limit, so later casts stop at the best hit so far.
 * Run resets neither _limit nor _hits, so a query object serves one run.
 */
#include "RayQuery.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "BulletMath.h"

namespace Platform::Physics {

RayQuery::RayQuery(Engine::Vector3 origin, Engine::Vector3 direction, double length, QueryFilter filter,
                   bool nearestOnly)
    : _origin(origin), _direction(direction), _limit(length), _filter(filter), _nearestOnly(nearestOnly) {
    // What Bullet's own ray callbacks keep for its slab tests of the tree's bounds.
    for (int axis = 0; axis < 3; ++axis) {
        const float d = direction[axis];
        // A zero component gets a huge inverse in place of a division by zero. A component of -0.5
        // gives -2 and sign 1.
        m_rayDirectionInverse[axis] = d == 0.0f ? BT_LARGE_FLOAT : 1.0f / d;
        m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f ? 1u : 0u;
    }
    m_lambda_max = static_cast<btScalar>(length);
}

void RayQuery::Run(btBroadphaseInterface& broadphase) {
    const Engine::Vector3 end = _origin + _direction * static_cast<float>(_limit);
    broadphase.rayTest(ToBullet(_origin), ToBullet(end), *this);
}

bool RayQuery::process(const btBroadphaseProxy* proxy) {
    if (!_filter.Accepts(proxy)) return true;
    ColliderBody* body = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    Hit hit{body, 0.0, {}};
    // Accepts has already refused objects without a body, so body is not null here.
    const Primitive& primitive = body->GetPrimitive();
    if (primitive.kind != Primitive::Kind::None) {
        const auto found = PrimitiveRaycast::Cast(primitive, _origin, _direction, _limit);
        if (!found) return true;
        hit.distance = found->distance;
        hit.normal = found->normal;
    } else if (!CastTriangles(*body, hit)) {
        return true;
    }
    Add(hit);
    return true;
}

bool RayQuery::CastTriangles(ColliderBody& body, Hit& hit) const {
    const btVector3 from = ToBullet(_origin);
    const btVector3 to = ToBullet(_origin + _direction * static_cast<float>(_limit));
    btCollisionWorld::ClosestRayResultCallback closest(from, to);
    closest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionObject& object = body.Object();
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &object, object.getCollisionShape(),
                                    object.getWorldTransform(), closest);
    if (!closest.hasHit()) return false;
    // The fraction is of the ray just cast, which ended at _limit: 0.25 with a limit of 20 is a
    // distance of 5.
    hit.distance = static_cast<double>(closest.m_closestHitFraction) * _limit;
    hit.normal = FromBullet(closest.m_hitNormalWorld).Normalized();
    return true;
}

void RayQuery::Add(const Hit& hit) {
    if (!_nearestOnly) {
        _hits.push_back(hit);
        return;
    }
    // On equal distances the hit found first stays.
    if (!_hits.empty() && _hits.front().distance <= hit.distance) return;
    _hits.assign(1, hit);
    // Nothing farther can be the nearest any more.
    _limit = hit.distance;
}

}  // namespace Platform::Physics
