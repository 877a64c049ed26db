/*
 * Ties the on-screen controls to the virtual input source at injection and answers button and axis
 * reads from the control registered under the asked name. Construct then attaches the character it
 * already has, or else listens to the world camera's object for one.
 */
#include "game/input/Character/ExtendedVirtualControlsManager.h"

#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Input/VirtualControl.h"
#include "Platform/Input/VirtualInputSource.h"
#include "Platform/Log/Debug.h"

namespace Game::Input {

void ExtendedVirtualControlsManager::Construct(Platform::Di::IObjectResolver& resolver) {
    _worldCamera = resolver.Resolve<Game::Tower::IWorldCamera>();
    SetVirtualInput(resolver.Resolve<Platform::Input::VirtualInputSource>());
    _inputManager = resolver.Resolve<IInputManager>();
    GetVirtualInput()->SetVirtualControlsManager(this);
    SetOwnObject(&GetGameObject());

    // A character set before injection is detached and attached anew, so that attaching runs with
    // the input source and own object in place.
    if (Platform::Engine::GameObject* character = Character()) {
        DetachCharacter();
        OnAttachCharacter(character);
        return;
    }
    Platform::Engine::Camera* camera = _worldCamera->Camera();
    // A missing camera and a camera that cannot be listened to end alike: a warning, and an attach
    // with no character.
    if (!camera || !ListenToCamera(camera->GetGameObject())) {
        Platform::Log::Debug::LogWarning("The on-screen controls found no world camera that follows a character", this);
        OnAttachCharacter(nullptr);
    }
}

bool ExtendedVirtualControlsManager::GetButton(std::string_view name, Platform::Character::ButtonAction action) const {
    const Platform::Input::VirtualControl* control = FindVirtualControl(name);
    return control && control->GetButton(action);
}

float ExtendedVirtualControlsManager::GetAxis(std::string_view name) const {
    const Platform::Input::VirtualControl* control = FindVirtualControl(name);
    return control ? control->GetAxis(name) : 0.0f;
}

}  // namespace Game::Input
