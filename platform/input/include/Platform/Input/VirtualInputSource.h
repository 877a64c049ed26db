#pragma once

#include <string_view>

#include "Platform/Character/PlayerInput.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Input/ActionInputSource.h"
#include "Platform/Input/VirtualControlsManager.h"

namespace Platform::Input {

// Where the on-screen controls meet a character's input: the controls manager answers the
// buttons and axes of the controls on screen, and the player input is the source that
// forwards to them. Either registers itself; one gone reads as none. One per program.
class VirtualInputSource {
public:
    void SetPlayerInput(ActionInputSource* playerInput) { _playerInput = playerInput; }
    ActionInputSource* GetPlayerInput() const { return _playerInput.Get(); }
    void SetVirtualControlsManager(VirtualControlsManager* manager) { _manager = manager; }
    VirtualControlsManager* GetVirtualControlsManager() const { return _manager.Get(); }

    // The manager's answer; false or 0 without a manager.
    bool GetButton(std::string_view name, Character::ButtonAction action) const {
        const VirtualControlsManager* manager = _manager.Get();
        return manager && manager->GetButton(name, action);
    }
    float GetAxis(std::string_view name) const {
        const VirtualControlsManager* manager = _manager.Get();
        return manager ? manager->GetAxis(name) : 0.0f;
    }

private:
    Engine::ObjectHandle<ActionInputSource> _playerInput;
    Engine::ObjectHandle<VirtualControlsManager> _manager;
};

}  // namespace Platform::Input
