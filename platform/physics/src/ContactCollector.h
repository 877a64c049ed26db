#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

#include "QueryFilter.h"

namespace Platform::Physics {

// The bodies touching or inside a probe (Bullet's contact test), each once, in the order
// found.
class ContactCollector final : public btCollisionWorld::ContactResultCallback {
public:
    explicit ContactCollector(QueryFilter filter) : _filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.Accepts(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override;

    const std::vector<ColliderBody*>& Bodies() const { return _bodies; }

private:
    QueryFilter _filter;
    std::vector<ColliderBody*> _bodies;
};

}  // namespace Platform::Physics
