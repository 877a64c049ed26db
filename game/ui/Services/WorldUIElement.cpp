#include "game/ui/Services/WorldUIElement.h"

#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Game::UI {

void WorldUIElement::OnPointerEnter(Platform::Ui::PointerEventData&) {
    Platform::Log::Debug::Log("Enter: " + GetGameObject().GetName());
}

void WorldUIElement::OnPointerExit(Platform::Ui::PointerEventData&) {
    Platform::Log::Debug::Log("Exit: " + GetGameObject().GetName());
}

}  // namespace Game::UI
