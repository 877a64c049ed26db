#pragma once

#include <span>

#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectTransform.h"

namespace Base::SceneObjects {

// Helpers on user-interface rectangles. Main thread only.
class RectTransformUtil {
public:
    // The world point seen through the canvas's camera (none: the screen's own pixels) as
    // a screen point, then as a point of canvasRectTransform's own space (its pivot at the
    // origin). Returns whether that last step found the rectangle's plane; when it did not
    // (the plane runs along the view or lies behind the camera) result is the zero point.
    static bool WorldToPointInCanvas(Platform::Engine::Vector3 worldPoint, const Platform::Ui::Canvas& canvas,
                                     const Platform::Ui::RectTransform& canvasRectTransform,
                                     Platform::Engine::Vector2& result);

    // An immediate layout rebuild of each rectangle of the sequence, in order; missing
    // (null) entries are skipped.
    static void RebuildLayouts(std::span<Platform::Ui::RectTransform* const> layouts);

    // Depth first below root: for each child whose own active flag is set, in order, first
    // its own subtree the same way, then an immediate rebuild of the child. Inactive
    // children and everything below them are skipped, and root itself is not rebuilt. A
    // child without a rectangle of its own is walked through but not rebuilt.
    static void RebuildLayoutsRecursively(Platform::Ui::RectTransform& root);
};

}  // namespace Base::SceneObjects
