/*
 * Decides, for one ability, whether the player's input starts or stops it, and passes a stop
 * request on to the character's locomotion. Until Initialize has supplied that locomotion,
 * StopAbility returns false.
 */
#include "Platform/Character/Ability.h"

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/PlayerInput.h"

namespace Platform::Character {

void Ability::Initialize(CharacterLocomotion& locomotion) { _locomotion = &locomotion; }

void Ability::SetStarter(std::unique_ptr<AbilityStarter> starter) {
    _starter = std::move(starter);
    if (_starter) {
        // CanInputStartAbility asks the starter only under Custom, so plugging one in switches the
        // type too. A null starter leaves the type as it was; if that is Custom, input no longer
        // starts the ability.
        StartType = AbilityStartType::Custom;
        _starter->Initialize(*this);
    }
}

bool Ability::CanInputStartAbility(const PlayerInput& input) const {
    if (!Enabled) return false;
    switch (StartType) {
        case AbilityStartType::Automatic:
            return true;
        case AbilityStartType::ButtonDown:
            return input.GetButtonDown(InputName);
        case AbilityStartType::DoublePress:
            return input.GetDoublePress(InputName);
        case AbilityStartType::Custom:
            return _starter && _starter->CanInputStartAbility(input);
        case AbilityStartType::Manual:
            break;
    }
    return false;
}

bool Ability::CanInputStopAbility(const PlayerInput& input) const {
    // Unlike the start check this does not look at Enabled, so a disabled ability still answers to
    // its stop button.
    switch (StopType) {
        case AbilityStopType::ButtonUp:
            return input.GetButtonUp(InputName);
        case AbilityStopType::ButtonToggle:
            return input.GetButtonDown(InputName);
        case AbilityStopType::Manual:
            break;
    }
    return false;
}

bool Ability::StopAbility(bool force) { return _locomotion && _locomotion->TryStopAbility(*this, force); }

}  // namespace Platform::Character
