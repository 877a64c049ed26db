/*
 * Fits a rectangle to its minimum or preferred size, separately for each axis. Changing a mode
 * only marks the layout for rebuild; the size is set when HandleSelfFittingAlongAxis is called,
 * with 0 for horizontal and 1 for vertical.
 */
#include "Platform/Ui/ContentSizeFitter.h"

#include "Platform/Ui/LayoutRebuilder.h"
#include "Platform/Ui/LayoutUtility.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    _fit[0] = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    _fit[1] = mode;
    SetDirty();
}

// Marks the rectangle itself because SetDirty does nothing on an inactive component.
void ContentSizeFitter::OnDisable() {
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    RectTransform* rect = GetRectTransform();
    if (!rect || _fit[axis] == FitMode::Unconstrained) return;
    const float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                      : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace Platform::Ui
