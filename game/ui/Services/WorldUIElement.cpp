/*
 * Writes a debug line with the object's name, such as "Enter: Block" for an object called Block,
 * for each pointer event received, and keeps no state between them.
 */
#include "game/ui/Services/WorldUIElement.h"

#include <string>

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Game::UI {

void WorldUIElement::OnPointerEnter(Platform::Ui::PointerEventData&) {
    Platform::Log::Debug::Log(fmt::format("Enter: {}", GetGameObject().GetName()));
}

void WorldUIElement::OnPointerExit(Platform::Ui::PointerEventData&) {
    Platform::Log::Debug::Log(fmt::format("Exit: {}", GetGameObject().GetName()));
}

}  // namespace Game::UI
