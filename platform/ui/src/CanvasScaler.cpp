/*
 * Computes the canvas scale from a fixed factor, the screen's DPI, or its size against a reference
 * resolution. OnEnable and the setters go through Apply, which has the canvas on the same object
 * run UpdateRootRect; that in turn calls ComputeScaleFactor.
 */
#include "Platform/Ui/CanvasScaler.h"

#include <cmath>

#include "Platform/Engine/Mathf.h"
#include "Platform/Ui/Canvas.h"

namespace Platform::Ui {

float CanvasScaler::ComputeScaleFactor(Engine::Vector2 screenSize, float screenDpi) const {
    switch (_mode) {
        case ScaleMode::ConstantPixelSize:
            return _scaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            // A screen of 192 DPI with a default of 96 gives 2; a DPI that is zero or negative
            // gives 1.
            return _defaultSpriteDpi > 0.0f && screenDpi > 0.0f ? screenDpi / _defaultSpriteDpi : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (!(_referenceResolution.x > 0.0f) || !(_referenceResolution.y > 0.0f)) return 1.0f;
    const float widthRatio = screenSize.x / _referenceResolution.x;
    const float heightRatio = screenSize.y / _referenceResolution.y;
    if (!(widthRatio > 0.0f) || !(heightRatio > 0.0f)) return 1.0f;
    switch (_matchMode) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the whole reference area on screen, the larger one fills the
            // screen. A 1920 by 1080 screen with a 960 by 1080 reference has ratios 2 and 1:
            // Expand takes 1, Shrink takes 2.
            return Engine::Mathf::Min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return Engine::Mathf::Max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blended as logarithms so that doubling and halving cancel out: ratios 2 and 0.5 at a match
    // of 0.5 give 1, where a plain average would give 1.25. The checks above keep log2 to positive
    // input.
    const float weighted = Engine::Mathf::Lerp(std::log2(widthRatio), std::log2(heightRatio), _match);
    return std::exp2(weighted);
}

void CanvasScaler::OnEnable() { Apply(); }

void CanvasScaler::OnDisable() {
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) canvas->SetScaleFactor(1.0f);
}

void CanvasScaler::Apply() {
    if (!IsActiveAndEnabled()) return;
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) canvas->UpdateRootRect();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    _mode = mode;
    Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) return;
    _scaleFactor = factor;
    Apply();
}

void CanvasScaler::SetReferenceResolution(Engine::Vector2 resolution) {
    _referenceResolution = resolution;
    Apply();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    _matchMode = mode;
    Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = Engine::Mathf::Clamp01(match);
    Apply();
}

void CanvasScaler::SetDefaultSpriteDpi(float dpi) {
    if (!(dpi > 0.0f)) return;
    _defaultSpriteDpi = dpi;
    Apply();
}

}  // namespace Platform::Ui
