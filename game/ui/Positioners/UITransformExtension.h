#pragma once

#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Ui/ICanvasCamera.h"
#include "Platform/Ui/LayoutGroup.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/UiEnums.h"

namespace Game::UI {

// Which axes a mirrored layout flips.
enum class UIMirrorMode { Horizontal = 0, Vertical = 1, Both = 2 };

// Placement of a UI rectangle in its parent: screen points into the parent's space, a
// chosen point of the element put at a screen point, clamping inside the parent with
// insets, and mirrored layouts. `uiCamera` is null for overlay canvases.
class UITransformExtension {
public:
    // The screen point in the parent's space (the element's local-position space);
    // (0, 0) when there is no parent rectangle or the point does not convert.
    static Platform::Engine::Vector2 GetLocalPosition(const Platform::Ui::RectTransform& rect,
                                                      const Platform::Ui::ICanvasCamera* uiCamera,
                                                      Platform::Engine::Vector2 screenPoint);
    static Platform::Engine::Vector2 GetLocalPosition(const Platform::Ui::RectTransform& rect,
                                                      const Platform::Ui::ICanvasCamera* uiCamera,
                                                      Platform::Engine::Vector2 screenPoint,
                                                      Platform::Engine::Vector2 offset);
    // The local position that puts the element's `anchor` point at the screen point
    // plus offset.
    static Platform::Engine::Vector2 GetLocalPosition(const Platform::Ui::RectTransform& rect,
                                                      const Platform::Ui::ICanvasCamera* uiCamera,
                                                      Platform::Engine::Vector2 screenPoint,
                                                      Platform::Engine::Vector2 offset,
                                                      Platform::Ui::TextAnchor anchor);
    // The current, or the given, local position clamped so the element stays inside its
    // parent less the padding. An element larger than the room goes to the near edge
    // for positions below the lower bound and to the upper bound otherwise.
    static Platform::Engine::Vector3 GetLocalPosition(const Platform::Ui::RectTransform& rect,
                                                      Platform::Ui::RectOffset padding);
    static Platform::Engine::Vector3 GetLocalPosition(const Platform::Ui::RectTransform& rect,
                                                      Platform::Engine::Vector3 localPosition,
                                                      Platform::Ui::RectOffset padding);

    // Set the local position to the matching result, z 0.
    static void SetPosition(Platform::Ui::RectTransform& rect, const Platform::Ui::ICanvasCamera* uiCamera,
                            Platform::Engine::Vector2 screenPoint);
    static void SetPosition(Platform::Ui::RectTransform& rect, const Platform::Ui::ICanvasCamera* uiCamera,
                            Platform::Engine::Vector2 screenPoint, Platform::Engine::Vector2 offset);
    static void SetPosition(Platform::Ui::RectTransform& rect, const Platform::Ui::ICanvasCamera* uiCamera,
                            Platform::Engine::Vector2 screenPoint, Platform::Engine::Vector2 offset,
                            Platform::Ui::TextAnchor anchor);
    // Clamp the current, or set the clamped given, local position (z kept).
    static void SetPosition(Platform::Ui::RectTransform& rect, Platform::Ui::RectOffset padding);
    static void SetPosition(Platform::Ui::RectTransform& rect, Platform::Engine::Vector3 localPosition,
                            Platform::Ui::RectOffset padding);

    // The element's anchors, pivot and anchored position mirrored on the mode's axes.
    static Platform::Engine::Vector2 GetAnchoredPosition(const Platform::Ui::RectTransform& rect, UIMirrorMode mode,
                                                         Platform::Engine::Vector2& anchorMin,
                                                         Platform::Engine::Vector2& anchorMax,
                                                         Platform::Engine::Vector2& pivot);
    static void SetPosition(Platform::Ui::RectTransform& rect, UIMirrorMode mode);

    // The pivot of a text anchor: x 0, 0.5, 1 for left, center, right; y 0, 0.5, 1 for
    // lower, middle, upper.
    static Platform::Engine::Vector2 AnchorPivot(Platform::Ui::TextAnchor anchor);
};

}  // namespace Game::UI
