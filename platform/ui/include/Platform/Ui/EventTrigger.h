#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Ui/EventData.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/UIEvent.h"

namespace Platform::Ui {

// Hands the pointer events its object receives to listeners added in code, for objects
// whose own components do not handle them.
class EventTrigger : public Engine::Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    UIEvent<PointerEventData&>& PointerDown() { return _pointerDown; }
    UIEvent<PointerEventData&>& PointerUp() { return _pointerUp; }

    void OnPointerDown(PointerEventData& eventData) override { _pointerDown.Invoke(eventData); }
    void OnPointerUp(PointerEventData& eventData) override { _pointerUp.Invoke(eventData); }

private:
    UIEvent<PointerEventData&> _pointerDown;
    UIEvent<PointerEventData&> _pointerUp;
};

}  // namespace Platform::Ui
