#pragma once

#include "Platform/Ui/BaseEventData.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// Confirm (Enter, a gamepad's south button) while the object is selected.
class ISubmitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

}  // namespace Platform::Ui
