/*
 * Turns Bullet's contact points into a list of distinct bodies, leaving out points where the
 * surfaces are still apart.
 */
#include "ContactCollector.h"

#include <algorithm>

namespace Platform::Physics {

btScalar ContactCollector::addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                           const btCollisionObjectWrapper* second, int, int) {
    if (point.getDistance() > 0) return 0;
    // The probe can arrive on either side of the pair, so the object that is not the excluded one
    // is taken.
    const btCollisionObject* object =
        first->getCollisionObject() == _filter.exclude ? second->getCollisionObject() : first->getCollisionObject();
    ColliderBody* body = BodyOf(object);
    if (body && std::find(_bodies.begin(), _bodies.end(), body) == _bodies.end()) _bodies.push_back(body);
    return 0;
}

}  // namespace Platform::Physics
