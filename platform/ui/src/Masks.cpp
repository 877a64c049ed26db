#include "Platform/Ui/Masks.h"

#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/RectTransformUtility.h"

namespace Platform::Ui {

void Mask::SetShowMaskGraphic(bool value) {
    if (_showMaskGraphic == value) return;
    _showMaskGraphic = value;
    MarkChanged();
}

bool Mask::IsRaycastLocationValid(Engine::Vector2 screenPoint, const ICanvasCamera* eventCamera) const {
    if (!IsActive()) return true;
    const RectTransform* rect = GetRectTransform();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

bool RectMask2D::IsRaycastLocationValid(Engine::Vector2 screenPoint, const ICanvasCamera* eventCamera) const {
    if (!IsActive()) return true;
    const RectTransform* rect = GetRectTransform();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

}  // namespace Platform::Ui
