#pragma once

#include "Platform/Ui/AxisEventData.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// A navigation step while the object is selected.
class IMoveHandler : public virtual IEventSystemHandler {
public:
    virtual void OnMove(AxisEventData& eventData) = 0;
};

}  // namespace Platform::Ui
