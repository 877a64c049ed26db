#pragma once

#include <vector>

#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/RaycastResult.h"
#include "Platform/Ui/UIBehaviour.h"

namespace Platform::Ui {

// A source of UI hits for the event system, enabled ones only. The event system merges
// the hits of all of them and ranks them (EventSystem::RaycastComparer).
class BaseRaycaster : public UIBehaviour {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual ICanvasCamera* GetEventCamera() const = 0;
    // Among raycasters without a camera: higher comes first (a canvas's sorting order).
    virtual int GetSortOrderPriority() const { return 0; }
    // Among raycasters without a camera, after the above: higher comes first.
    virtual int GetRenderOrderPriority() const { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform::Ui
