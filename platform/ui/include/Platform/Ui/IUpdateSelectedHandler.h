#pragma once

#include "Platform/Ui/BaseEventData.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// Every frame while the object is selected.
class IUpdateSelectedHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUpdateSelected(BaseEventData& eventData) = 0;
};

}  // namespace Platform::Ui
