/*
 * Validates the text on a text change, a new validator or a selection-state change, and leaves the
 * label and sprite to the painter shared with the dropdown.
 */
#include "game/ui/api/Forms/ExtendedInputField.h"

namespace Game::UI {

void ExtendedInputField::SetValidator(std::shared_ptr<const Validator> validator) {
    _validator = std::move(validator);
    RefreshState(GetCurrentSelectionState());
}

void ExtendedInputField::RefreshState(SelectionState state) {
    RefreshValidationState<std::string>(*this, {normalSprite, errorSprite, errorLabel.Get()}, _validator.get(),
                                        GetText(), state);
}

void ExtendedInputField::Awake() {
    InputField::Awake();
    if (Platform::Ui::Label* label = errorLabel.Get()) label->SetText("");
    // The field owns its event, so the listener goes with it.
    (void)GetOnValueChanged().AddListener([this](const std::string&) { RefreshState(GetCurrentSelectionState()); });
}

void ExtendedInputField::DoStateTransition(SelectionState state, bool instant) {
    // The base transition comes first so that the validation sprite is the last one set; the new
    // state is passed on as given.
    InputField::DoStateTransition(state, instant);
    RefreshState(state);
}

}  // namespace Game::UI
