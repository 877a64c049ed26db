#pragma once

#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// A drag ended over the object.
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace Platform::Ui
