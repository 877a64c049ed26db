#include "game/input/api/InputUtils.h"

#include "Platform/Ui/EventSystem.h"

namespace Runtime::Input {

void InputUtils::ClearSelection() {
    if (Platform::Ui::EventSystem* eventSystem = Platform::Ui::EventSystem::GetCurrent()) {
        eventSystem->SetSelectedGameObject(nullptr);
    }
}

}  // namespace Runtime::Input
