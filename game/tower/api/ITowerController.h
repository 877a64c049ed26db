#pragma once

#include <functional>

#include "Platform/Bus/Subscription.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

namespace Game::Tower {

// The tower camera rig: the height of the focus point the tower camera follows, the
// turn of the own tower and the zoom, each clamped to its bounds and eased by tweens.
class ITowerController {
public:
    virtual ~ITowerController() = default;

    // A focus move ended at the lowest allowed height.
    virtual Platform::Bus::Subscription OnReachedMinHeight(std::function<void()> handler) = 0;
    // A focus move ended at the highest allowed height.
    virtual Platform::Bus::Subscription OnReachedMaxHeight(std::function<void()> handler) = 0;
    virtual float InitialZoom() const = 0;
    // The lowest and highest block heights; setting them re-clamps the focus, tweened.
    virtual Platform::Engine::Vector2 HeightBounds() const = 0;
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
    // 0 at a zoom of about 0; else the initial zoom (useInitial) or the zoom's upper
    // bound over the current zoom.
    virtual float GetZoomRatio(bool useInitial) const = 0;
    // The depth of the tower camera's follow offset.
    virtual float GetZoom() const = 0;
    // The camera distance at which a height fills the view (times the view fit).
    virtual float CalculateFitDistance(float height) const = 0;
    virtual void FocusOnBottom() = 0;
};

}  // namespace Game::Tower
