/*
 * Ties the fall to ground contact: it may start off the ground and stop once back on it.
 */
#include "Platform/Character/Fall.h"

#include "Platform/Character/CharacterLocomotion.h"

namespace Platform::Character {

bool Fall::CanStartAbility() const {
    return Ability::CanStartAbility() && HasLocomotion() && !GetLocomotion().IsGrounded();
}

bool Fall::CanStopAbility() const { return HasLocomotion() && GetLocomotion().IsGrounded(); }

}  // namespace Platform::Character
