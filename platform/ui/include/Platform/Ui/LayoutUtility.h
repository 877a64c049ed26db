#pragma once

#include <functional>

#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// The layout sizes of an object: for each value, the enabled layout element with the
// highest priority that has an opinion (a non-negative value) decides; on equal
// priority the larger value wins. Axis 0 is the width, 1 the height.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetLayoutProperty(const RectTransform& rect,
                                   const std::function<float(const ILayoutElement&)>& property, float defaultValue);
};

}  // namespace Platform::Ui
