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

// What a reward gives.
enum class GameItemKind { Currency = 0, Item = 1 };

// Why an in-game purchase failed.
enum class PurchaseItemError { None = 0, InvalidItem = 1, NotEnoughCurrency = 2, InvalidPurchaseCurrency = 3 };

}  // namespace Game::Economy
