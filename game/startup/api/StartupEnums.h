#pragma once

#include "base/utils/EnumFlags.h"

namespace Game::Startup {

// The parts of the world that are hidden. Bits 64 and 128 are not used.
enum class EnvironmentFlags {
    None = 0,
    DisableVFX = 1,
    DisableWater = 2,
    DisableStoneWall = 4,
    DisableCliffs = 8,
    DisableStoneRunes = 16,
    DisableStructures = 32,
    DisableRocks = 256,
    DisableTerrain = 512,
    DisableTerrainDetails = 1024,
    DisableMiscObjects = 2048,
    // What costs the most to draw: water, rocks, terrain and its details.
    HeavyObjects = DisableWater | DisableRocks | DisableTerrain | DisableTerrainDetails,
};

KORVO_ENUM_FLAGS(EnvironmentFlags)

static_assert(static_cast<int>(EnvironmentFlags::HeavyObjects) == 1794);

}  // namespace Game::Startup
