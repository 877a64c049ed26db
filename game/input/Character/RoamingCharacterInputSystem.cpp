/*
 * Puts two gates in front of the inherited action source: first whether roaming input is allowed,
 * then, for plain axes and buttons, whether mobile input hands the query to the virtual source.
 * Both gates are asked again on each call, so a change of mode counts from the next query on and
 * no state has to be reset. The pointer queries pass neither gate and go to the input manager.
 */
#include "game/input/Character/RoamingCharacterInputSystem.h"

namespace Game::Input {

using Platform::Character::ButtonAction;
using Platform::Engine::Vector2;

void RoamingCharacterInputSystem::Construct(Platform::Di::IObjectResolver& resolver) {
    // May stay null, which closes the first gate for good: gated queries then answer 0, false or a
    // default vector.
    _roamingPlayer = resolver.TryResolve<Game::Character::IRoamingPlayer>();
    _inputManager = resolver.Resolve<IInputManager>();
    _virtualInput = resolver.Resolve<Platform::Input::VirtualInputSource>();
    _virtualInput->SetPlayerInput(this);
}

bool RoamingCharacterInputSystem::IsRoamingInputAllowed() const {
    return _roamingPlayer && _roamingPlayer->IsRoamingInputAllowed();
}

bool RoamingCharacterInputSystem::IsMobileInputEnabled() const {
    return _inputManager && _inputManager->IsMobileInputEnabled();
}

bool RoamingCharacterInputSystem::VirtualButton(std::string_view name, ButtonAction action) const {
    return _virtualInput && _virtualInput->GetButton(name, action);
}

float RoamingCharacterInputSystem::GetAxis(std::string_view name) const {
    if (!IsRoamingInputAllowed()) return 0.0f;
    if (IsMobileInputEnabled()) return _virtualInput ? _virtualInput->GetAxis(name) : 0.0f;
    // The qualified name calls the base version directly; a plain GetAxis(name) would come back to
    // this override and recurse without end.
    return ActionInputSource::GetAxis(name);
}

float RoamingCharacterInputSystem::GetAxisRaw(std::string_view name) const {
    return IsRoamingInputAllowed() ? ActionInputSource::GetAxisRaw(name) : 0.0f;
}

bool RoamingCharacterInputSystem::GetButton(std::string_view name) const {
    if (!IsRoamingInputAllowed()) return false;
    if (IsMobileInputEnabled()) return VirtualButton(name, ButtonAction::GetButton);
    return ActionInputSource::GetButton(name);
}

bool RoamingCharacterInputSystem::GetButtonDown(std::string_view name) const {
    if (!IsRoamingInputAllowed()) return false;
    if (IsMobileInputEnabled()) return VirtualButton(name, ButtonAction::GetButtonDown);
    return ActionInputSource::GetButtonDown(name);
}

bool RoamingCharacterInputSystem::GetButtonUp(std::string_view name) const {
    if (!IsRoamingInputAllowed()) return false;
    if (IsMobileInputEnabled()) return VirtualButton(name, ButtonAction::GetButtonUp);
    return ActionInputSource::GetButtonUp(name);
}

bool RoamingCharacterInputSystem::GetDoublePress(std::string_view name) const {
    return IsRoamingInputAllowed() && ActionInputSource::GetDoublePress(name);
}

Vector2 RoamingCharacterInputSystem::GetLookVector() const {
    return IsRoamingInputAllowed() ? ActionInputSource::GetLookVector() : Vector2{};
}

Vector2 RoamingCharacterInputSystem::GetPointerPosition() const {
    Vector2 position;
    // A failed lookup returns a fresh vector, so nothing the call may have written to position
    // gets out.
    if (!_inputManager || !_inputManager->TryGetPointerPosition(position)) return {};
    return position;
}

bool RoamingCharacterInputSystem::IsPointerOverUI() const {
    return _inputManager && _inputManager->IsUIElementHovered(-1);
}

}  // namespace Game::Input
