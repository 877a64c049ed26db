/*
 * Routes button and axis queries by name either to registered on-screen controls or to the player
 * input's own actions, with a separate flag for buttons and axes. It also follows a camera: the
 * manager's object is active only while that camera has a character attached. Initialize sets up
 * both sides, and controls come and go through registration.
 */
#include "Platform/Input/VirtualControlsManager.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Input/ICharacterCamera.h"
#include "Platform/Input/VirtualControl.h"
#include "Platform/Input/VirtualInputSource.h"
#include "Platform/Log/Debug.h"

namespace Platform::Input {

void VirtualControlsManager::RegisterVirtualControl(const std::string& name, VirtualControl& control) {
    // The latest control registered under a name replaces the earlier one.
    _controls[name] = &control;
}

void VirtualControlsManager::UnregisterVirtualControl(std::string_view name, const VirtualControl& control) {
    const auto found = _controls.find(name);
    // Guards that replacement: if B has taken over A's name, disabling A must not remove B.
    if (found != _controls.end() && found->second.Refers(&control)) _controls.erase(found);
}

VirtualControl* VirtualControlsManager::FindVirtualControl(std::string_view name) const {
    const auto found = _controls.find(name);
    // Null for an unknown name, and also when the stored handle no longer resolves to a control.
    return found != _controls.end() ? found->second.Get() : nullptr;
}

bool VirtualControlsManager::GetButton(std::string_view name, Character::ButtonAction action) const {
    // The fallback reads the player input's own actions: its overrides may ask the
    // controls again.
    if (!allowButtonInput) {
        const ActionInputSource* playerInput = _virtualInput ? _virtualInput->GetPlayerInput() : nullptr;
        if (!playerInput) return false;
        switch (action) {
            case Character::ButtonAction::GetButton:
                // The qualified name turns off virtual dispatch, so the base class answers even if
                // the object overrides GetButton; a plain call could come back here without end.
                return playerInput->ActionInputSource::GetButton(name);
            case Character::ButtonAction::GetButtonDown:
                return playerInput->ActionInputSource::GetButtonDown(name);
            case Character::ButtonAction::GetButtonUp:
                return playerInput->ActionInputSource::GetButtonUp(name);
        }
        return false;
    }
    const VirtualControl* control = FindVirtualControl(name);
    return control && control->GetButton(action);
}

float VirtualControlsManager::GetAxis(std::string_view name) const {
    if (!allowAxisInput) {
        const ActionInputSource* playerInput = _virtualInput ? _virtualInput->GetPlayerInput() : nullptr;
        return playerInput ? playerInput->ActionInputSource::GetAxis(name) : 0.0f;
    }
    // A name with no control reads as 0, the same as a missing player input above.
    const VirtualControl* control = FindVirtualControl(name);
    return control ? control->GetAxis(name) : 0.0f;
}

void VirtualControlsManager::OnAttachCharacter(Engine::GameObject* character) {
    _character = character;
    // Without a character the whole object is switched off, and attaching one switches it on
    // again.
    if (Engine::GameObject* own = _ownObject.Get()) own->SetActive(character != nullptr);
}

void VirtualControlsManager::Initialize() {
    // Must be set before ListenToCamera, which calls OnAttachCharacter and needs this handle to
    // switch the object.
    _ownObject = &GetGameObject();
    if (_virtualInput) _virtualInput->SetVirtualControlsManager(this);
    Engine::GameObject* camera = cameraObject.Get();
    // A missing camera and one without an ICharacterCamera are treated alike: a warning, then the
    // controls are hidden.
    if (!camera || !ListenToCamera(*camera)) {
        Log::Debug::LogWarning("The on-screen controls have no camera that follows a character");
        OnAttachCharacter(nullptr);
    }
}

bool VirtualControlsManager::ListenToCamera(Engine::GameObject& camera) {
    auto* characterCamera = camera.GetComponent<ICharacterCamera>();
    if (!characterCamera) return false;
    _attachConnection =
        characterCamera->OnAttachCharacter([this](Engine::GameObject* character) { OnAttachCharacter(character); });
    // Applies the character attached at this moment, so the controls do not have to wait for the
    // next attach notification.
    OnAttachCharacter(characterCamera->AttachedCharacter());
    return true;
}

}  // namespace Platform::Input
