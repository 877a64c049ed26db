#pragma once

#include "Platform/Ui/PointerEventData.h"
#include "Platform/Ui/IEventSystemHandler.h"

namespace Platform::Ui {

// The pointer left the object and its children.
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace Platform::Ui
