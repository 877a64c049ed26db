/*
 * Decides which collision objects a query may hit, by going from the broadphase proxy to its
 * object, body and collider.
 */
#include "QueryFilter.h"

#include <btBulletCollisionCommon.h>

#include "ColliderBody.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Layers.h"

namespace Platform::Physics {

ColliderBody* BodyOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderBody*>(object->getUserPointer()) : nullptr;
}

bool QueryFilter::Accepts(const btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == exclude) return false;
    const ColliderBody* body = BodyOf(object);
    // Callers may use the body of an accepted proxy without a null check because of this line.
    if (!body) return false;
    const Collider& collider = body->Owner();
    if (collider.IsTrigger() && !hitTriggers) return false;
    return Layers::Contains(layerMask, collider.GetGameObject().GetLayer());
}

}  // namespace Platform::Physics
