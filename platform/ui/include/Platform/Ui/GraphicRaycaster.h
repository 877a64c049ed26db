#pragma once

#include <vector>

#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/BaseRaycaster.h"
#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/RaycastResult.h"
#include "Platform/Ui/TreeStamp.h"

namespace Platform::Ui {

// Hits the graphics of the canvas on its object (not those of nested canvases, which
// need their own raycaster), front first. A graphic is hit when it is a raycast target,
// active, the point is inside its rectangle, every canvas group from it up lets rays
// through (up to a group that ignores its parents) and every mask above contains the
// point (so an item scrolled out of its view is not hit). Through a camera, graphics
// facing away and those behind the camera are skipped.
//
// A screen-space canvas keeps its last cast: the same point over a tree that still looks
// the same (TreeStamp) gives the same hits without walking the tree again, so a still
// pointer costs nothing per frame.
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
    // The last cast of an overlay canvas: its point, what the walk met and its hits.
    bool _kept = false;
    Engine::Vector2 _keptPoint;
    TreeStamp _keptTree;
    std::vector<RaycastResult> _keptHits;
};

}  // namespace Platform::Ui
