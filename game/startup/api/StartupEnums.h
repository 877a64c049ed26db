#pragma once

#include "base/utils/EnumFlags.h"
#include "game/world/api/WorldEnums.h"

namespace Game::Startup {

// What a sound is, for the volume it plays at: background music has its own volume,
// every other kind plays at the effects volume.
enum class AudioType {
    Global = -1,
    BackgroundMusic = 0,
    SoundEffect = 1,
    Announcement = 2,
};

// How far back a completed block still counts as completed when the tower highlights
// completed blocks.
enum class CompletedBlocksFilterMode {
    None = 0,
    AllTime = 1,
    LastYear = 2,
    LastQuarter = 3,
    LastMonth = 4,
    LastWeek = 5,
};

// The kinds of entities that are hidden.
enum class EntityFlags {
    None = 0,
    DisableCharacter = 1,
    DisableTowers = 2,
    DisableEnemies = 4,
    DisablePets = 8,
    DisableNpcs = 16,
    DisableChests = 32,
};

KORVO_ENUM_FLAGS(EntityFlags)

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

// Which learning-streak effects the towers show; both is Dragons | Lightning (3).
enum class StreakVFXTypes {
    None = 0,
    Dragons = 1,
    Lightning = 2,
};

KORVO_ENUM_FLAGS(StreakVFXTypes)

// The user-interface layers that are hidden.
enum class UserInterfaceFlags {
    None = 0,
    DisableTowerUI = 1,
    DisableWorldUI = 2,
    DisableHUDUI = 4,
    DisableMainUI = 8,
    DisableTopmostUI = 16,
};

KORVO_ENUM_FLAGS(UserInterfaceFlags)

// The play mode (Tower 0, Roaming 1). The shared gameplay messages already name it, so
// the setting uses that one type rather than a second enumeration with the same members.
using GameViewMode = Game::World::GameViewMode;

// When the tower refresh on regaining focus is switched off (flags, stored as a number).
enum class ApplicationFocusFlags : int { None = 0, DisableInTestingMode = 1, DisableInEditor = 2 };

KORVO_ENUM_FLAGS(ApplicationFocusFlags)

enum class GameSocialMode { None = 0, SinglePlayer = 1, Multiplayer = 2 };

}  // namespace Game::Startup
