#pragma once

#include "Platform/Ui/BaseRaycaster.h"
#include "Platform/Ui/Fwd.h"

namespace Platform::Ui {

// Hits the graphics of the canvas on its object (not those of nested canvases, which
// need their own raycaster), front first. A graphic is hit when it is a raycast target,
// active, the point is inside its rectangle, every canvas group from it up lets rays
// through (up to a group that ignores its parents) and every mask above contains the
// point (so an item scrolled out of its view is not hit). Through a camera, graphics
// facing away and those behind the camera are skipped.
class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    ICanvasCamera* GetEventCamera() const override;
    int GetSortOrderPriority() const override;
    int GetRenderOrderPriority() const override;

    bool GetIgnoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) { _ignoreReversedGraphics = value; }

    Canvas* GetCanvas() const;

private:
    bool _ignoreReversedGraphics = true;
    mutable Canvas* _canvas = nullptr;
};

}  // namespace Platform::Ui
