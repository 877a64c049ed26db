#pragma once

#include <memory>
#include <string_view>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Input/VirtualControlsManager.h"
#include "game/input/api/IInputManager.h"
#include "game/tower/api/IWorldCamera.h"

namespace Game::Input {

// The registry of the on-screen controls for the local character. It is set up when the
// container injects it (not at start): it becomes the virtual-input source's controls
// manager and follows the character the world camera attaches, its object shown exactly
// while there is one. Buttons and axes come from the control registered under the name
// alone, false or 0 without one, whatever the allow flags say.
class ExtendedVirtualControlsManager final : public Platform::Input::VirtualControlsManager,
                                             public Platform::Di::IInjectable {
public:
    void Construct(Platform::Di::IObjectResolver& resolver) override;

    bool GetButton(std::string_view name, Platform::Character::ButtonAction action) const override;
    float GetAxis(std::string_view name) const override;

protected:
    void Initialize() override {}

private:
    std::shared_ptr<Game::Tower::IWorldCamera> _worldCamera;
    std::shared_ptr<IInputManager> _inputManager;
};

}  // namespace Game::Input
