/*
 * Works out how strong the low-energy tint is and blends the card's colours by such a weight.
 */
#include "game/character/api/StaminaNotificationConfig.h"

#include "Platform/Engine/Mathf.h"

namespace Game::Character {

using Platform::Engine::Color;
using Platform::Engine::Mathf;

// With the defaults, 0.5 gives 0.6 + 0.5 * 0.4 = 0.8, and loops of -1 (endless) halves that to
// 0.4.
float StaminaNotificationConfig::CalculateColorMultiplier(float invNormalized, int loops) const {
    const float value = MinBackgroundColorValue + Mathf::Clamp01(invNormalized) * (1.0f - MinBackgroundColorValue);
    return value * (loops == -1 ? LoopMultiplier : 1.0f);
}

// Weight 0 leaves the default background, 1 gives the full fatigued one.
Color StaminaNotificationConfig::CalculateFatiguedColorBackground(float multiplier) const {
    return Color::Lerp(DefaultColorBackground, FatiguedColorBackground, Mathf::Clamp01(multiplier));
}

Color StaminaNotificationConfig::CalculateFatiguedColorFill(float multiplier) const {
    return Color::Lerp(FatiguedColorFill, Color::White(), Mathf::Clamp01(multiplier));
}

}  // namespace Game::Character
