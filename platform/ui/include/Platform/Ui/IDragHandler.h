#pragma once

#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// Each move while dragging.
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Platform::Ui
