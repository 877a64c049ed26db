/*
 * Paints a verdict in two separate steps: the message goes into the label whatever the transition,
 * and an override sprite is set only on controls that swap sprites. An error sprite outranks the
 * sprite of the selection state, so an invalid control keeps its error look while highlighted or
 * pressed.
 */
#include "game/ui/api/Forms/ValidationState.h"

#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"

namespace Game::UI {

using State = Platform::Ui::Selectable::SelectionState;

namespace {

std::shared_ptr<Platform::Ui::Sprite> StateSprite(const Platform::Ui::Selectable& control, const ValidationLook& look,
                                                  State state) {
    const Platform::Ui::SpriteState& sprites = control.GetSpriteState();
    switch (state) {
        case State::Normal:
            return look.normalSprite;
        case State::Highlighted:
            return sprites.highlightedSprite;
        case State::Pressed:
            return sprites.pressedSprite;
        case State::Selected:
            return sprites.selectedSprite;
        case State::Disabled:
            return sprites.disabledSprite;
    }
    return nullptr;
}

}  // namespace

void ShowValidationState(Platform::Ui::Selectable& control, const ValidationLook& look,
                         const Game::Auth::DataValidationResult* verdict, State state) {
    std::shared_ptr<Platform::Ui::Sprite> chosen;
    if (verdict != nullptr) {
        // A verdict without an error text clears the message of an earlier failure; no verdict at
        // all leaves the label alone.
        if (look.errorLabel != nullptr) look.errorLabel->SetText(verdict->Error.value_or(""));
        if (!verdict->IsValid) chosen = look.errorSprite;
    }
    if (control.GetTransition() != Platform::Ui::Selectable::Transition::SpriteSwap) return;
    // Also reached by an invalid control that has no error sprite, which then looks like a valid
    // one.
    if (!chosen) chosen = StateSprite(control, look, state);
    // An empty sprite keeps whatever the image shows now.
    if (!chosen) return;
    if (Platform::Ui::Image* image = control.GetImage()) image->SetOverrideSprite(std::move(chosen));
}

}  // namespace Game::UI
