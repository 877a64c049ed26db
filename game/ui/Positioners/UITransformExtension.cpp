/*
 * Converts screen points into a rectangle's parent space, clamps positions inside the parent, and
 * mirrors a layout. The const getters compute a result without touching the element, and each
 * SetPosition overload calls its matching getter and writes what comes back. The screen-point
 * getters build on one another: the plain conversion comes first, then the offset, then the shift
 * for the chosen anchor point. The padding getters share one clamp that runs once per axis.
 * Nothing is stored between calls, so every result depends on the rectangle as it stands at that
 * moment.
 */
#include "game/ui/Positioners/UITransformExtension.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransformUtility.h"

namespace Game::UI {

using Platform::Engine::Vector2;
using Platform::Engine::Vector3;
using Platform::Ui::RectOffset;
using Platform::Ui::RectTransform;
using Platform::Ui::TextAnchor;

namespace {

// One axis of the clamp: the bounds put the element's near edge on the parent's near
// edge plus the inset and its far edge on the far edge less the inset.
float ClampAxis(float value, float size, float pivot, float parentSize, float parentPivot, float nearInset,
                float farInset) {
    // Both bounds are pivot positions measured from the parent's pivot. For size 100 in a parent
    // of 400, both pivots 0.5 and both insets 10, min is 50 - 200 + 10 = -140 and max is 200 - 50
    // - 10 = 140.
    const float min = size * pivot - parentSize * parentPivot + nearInset;
    const float max = parentSize * (1.0f - parentPivot) - size * (1.0f - pivot) - farInset;
    // The order of the tests decides the result when the element does not fit and min exceeds max.
    // With size 500 in 400, centered pivots and no insets, min is 50 and max is -50: a value of 0
    // gives 50, a value of 60 gives -50.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace

Vector2 UITransformExtension::AnchorPivot(TextAnchor anchor) {
    // The arithmetic relies on the enum running row by row from the upper left, three values to a
    // row. Index 5 gives column 5 % 3 = 2 and row 5 / 3 = 1, so x is 1 and y is 0.5. The row
    // division must stay an integer one.
    const int index = static_cast<int>(anchor);
    const float x = static_cast<float>(index % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}

Vector2 UITransformExtension::GetLocalPosition(const RectTransform& rect, const Platform::Ui::ICanvasCamera* uiCamera,
                                               Vector2 screenPoint) {
    const RectTransform* parent = rect.GetParentRect();
    if (!parent) return Vector2::Zero();
    const auto local =
        Platform::Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screenPoint, uiCamera);
    // A failed conversion looks the same as a point that really lands on (0, 0), so callers cannot
    // tell the two apart.
    return local ? *local : Vector2::Zero();
}

// The offset is added after the conversion, so it counts in the parent's local units and not in
// screen pixels. When the conversion fails, the result is the offset alone.
Vector2 UITransformExtension::GetLocalPosition(const RectTransform& rect, const Platform::Ui::ICanvasCamera* uiCamera,
                                               Vector2 screenPoint, Vector2 offset) {
    const Vector2 local = GetLocalPosition(rect, uiCamera, screenPoint);
    return {local.x + offset.x, local.y + offset.y};
}

Vector2 UITransformExtension::GetLocalPosition(const RectTransform& rect, const Platform::Ui::ICanvasCamera* uiCamera,
                                               Vector2 screenPoint, Vector2 offset, TextAnchor anchor) {
    const Vector2 local = GetLocalPosition(rect, uiCamera, screenPoint);
    const Vector2 a = AnchorPivot(anchor);
    const Vector2 p = rect.GetPivot();
    const Vector2 size = rect.GetSize();
    // A local position places the pivot, so the distance from the anchor point to the pivot is
    // added. With local x 20, no offset, width 100, pivot 0.5 and a left anchor (0), x becomes 20
    // + 100 * 0.5 = 70, which leaves the left edge at 20.
    return {local.x + offset.x + size.x * (p.x - a.x), local.y + offset.y + size.y * (p.y - a.y)};
}

Vector3 UITransformExtension::GetLocalPosition(const RectTransform& rect, RectOffset padding) {
    return GetLocalPosition(rect, rect.GetTransform().GetLocalPosition(), padding);
}

Vector3 UITransformExtension::GetLocalPosition(const RectTransform& rect, Vector3 localPosition, RectOffset padding) {
    const RectTransform* parent = rect.GetParentRect();
    // Without a parent rectangle the clamp still runs, against a parent of zero size.
    const Vector2 parentSize = parent ? parent->GetSize() : Vector2::Zero();
    const Vector2 parentPivot = parent ? parent->GetPivot() : Vector2{0.5f, 0.5f};
    const Vector2 size = rect.GetSize();
    const Vector2 pivot = rect.GetPivot();
    // Y grows upward, so the bottom inset is the near one on that axis, as the left inset is on x.
    // Swapping top and bottom would apply each inset to the opposite edge.
    return {ClampAxis(localPosition.x, size.x, pivot.x, parentSize.x, parentPivot.x, static_cast<float>(padding.left),
                      static_cast<float>(padding.right)),
            ClampAxis(localPosition.y, size.y, pivot.y, parentSize.y, parentPivot.y, static_cast<float>(padding.bottom),
                      static_cast<float>(padding.top)),
            localPosition.z};
}

void UITransformExtension::SetPosition(RectTransform& rect, const Platform::Ui::ICanvasCamera* uiCamera,
                                       Vector2 screenPoint) {
    const Vector2 local = GetLocalPosition(rect, uiCamera, screenPoint);
    rect.GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
}

void UITransformExtension::SetPosition(RectTransform& rect, const Platform::Ui::ICanvasCamera* uiCamera,
                                       Vector2 screenPoint, Vector2 offset) {
    const Vector2 local = GetLocalPosition(rect, uiCamera, screenPoint, offset);
    rect.GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
}

void UITransformExtension::SetPosition(RectTransform& rect, const Platform::Ui::ICanvasCamera* uiCamera,
                                       Vector2 screenPoint, Vector2 offset, TextAnchor anchor) {
    const Vector2 local = GetLocalPosition(rect, uiCamera, screenPoint, offset, anchor);
    rect.GetTransform().SetLocalPosition({local.x, local.y, 0.0f});
}

void UITransformExtension::SetPosition(RectTransform& rect, RectOffset padding) {
    rect.GetTransform().SetLocalPosition(GetLocalPosition(rect, padding));
}

void UITransformExtension::SetPosition(RectTransform& rect, Vector3 localPosition, RectOffset padding) {
    rect.GetTransform().SetLocalPosition(GetLocalPosition(rect, localPosition, padding));
}

// Anchors and pivot are fractions from 0 to 1, so they flip as 1 - value, while the anchored
// position is a distance and changes sign. Anchors and pivot at x 0 with position 30 become 1 and
// -30: 30 in from the left turns into 30 in from the right. The three output values are filled in
// on both axes, with an axis outside the mode copied unchanged.
Vector2 UITransformExtension::GetAnchoredPosition(const RectTransform& rect, UIMirrorMode mode, Vector2& anchorMin,
                                                  Vector2& anchorMax, Vector2& pivot) {
    anchorMin = rect.GetAnchorMin();
    anchorMax = rect.GetAnchorMax();
    pivot = rect.GetPivot();
    Vector2 position = rect.GetAnchoredPosition();
    if (mode == UIMirrorMode::Horizontal || mode == UIMirrorMode::Both) {
        anchorMin.x = 1.0f - anchorMin.x;
        anchorMax.x = 1.0f - anchorMax.x;
        pivot.x = 1.0f - pivot.x;
        position.x = -position.x;
    }
    if (mode == UIMirrorMode::Vertical || mode == UIMirrorMode::Both) {
        anchorMin.y = 1.0f - anchorMin.y;
        anchorMax.y = 1.0f - anchorMax.y;
        pivot.y = 1.0f - pivot.y;
        position.y = -position.y;
    }
    return position;
}

void UITransformExtension::SetPosition(RectTransform& rect, UIMirrorMode mode) {
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    // All four values are taken before the first setter runs, so no setter can disturb what the
    // others are based on. The mirror starts from the current layout, not from a remembered one,
    // so a second call with the same mode flips it back.
    const Vector2 position = GetAnchoredPosition(rect, mode, anchorMin, anchorMax, pivot);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
}

}  // namespace Game::UI
