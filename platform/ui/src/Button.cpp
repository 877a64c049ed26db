#include "Platform/Ui/Button.h"

#include "Platform/Ui/EventData.h"

namespace Platform::Ui {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    if (!IsActive() || !IsInteractable()) return;
    // The pressed look flashes for the fade and returns to the state the button is in.
    DoStateTransition(SelectionState::Pressed, false);
    DoStateTransition(GetCurrentSelectionState(), false);
}

}  // namespace Platform::Ui
