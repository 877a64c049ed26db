#pragma once

#include <vector>

#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/RectTransform.h"
#include "game/ui/api/UIComponent.h"

namespace Game::UI {

// Scales the element until it fits the viewport from its top-left corner, each late
// update and whenever its size changes.
//   inputs: the world corners of the element and the viewport;
//   state:  the last three scales set (newest first) and the number of changes since
//           the last reset;
//   output: the element's local scale (z always 1) and, extending its width, its size.
// A layout that oscillates between sizes settles on the smallest scale it has visited,
// and after MaxIterations changes the scale stays until Reset or re-enabling. A new
// size of the viewport (a resized window) is a reset: the old swings say nothing of it.
class AlwaysFitInsideViewport : public UIComponent {
public:
    static constexpr int MaxIterations = 25;
    static constexpr std::size_t MaxRatiosToRemember = 3;

    // Content.
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> viewport;
    float minScale = 0.1f;
    float maxScale = 1.0f;
    bool keepAspectRatio = true;
    bool extendWidthForPerfectFit = true;
    float tolerance = 0.001f;

    void Reset(bool resetScale);
    void AdjustScale();
    int Iterations() const { return _iterations; }

    void OnRectTransformDimensionsChange() override { AdjustScale(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { AdjustScale(); }

private:
    Platform::Engine::Vector3 ApplyScale(Platform::Ui::RectTransform& rect, Platform::Engine::Vector3 scale);

    void ViewportResized();

    std::vector<Platform::Engine::Vector2> _lastRatios;
    int _iterations = 0;
    // The viewport listened to while enabled; the handle finds it gone if it went first.
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> _listenedViewport;
    Platform::Ui::UIEvent<>::ListenerId _sizeListener = 0;
};

}  // namespace Game::UI
