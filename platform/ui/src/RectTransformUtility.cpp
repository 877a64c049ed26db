/*
 * Turns a screen point into a point on a rectangle's plane, first in world space and then in the
 * rectangle's own space, and tests it against the rectangle's bounds. Each step builds on the one
 * before, and a miss travels up as an empty optional that the containment test reads as false. A
 * null camera selects the overlay case, in which screen and world share x and y.
 */
#include "Platform/Ui/RectTransformUtility.h"

#include <cmath>

#include "Platform/Engine/Transform.h"
#include "Platform/Ui/ICanvasCamera.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

using Engine::Vector2;
using Engine::Vector3;

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const ICanvasCamera* camera) {
    const Engine::Transform& transform = rect.GetTransform();
    if (!camera) {
        // Overlay: the screen is the xy plane; the point is where that pixel meets the
        // rectangle's plane along z.
        const Vector3 normal = transform.GetRotation() * Vector3::Back();
        const Vector3 origin = transform.GetPosition();
        // Seen edge-on, the plane has no single z for a pixel, and the division below would blow
        // up.
        if (std::fabs(normal.z) < 1e-6f) return std::nullopt;
        // Solves dot(normal, point - origin) = 0 for z. With normal (0.6, 0, -0.8), origin at zero
        // and screen point (8, 0), z is 0 - 4.8 / -0.8 = 6. The sign of the normal cancels out.
        const float z =
            origin.z - (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
        return Vector3{screenPoint.x, screenPoint.y, z};
    }
    const CameraRay ray = camera->ScreenPointToRay(screenPoint);
    const Vector3 normal = transform.GetRotation() * Vector3::Back();
    const float denominator = Vector3::Dot(ray.direction, normal);
    if (std::fabs(denominator) < 1e-6f) return std::nullopt;
    const float distance = Vector3::Dot(transform.GetPosition() - ray.origin, normal) / denominator;
    // A negative distance means the plane is met behind the ray's start.
    if (distance < 0.0f) return std::nullopt;
    return ray.GetPoint(distance);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint,
                                                                                const ICanvasCamera* camera) {
    const auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world) return std::nullopt;
    const Vector3 local = rect.GetTransform().InverseTransformPoint(*world);
    return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const ICanvasCamera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    if (!local) return false;
    const Engine::Rect bounds = rect.GetRect();
    // The edges count as inside, so a point on a border shared by two rectangles is in both.
    return local->x >= bounds.xMin() && local->x <= bounds.xMax() && local->y >= bounds.yMin() &&
           local->y <= bounds.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const ICanvasCamera* camera, Vector3 worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

}  // namespace Platform::Ui
