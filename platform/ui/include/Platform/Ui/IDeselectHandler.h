#pragma once

#include "Platform/Ui/BaseEventData.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// The object stopped being the selected one.
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect(BaseEventData& eventData) = 0;
};

}  // namespace Platform::Ui
