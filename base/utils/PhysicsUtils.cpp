#include "base/utils/PhysicsUtils.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "Platform/Log/Debug.h"
#include "Platform/Physics/PhysicsWorld.h"

namespace Base::Utils {

using Platform::Engine::Vector3;
using Platform::Physics::PhysicsWorld;

namespace {

PhysicsWorld* RequireWorld(const char* operation) {
    PhysicsWorld* world = PhysicsWorld::TryCurrent();
    if (!world) Platform::Log::Debug::LogError(fmt::format("PhysicsUtils.{}: no physics world is current", operation));
    return world;
}

}  // namespace

bool PhysicsUtils::TryGroundizePosition(Vector3 position, int groundLayer, float groundOffset,
                                        Vector3& groundedPosition, float downTestDistance, float maxDistance) {
    groundedPosition = position;
    PhysicsWorld* world = RequireWorld("TryGroundizePosition");
    if (!world) return false;
    // A ray from the fixed height alone starts under any ground above that height: it
    // misses a terrain there (seen from below) and passes out of a box it starts in, on to
    // whatever lies beneath. Starting above the position as well finds that ground; the
    // ray is longer by as much, so it still reaches as low as the fixed one.
    const float top = std::max(downTestDistance, position.y + downTestDistance);
    const float length = maxDistance + (top - downTestDistance);
    const auto hit = world->Raycast({position.x, top, position.z}, Vector3::Down(), length, groundLayer);
    if (!hit) return false;
    groundedPosition = {position.x, hit->point.y + groundOffset, position.z};
    return true;
}

bool PhysicsUtils::IsOnLayer(Vector3 point, int layerMask, float offsetFromLayer, float maxDistance) {
    PhysicsWorld* world = RequireWorld("IsOnLayer");
    if (!world) return false;
    return world->Raycast(point + Vector3{0, offsetFromLayer, 0}, Vector3::Down(), maxDistance, layerMask).has_value();
}

}  // namespace Base::Utils
