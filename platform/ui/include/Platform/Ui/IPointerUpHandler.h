#pragma once

#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// The button pressed over the object was released (anywhere).
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Platform::Ui
