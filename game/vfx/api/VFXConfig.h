#pragma once

#include "Platform/Json/Members.h"

namespace Game::Vfx {

// The timing and shape of the towers' streak effects (a configuration asset).
struct VFXConfig {
    // Each dragon of a tower starts this much later than the one before.
    float SecondsDelayBetweenStreakEffects = 2.5f;
    float LightningStepX = 3.5f;
    int LightningStepCount = 5;
    // Dragons per tower, whatever the streak: one dragon per day of a long streak would
    // put a hundred effects on every tower. A week's worth still reads as a streak.
    int MaxDragonCount = 7;
};

KORVO_JSON_MEMBERS(VFXConfig,
                   Platform::Json::Member("SecondsDelayBetweenStreakEffects",
                                          &VFXConfig::SecondsDelayBetweenStreakEffects),
                   Platform::Json::Member("LightningStepX", &VFXConfig::LightningStepX),
                   Platform::Json::Member("LightningStepCount", &VFXConfig::LightningStepCount),
                   Platform::Json::Member("MaxDragonCount", &VFXConfig::MaxDragonCount))

}  // namespace Game::Vfx
