/*
 * Reads the pointer each frame, converts its screen point to a local position and applies that
 * with padding. Without an input system, pointer device or rectangle the element stays put.
 */
#include "game/ui/Positioners/UIPointerFollower.h"

#include "Platform/Engine/Transform.h"
#include "Platform/Input/Devices.h"
#include "Platform/Input/InputSystem.h"

namespace Game::UI {

void UIPointerFollower::Follow() {
    Platform::Input::InputSystem* input = Platform::Input::InputSystem::TryCurrent();
    Platform::Input::Pointer* pointer = input ? input->GetDevice<Platform::Input::Pointer>() : nullptr;
    Platform::Ui::RectTransform* rect = RectTransform();
    if (!pointer || !rect) return;
    const Platform::Engine::Vector2 screenPoint = pointer->Position().ReadValue().AsVector2();
    const Platform::Engine::Vector2 placed = GetLocalPosition(screenPoint, offset, anchor);
    // The conversion yields only x and y, so the element's present depth is carried over.
    const float z = GetTransform().GetLocalPosition().z;
    SetPosition(Platform::Engine::Vector3{placed.x, placed.y, z}, padding);
}

}  // namespace Game::UI
