#pragma once

#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystemHandlers.h"

namespace Platform::Ui {

// The pointer moved while over the object or one of its children.
class IPointerMoveHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerMove(PointerEventData& eventData) = 0;
};

}  // namespace Platform::Ui
