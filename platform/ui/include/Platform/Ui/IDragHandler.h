#pragma once

#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/IEventSystemHandler.h"

namespace Platform::Ui {

// Each move while dragging.
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Platform::Ui
