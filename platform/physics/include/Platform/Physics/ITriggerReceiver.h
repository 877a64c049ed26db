#pragma once

#include "Platform/Physics/Fwd.h"

namespace Platform::Physics {

// Implemented by a component that wants to hear its object's trigger contacts. For a pair
// that starts or stops touching, where at least one side is a trigger, every receiver on
// each side's game object is told about the other side's collider (disabled receivers
// too, so that one can enable itself). Calls come from PhysicsWorld::Simulate, and an exit
// also when a collider leaves the world while touching.
class ITriggerReceiver {
public:
    virtual ~ITriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& other) = 0;
};

}  // namespace Platform::Physics
