#pragma once

#include "Platform/Ui/BaseEventData.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// Cancel (Escape, a gamepad's east button) while the object is selected.
class ICancelHandler : public virtual IEventSystemHandler {
public:
    virtual void OnCancel(BaseEventData& eventData) = 0;
};

}  // namespace Platform::Ui
