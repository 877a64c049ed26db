#pragma once

#include <functional>

#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Game::Tower {

// The tower camera rig: the height of the focus point the tower camera follows, the turn
// of the own tower about its vertical axis, and the zoom (the camera's distance from the
// focus point). Each degree is clamped to its bounds; changes are tweened unless immediate.
class ITowerController {
public:
    using Listener = std::function<void()>;

    virtual ~ITowerController() = default;

    // Raised when a focus move ends at the lowest, respectively highest, allowed height.
    [[nodiscard]] virtual Platform::Bus::Subscription AddOnReachedMinHeight(Listener listener) = 0;
    [[nodiscard]] virtual Platform::Bus::Subscription AddOnReachedMaxHeight(Listener listener) = 0;
    virtual float InitialZoom() const = 0;
    virtual Platform::Engine::Vector2 HeightBounds() const = 0;
    // Stores the bounds and clamps the current focus into them (tweened).
    virtual void SetHeightBounds(Platform::Engine::Vector2 bounds) = 0;
    virtual void FitView(float height, bool immediate) = 0;
    virtual void ChangeZoom(float amount, bool immediate) = 0;
    virtual void ChangePosition(float yValue, bool immediate) = 0;
    virtual void ChangeRotation(float amount, bool immediate) = 0;
    virtual void SetZoom(float zoom, bool immediate) = 0;
    virtual void SetFocusPoint(Platform::Engine::Vector3 position, bool immediate) = 0;
    virtual void SetRotation(float rotation, bool immediate) = 0;
    virtual void ResetZoom(bool immediate) = 0;
    virtual void ResetRotation(bool immediate) = 0;
    // 0 when the zoom is approximately zero; else the initial zoom (useInitial) or the
    // largest zoom over the current one.
    virtual float GetZoomRatio(bool useInitial) const = 0;
    virtual float GetZoom() const = 0;
    virtual float CalculateFitDistance(float height) const = 0;
    virtual void FocusOnBottom() = 0;
};

}  // namespace Game::Tower
