#pragma once

#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// The pressed pointer moved past the drag threshold.
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Platform::Ui
