#include "Platform/Character/Ability.h"

#include "Platform/Character/CharacterLocomotion.h"
#include "Platform/Character/PlayerInput.h"

namespace Platform::Character {

void Ability::Initialize(CharacterLocomotion& locomotion) { _locomotion = &locomotion; }

bool Ability::CanInputStartAbility(const PlayerInput& input) const {
    if (!Enabled) return false;
    switch (StartType) {
        case AbilityStartType::Automatic:
            return true;
        case AbilityStartType::ButtonDown:
            return input.GetButtonDown(InputName);
        case AbilityStartType::DoublePress:
            return input.GetDoublePress(InputName);
        case AbilityStartType::Manual:
            break;
    }
    return false;
}

bool Ability::CanInputStopAbility(const PlayerInput& input) const {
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
