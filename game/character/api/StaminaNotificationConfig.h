#pragma once

#include "Platform/Engine/Color.h"

namespace Game::Character {

// The colours and timings of the low-energy warning on the player card.
struct StaminaNotificationConfig {
    Platform::Engine::Color FatiguedColorFill{1.0f, 0.35f, 0.3f, 1.0f};
    Platform::Engine::Color FatiguedColorBackground{0.55f, 0.1f, 0.1f, 1.0f};
    Platform::Engine::Color DefaultColorBackground{0.2f, 0.2f, 0.2f, 1.0f};
    // One error flash: its length and how many half-cycles it plays.
    float StaminaErrorDuration = 2.0f;
    int StaminaErrorLoops = 4;
    float MinDefaultDuration = 0.75f;
    float DefaultDurationMultiplier = 0.75f;
    // The weakest tint still shown, so a nearly rested bar is still visibly warned.
    float MinBackgroundColorValue = 0.6f;
    // An endless warning is softer than a flash, which must catch the eye.
    float LoopMultiplier = 0.5f;

    float CalculateColorMultiplier(float invNormalized, int loops) const;
    Platform::Engine::Color CalculateFatiguedColorBackground(float multiplier) const;
    Platform::Engine::Color CalculateFatiguedColorFill(float multiplier) const;
};

}  // namespace Game::Character
