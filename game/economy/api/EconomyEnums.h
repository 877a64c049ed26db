#pragma once

#include <string_view>

namespace Game::Economy {

// The in-game currencies; saved records hold them as their numbers.
enum class GameCurrencyType { Coin = 0, PetFood = 1, Diamond = 2 };

// The display name each member carries ("Coins", "Pet Food", "Diamonds"); empty for a
// value that names no member.
constexpr std::string_view GetDisplayName(GameCurrencyType currency) {
    switch (currency) {
        case GameCurrencyType::Coin:
            return "Coins";
        case GameCurrencyType::PetFood:
            return "Pet Food";
        case GameCurrencyType::Diamond:
            return "Diamonds";
    }
    return {};
}

}  // namespace Game::Economy
