/*
 * Each named flag has its own bit, so ForceChange with IsValueChange is 5.
 */
#pragma once

#include "base/utils/EnumFlags.h"

namespace Game::World {

enum class CharacterAttributeModifyFlags { None = 0, ForceChange = 1, IsClientAuthored = 2, IsValueChange = 4 };

KORVO_ENUM_FLAGS(CharacterAttributeModifyFlags)

}  // namespace Game::World
