#pragma once

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Ui/RectTransform.h"
#include "game/ui/api/UIComponent.h"

namespace Game::UI {

// Two windows side by side sharing the parent's width by `splitPercent`.
class HorizontalSplitViewport : public UIComponent {
public:
    // Content.
    float splitPercent = 0.5f;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> leftWindow;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> rightWindow;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> parentTransform;

    // Clamped to 0..1, then the windows are resized.
    void SetSplitPercent(float percent);
    void AdjustChildrenWidths();

    void OnRectTransformDimensionsChange() override {
        if (IsActiveAndEnabled()) AdjustChildrenWidths();
    }

protected:
    void OnEnable() override { AdjustChildrenWidths(); }
};

}  // namespace Game::UI
