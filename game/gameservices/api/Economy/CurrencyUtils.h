#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/economy/api/EconomyEnums.h"

namespace Game::GameServices {

// The text ids of the currencies as the hosted economy names them.
class CurrencyUtils {
public:
    // Lower-cased: "coins" or "coin" -> Coin, "petfood" or "pet_food" -> PetFood,
    // "diamond" -> Diamond. Any other id raises std::logic_error "Currency type " + the id
    // as given + " is not implemented.".
    static Game::Economy::GameCurrencyType CurrencyStringIdToEnum(std::string_view id);
    // The same without raising.
    static std::optional<Game::Economy::GameCurrencyType> TryCurrencyStringIdToEnum(std::string_view id);
    // The member's name: "Coin", "PetFood", "Diamond".
    static std::string MemberName(Game::Economy::GameCurrencyType currency);
};

}  // namespace Game::GameServices
