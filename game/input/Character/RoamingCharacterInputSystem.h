#pragma once

#include <memory>
#include <string_view>

#include "Platform/Di/IObjectResolver.h"
#include "Platform/Input/ActionInputSource.h"
#include "Platform/Input/VirtualInputSource.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/input/api/IInputManager.h"

namespace Game::Input {

// The local character's input source, on the scene's player-input object. It answers
// nothing while roaming input is not allowed (no roaming player, or it says no: another
// view mode, a camera transition, paused input, path following); the on-screen controls
// for axes and buttons while mobile input is enabled; the player input's actions
// otherwise. Raw axes always read the actions (when allowed); double presses and the look
// vector are the source's own (when allowed); the pointer position and whether it is over
// the UI come from the input manager in every case.
class RoamingCharacterInputSystem final : public Platform::Input::ActionInputSource, public Platform::Di::IInjectable {
public:
    // Keeps the roaming player (when one is registered), the input manager and the
    // virtual-input source, and becomes that source's player input.
    void Construct(Platform::Di::IObjectResolver& resolver) override;

    float GetAxis(std::string_view name) const override;
    float GetAxisRaw(std::string_view name) const override;
    bool GetButton(std::string_view name) const override;
    bool GetButtonDown(std::string_view name) const override;
    bool GetButtonUp(std::string_view name) const override;
    bool GetDoublePress(std::string_view name) const override;
    Platform::Engine::Vector2 GetLookVector() const override;
    Platform::Engine::Vector2 GetPointerPosition() const override;
    bool IsPointerOverUI() const override;

private:
    bool IsRoamingInputAllowed() const;
    bool IsMobileInputEnabled() const;
    bool VirtualButton(std::string_view name, Platform::Character::ButtonAction action) const;

    std::shared_ptr<Game::Character::IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<IInputManager> _inputManager;
    std::shared_ptr<Platform::Input::VirtualInputSource> _virtualInput;
};

}  // namespace Game::Input
