#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

#include "ColliderBody.h"
#include "QueryFilter.h"

namespace Platform::Physics {

// One ray through the world: Bullet's broadphase finds the colliders whose bounds the ray
// crosses; boxes, spheres and capsules are then cast in closed form, meshes and terrains by
// Bullet's triangle casts (fronts only).
// inputs: the ray (unit direction, length), the filter, whether only the nearest counts;
// state:  the hits so far and, for the nearest, the distance still worth searching;
// output: Hits(): the nearest alone, or each collider's nearest hit, unsorted.
class RayQuery final : public btBroadphaseRayCallback {
public:
    struct Hit {
        ColliderBody* body;
        double distance;
        Engine::Vector3 normal;
    };

    RayQuery(Engine::Vector3 origin, Engine::Vector3 direction, double length, QueryFilter filter, bool nearestOnly);

    void Run(btBroadphaseInterface& broadphase);
    bool process(const btBroadphaseProxy* proxy) override;
    const std::vector<Hit>& Hits() const { return _hits; }

private:
    bool CastTriangles(ColliderBody& body, Hit& hit) const;
    void Add(const Hit& hit);

    Engine::Vector3 _origin;
    Engine::Vector3 _direction;
    double _limit;
    QueryFilter _filter;
    bool _nearestOnly;
    std::vector<Hit> _hits;
};

}  // namespace Platform::Physics
