#include "game/input/Cursors/UIElementCursorReceiver.h"

namespace Game::Input {

void UIElementCursorReceiver::OnPointerEnter(Platform::Ui::PointerEventData&) {
    // An optional control that was set in content but is gone counts as absent.
    const Platform::Ui::Selectable* control = selectable.Get();
    if (control && !(control->IsEnabled() && control->IsInteractable())) return;
    SetMouseInside(true);
}

void UIElementCursorReceiver::OnPointerExit(Platform::Ui::PointerEventData&) { SetMouseInside(false); }

}  // namespace Game::Input
