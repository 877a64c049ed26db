#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Vector2.h"

namespace Platform::Ui {

// Sets the scale factor of the root canvas on its object from the screen size: constant,
// or so that a layout made for the reference resolution fills any screen.
class CanvasScaler : public Engine::Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    // ScaleWithScreenSize: match the width, the height or a blend of both (in log space,
    // so 0.5 between a 2x wider and a 2x taller screen gives 1); expand to fit the whole
    // reference inside the screen; shrink so that the reference covers it.
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode GetUiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode);
    float GetScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Engine::Vector2 GetReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Engine::Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float GetMatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    float GetReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; }
    // ConstantPhysicalSize: the dots per inch sprites are authored at.
    float GetDefaultSpriteDpi() const { return _defaultSpriteDpi; }
    void SetDefaultSpriteDpi(float dpi);

    // The factor for a screen of this size and density.
    float ComputeScaleFactor(Engine::Vector2 screenSize, float screenDpi) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Engine::Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0f;
    float _referencePixelsPerUnit = 100.0f;
    float _defaultSpriteDpi = 96.0f;
};

}  // namespace Platform::Ui
