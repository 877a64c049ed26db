#pragma once

#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UIEvent.h"

namespace Platform::Ui {

// Raises onClick on a primary-button click or a submit while active and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<>& GetOnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();

    UIEvent<> _onClick;
};

}  // namespace Platform::Ui
