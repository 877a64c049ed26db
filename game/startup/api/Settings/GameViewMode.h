#pragma once

#include "game/world/api/WorldEnums.h"

namespace Game::Startup {

// The play mode (Tower 0, Roaming 1). The shared gameplay messages already name it, so
// the setting uses that one type rather than a second enumeration with the same members.
using GameViewMode = Game::World::GameViewMode;

}  // namespace Game::Startup
