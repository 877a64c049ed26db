/*
 * Carries world points from one camera's view to another's and compares vectors component by
 * component. A point goes from the world through the world camera to a pixel of the screen camera,
 * and WorldToScreenSpaceCameraPoint adds the step back into the screen camera's world.
 */
#include "base/math/VectorExtensions.h"

#include <cmath>

#include "Platform/Engine/Mathf.h"

namespace Base::Math {

using Platform::Engine::Camera;
using Platform::Engine::Mathf;
using Platform::Engine::Vector3;

Vector3 VectorExtensions::WorldToScreenPoint(Vector3 world, const Camera& worldCamera, const Camera& screenCamera) {
    if (&worldCamera == &screenCamera) return worldCamera.WorldToScreenPoint(world);
    // Viewport coordinates are fractions of a camera's rectangle, so they carry over between
    // cameras with different pixel sizes.
    return screenCamera.ViewportToScreenPoint(worldCamera.WorldToViewportPoint(world));
}

Vector3 VectorExtensions::WorldToScreenSpaceCameraPoint(Vector3 worldPoint, const Camera& worldCamera,
                                                        const Camera& screenCamera) {
    return screenCamera.ScreenToWorldPoint(WorldToScreenPoint(worldPoint, worldCamera, screenCamera));
}

bool VectorExtensions::IsVector3EqualApproximately(Vector3 first, Vector3 otherVector) {
    return Mathf::Approximately(first.x, otherVector.x) && Mathf::Approximately(first.y, otherVector.y) &&
           Mathf::Approximately(first.z, otherVector.z);
}

bool VectorExtensions::IsLooselyEqual(Vector3 first, Vector3 otherVector, float maxTolerance) {
    // A difference equal to the tolerance passes; a NaN component fails.
    return std::fabs(first.x - otherVector.x) <= maxTolerance && std::fabs(first.y - otherVector.y) <= maxTolerance &&
           std::fabs(first.z - otherVector.z) <= maxTolerance;
}

}  // namespace Base::Math
