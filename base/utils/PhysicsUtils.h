#pragma once

#include "Platform/Engine/Vector3.h"

namespace Base::Utils {

// Ground snapping by ray casts straight down, on the current physics world. Stateless.
class PhysicsUtils {
public:
    // What every caller passes: from 200 units up, over 500 units.
    static constexpr float DefaultDownTestDistance = 200.0f;
    static constexpr float DefaultMaxDistance = 500.0f;

    // The position moved onto the highest ground of groundLayer under the higher of two
    // heights: downTestDistance itself, and downTestDistance above the position's own height.
    // The ray reaches down to downTestDistance - maxDistance whatever it starts from, so a
    // position that a ray from the fixed height alone would ground still finds that ground
    // (unless ground above the fixed height covers it), and ground higher than the fixed
    // height is found too. On a hit groundedPosition is (x, ground + groundOffset, z) and
    // the result is true; otherwise it is the position unchanged and the result false
    // (also without a physics world, which is logged).
    static bool TryGroundizePosition(Platform::Engine::Vector3 position, int groundLayer, float groundOffset,
                                     Platform::Engine::Vector3& groundedPosition,
                                     float downTestDistance = DefaultDownTestDistance,
                                     float maxDistance = DefaultMaxDistance);
    // A ray from point + (0, offsetFromLayer, 0) straight down over maxDistance hits
    // something of the mask.
    static bool IsOnLayer(Platform::Engine::Vector3 point, int layerMask, float offsetFromLayer, float maxDistance);
};

}  // namespace Base::Utils
