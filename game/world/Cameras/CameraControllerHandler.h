#pragma once

#include <string>
#include <vector>

#include "Platform/Character/PlayerInput.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/EventConnection.h"
#include "Platform/Engine/ObjectHandle.h"
#include "game/world/Cameras/CameraController.h"

namespace Game::World {

// The camera controller's input handler, beside it on the camera: it takes the player
// input of each character the controller attaches and, every frame, hands the controller
// the frame's rotation input and raises the named event of every registered input event
// whose axis is not at rest. The per-frame step is the subclass's: it decides when there
// is input to read.
class CameraControllerHandler : public Platform::Engine::Component {
public:
    std::string horizontalLookInputName = "Mouse X";
    std::string verticalLookInputName = "Mouse Y";

    Platform::Character::PlayerInput* GetPlayerInput() const { return _playerInput.Get(); }
    CameraController* Controller() const { return _controller.Get(); }

    void RegisterInputEvent(ActiveInputEvent* inputEvent);
    void UnregisterInputEvent(ActiveInputEvent* inputEvent);
    const std::vector<ActiveInputEvent*>& RegisteredInputEvents() const { return _inputEvents; }

protected:
    void Awake() override;
    // One frame's input, from the attached player input.
    void HandleInput(const Platform::Character::PlayerInput& input);

private:
    void Attach(Platform::Engine::GameObject* character);

    Platform::Engine::ObjectHandle<CameraController> _controller;
    Platform::Engine::ObjectHandle<Platform::Character::PlayerInput> _playerInput;
    Platform::Engine::EventConnection _attachConnection;
    std::vector<ActiveInputEvent*> _inputEvents;
};

// The game's input handler of the camera controller: it works only while a player input is
// attached, so a camera without a character (the tower view before the first spawn, or
// after a despawn) reads nothing.
class CustomCameraControllerHandler final : public CameraControllerHandler {
protected:
    void Update() override {
        if (const auto* input = GetPlayerInput()) HandleInput(*input);
    }
};

}  // namespace Game::World
