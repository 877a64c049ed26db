#pragma once

#include "Platform/Ui/BaseEventData.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// The object became the selected one.
class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect(BaseEventData& eventData) = 0;
};

}  // namespace Platform::Ui
