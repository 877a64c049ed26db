#pragma once

#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/IEventSystemHandler.h"

namespace Platform::Ui {

// The pressed pointer moved past the drag threshold.
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Platform::Ui
