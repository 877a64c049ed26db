#include "game/ui/Forms/TextColorToggle.h"

#include "Platform/Ui/Label.h"

namespace Runtime::UI {

void TextColorToggle::SetIsOn(bool value) {
    if (Platform::Ui::Label* label = targetText.Get()) label->SetColor(value ? onColor : offColor);
}

}  // namespace Runtime::UI
