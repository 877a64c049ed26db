#pragma once

namespace Runtime::Events {

// The game's currencies. The economy and the shops give them their display names; the
// shared reward messages carry them, so the enumeration lives with those messages.
enum class GameCurrencyType { Coin = 0, PetFood = 1, Diamond = 2 };

}  // namespace Runtime::Events
