/*
 * Deselecting here also makes InputManager::IsUIElementFocused answer false, since that asks for a
 * selected object.
 */
#include "game/input/api/InputUtils.h"

#include "Platform/Ui/EventSystem.h"

namespace Game::Input {

void InputUtils::ClearSelection() {
    if (Platform::Ui::EventSystem* eventSystem = Platform::Ui::EventSystem::GetCurrent()) {
        eventSystem->SetSelectedGameObject(nullptr);
    }
}

}  // namespace Game::Input
