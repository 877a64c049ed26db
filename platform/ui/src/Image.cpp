/*
 * Holds how a sprite is shown and derives the image's preferred size from it. Setters that can
 * change that size mark layout and vertices dirty, the others only the vertices. Pixel sizes
 * become layout units through GetPixelsPerUnit, which joins the sprite, the canvas and the
 * multiplier.
 */
#include "Platform/Ui/Image.h"

#include "Platform/Engine/Mathf.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/RectTransform.h"

namespace Platform::Ui {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (_sprite == sprite) return;
    _sprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
    if (_overrideSprite == sprite) return;
    _overrideSprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type type) {
    if (_type == type) return;
    _type = type;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (_fillMethod == method) return;
    _fillMethod = method;
    // The origin goes back to 0, so callers must set the method first and the origin after it.
    _fillOrigin = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so asking for 1.5 on a full image changes nothing.
    const float clamped = Engine::Mathf::Clamp01(amount);
    if (_fillAmount == clamped) return;
    _fillAmount = clamped;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    _fillClockwise = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    _preserveAspect = value;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
    // The floor keeps the multiplier above zero, since the preferred sizes are divided by it.
    _pixelsPerUnitMultiplier = Engine::Mathf::Max(0.01f, value);
    SetAllDirty();
}

float Image::GetPixelsPerUnit() const {
    const auto& sprite = GetActiveSprite();
    const float spritePixelsPerUnit = sprite ? sprite->GetPixelsPerUnit() : 100.0f;
    const Canvas* canvas = GetCanvas();
    const float reference = canvas ? canvas->GetReferencePixelsPerUnit() : 100.0f;
    // A sprite of 200 on a canvas with reference 100 and multiplier 1 gives 2, so 100 pixels
    // prefer a width of 50. A missing sprite or canvas counts as 100.
    return spritePixelsPerUnit / reference * _pixelsPerUnitMultiplier;
}

float Image::GetPreferredWidth() const {
    const auto& sprite = GetActiveSprite();
    return sprite ? sprite->GetRect().width / GetPixelsPerUnit() : 0.0f;
}

float Image::GetPreferredHeight() const {
    const auto& sprite = GetActiveSprite();
    return sprite ? sprite->GetRect().height / GetPixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize() {
    if (!GetActiveSprite()) return;
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    // The anchors are brought together first so that the size delta stands for the full size.
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta({GetPreferredWidth(), GetPreferredHeight()});
    SetAllDirty();
}

}  // namespace Platform::Ui
