/*
 * Carries player input from the attached character to the controller beside it. Awake connects to
 * the controller's attach notifications, which keep the player input current; HandleInput then
 * reads the look axes and raises the named events through that controller.
 */
#include "game/world/Cameras/CameraControllerHandler.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Log/Debug.h"

namespace Game::World {

void CameraControllerHandler::Awake() {
    _controller = GetGameObject().GetComponent<CameraController>();
    if (auto* controller = _controller.Get()) {
        _attachConnection =
            controller->OnAttachCharacter([this](Platform::Engine::GameObject* character) { Attach(character); });
        // Picks up a character that was attached before this component connected.
        Attach(controller->Character());
    } else {
        Platform::Log::Debug::LogError("CameraControllerHandler: no camera controller on its object");
    }
}

void CameraControllerHandler::Attach(Platform::Engine::GameObject* character) {
    // A null character, or one without a player input, clears the handle, so input from the
    // previous character is no longer read.
    _playerInput = character ? character->GetComponent<Platform::Character::PlayerInput>() : nullptr;
}

void CameraControllerHandler::HandleInput(const Platform::Character::PlayerInput& input) {
    auto* controller = _controller.Get();
    if (!controller) return;
    // Stored even when both axes are zero; the controller uses it at its next late update.
    controller->SetRotationInput(input.GetAxis(horizontalLookInputName), input.GetAxis(verticalLookInputName));
    // A copy: a handler may register or unregister while the events are raised.
    const std::vector<ActiveInputEvent*> events = _inputEvents;
    for (const ActiveInputEvent* inputEvent : events) {
        const float amount = input.GetAxis(inputEvent->AxisName);
        if (amount != 0.0f) controller->RaiseEvent(inputEvent->EventName, amount);
    }
}

void CameraControllerHandler::RegisterInputEvent(ActiveInputEvent* inputEvent) {
    // Null and repeated registrations are dropped, so one input event raises at most once per
    // HandleInput call.
    if (inputEvent && std::find(_inputEvents.begin(), _inputEvents.end(), inputEvent) == _inputEvents.end()) {
        _inputEvents.push_back(inputEvent);
    }
}

void CameraControllerHandler::UnregisterInputEvent(ActiveInputEvent* inputEvent) {
    std::erase(_inputEvents, inputEvent);
}

}  // namespace Game::World
