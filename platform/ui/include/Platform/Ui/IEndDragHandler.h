#pragma once

#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// The button of a drag was released.
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Platform::Ui
