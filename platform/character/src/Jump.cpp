/*
 * Gives a grounded character an upward speed and ends once it has been in the air and is grounded
 * again.
 */
#include "Platform/Character/Jump.h"

#include "Platform/Character/CharacterLocomotion.h"

namespace Platform::Character {

Jump::Jump() {
    StartType = AbilityStartType::ButtonDown;
    InputName = "Jump";
}

bool Jump::CanStartAbility() const {
    return Ability::CanStartAbility() && HasLocomotion() && GetLocomotion().IsGrounded();
}

void Jump::AbilityStarted() {
    _leftGround = false;
    GetLocomotion().SetVerticalSpeed(UpwardSpeed);
}

void Jump::Update() {
    if (!GetLocomotion().IsGrounded()) {
        _leftGround = true;
    } else if (_leftGround) {
        // Being grounded right after the start does not count as landing.
        StopAbility();
    }
}

}  // namespace Platform::Character
