#pragma once

#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/IEventSystemHandler.h"

namespace Platform::Ui {

// The button pressed over the object was released (anywhere).
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Platform::Ui
