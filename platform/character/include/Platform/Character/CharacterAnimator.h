#pragma once

#include "Platform/Character/AnimatorMonitor.h"

namespace Platform::Character {

// The name the locomotion's movement writer had before it owned every parameter.
using CharacterAnimator = AnimatorMonitor;

}  // namespace Platform::Character
