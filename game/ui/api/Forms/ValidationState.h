#pragma once

#include <memory>

#include "Platform/Ui/Fwd.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Sprite.h"
#include "game/auth/api/IDataValidator.h"

namespace Game::UI {

// What a validating control shows: the validator's message in its error label, and, for a
// control that swaps sprites, the error sprite while invalid or else the sprite of its
// selection state. Shared by the text field and the dropdown.
struct ValidationLook {
    std::shared_ptr<Platform::Ui::Sprite> normalSprite;
    std::shared_ptr<Platform::Ui::Sprite> errorSprite;
    Platform::Ui::Label* errorLabel = nullptr;
};

// `verdict` is the validator's answer, or none when the control has no validator.
void ShowValidationState(Platform::Ui::Selectable& control, const ValidationLook& look,
                         const Game::Auth::DataValidationResult* verdict,
                         Platform::Ui::Selectable::SelectionState state);

template <typename T>
void RefreshValidationState(Platform::Ui::Selectable& control, const ValidationLook& look,
                            const Game::Auth::IDataValidator<T>* validator, const T& value,
                            Platform::Ui::Selectable::SelectionState state) {
    if (validator == nullptr) return ShowValidationState(control, look, nullptr, state);
    const Game::Auth::DataValidationResult verdict = validator->Validate(value);
    ShowValidationState(control, look, &verdict, state);
}

}  // namespace Game::UI
