/*
 * Scales the frame's speed by a multiplier held between MinValue and MaxValue.
 */
#include "Platform/Character/SpeedChange.h"

#include "Platform/Engine/Mathf.h"

namespace Platform::Character {

void SpeedChange::UpdateMovement(LocomotionFrame& frame) {
    frame.Speed *= Engine::Mathf::Clamp(SpeedChangeMultiplier, MinValue, MaxValue);
}

}  // namespace Platform::Character
