#pragma once

#include "Platform/Json/EnumNames.h"

namespace Game::PlatformData {

// The platform's currency keys. The reward store sends the game's Coin as LumenspireCoin
// and its Diamond as Point.
enum class PlatformCurrency { Point = 0, LumenspireCoin = 1 };

KORVO_JSON_ENUM(PlatformCurrency, {PlatformCurrency::Point, "points"}, {PlatformCurrency::LumenspireCoin, "bm_coins"})

}  // namespace Game::PlatformData
