#pragma once

#include <optional>

#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// Conversions between screen points and rectangles. Without a camera the screen is the
// world's xy plane in pixels (overlay canvases); with one, the point's ray is cut with
// the rectangle's plane.
class RectTransformUtility {
public:
    // The screen point in the rectangle's own space (its pivot at the origin); none when
    // the ray runs parallel to the rectangle or it lies behind the camera.
    static std::optional<Engine::Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                             Engine::Vector2 screenPoint,
                                                                             const ICanvasCamera* camera);
    static std::optional<Engine::Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                             Engine::Vector2 screenPoint,
                                                                             const ICanvasCamera* camera);
    // Inside the rectangle, edges included.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Engine::Vector2 screenPoint,
                                             const ICanvasCamera* camera);
    static Engine::Vector2 WorldToScreenPoint(const ICanvasCamera* camera, Engine::Vector3 worldPoint);
};

}  // namespace Platform::Ui
