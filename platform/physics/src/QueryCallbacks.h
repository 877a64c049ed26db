#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

#include "ColliderBody.h"

namespace Platform::Physics {

// Which colliders a query lets through: layers of the mask, triggers or not, never the
// query's own probe (or the trigger being tested).
struct QueryFilter {
    int layerMask = 0;
    bool hitTriggers = true;
    const btCollisionObject* exclude = nullptr;

    bool Accepts(const btBroadphaseProxy* proxy) const;
};

ColliderBody* BodyOf(const btCollisionObject* object);

// The nearest hit of a ray (GJK casts for convex shapes: the default caster misplaces
// hits near a box's edges and tilts a sphere's normals).
class NearestRayCallback final : public btCollisionWorld::ClosestRayResultCallback {
public:
    NearestRayCallback(const btVector3& from, const btVector3& to, QueryFilter filter);
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(proxy); }

private:
    QueryFilter _filter;
};

// Every collider along a ray, each with its nearest hit (a mesh reports each triangle).
class AllRayCallback final : public btCollisionWorld::RayResultCallback {
public:
    struct Hit {
        const btCollisionObject* object;
        btScalar fraction;
        btVector3 normal;
    };

    explicit AllRayCallback(QueryFilter filter);
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    const std::vector<Hit>& Hits() const { return _hits; }

private:
    QueryFilter _filter;
    std::vector<Hit> _hits;
};

// The bodies touching or inside a probe, each once, in the order found.
class ContactCollector final : public btCollisionWorld::ContactResultCallback {
public:
    explicit ContactCollector(QueryFilter filter);
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override;

    const std::vector<ColliderBody*>& Bodies() const { return _bodies; }

private:
    QueryFilter _filter;
    std::vector<ColliderBody*> _bodies;
};

// Flags of every ray: GJK for convex shapes, triangles seen from the front only.
unsigned RayFlags();

}  // namespace Platform::Physics
