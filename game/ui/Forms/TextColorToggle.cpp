/*
 * Sets the label's colour from a boolean; without a label nothing happens.
 */
#include "game/ui/Forms/TextColorToggle.h"

#include "Platform/Ui/Label.h"

namespace Game::UI {

void TextColorToggle::SetIsOn(bool value) {
    if (Platform::Ui::Label* label = targetText.Get()) label->SetColor(value ? onColor : offColor);
}

}  // namespace Game::UI
