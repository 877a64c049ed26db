#pragma once

#include "Platform/Physics/Fwd.h"

class btBroadphaseProxy;
class btCollisionObject;

namespace Platform::Physics {

// Which colliders a query lets through: layers of the mask, triggers or not, never the
// query's own probe (or the trigger being tested).
struct QueryFilter {
    int layerMask = 0;
    bool hitTriggers = true;
    const btCollisionObject* exclude = nullptr;

    bool Accepts(const btBroadphaseProxy* proxy) const;
};

// The body whose object this is (every object in the world has one).
ColliderBody* BodyOf(const btCollisionObject* object);

}  // namespace Platform::Physics
