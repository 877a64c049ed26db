#pragma once

#include <cstdint>

#include "Platform/Json/Members.h"
#include "game/economy/api/EconomyEnums.h"

namespace Game::Shop {

// The price of one Robux bundle in one game currency; the currency travels as its number.
struct StoreItemPrice {
    std::int32_t Amount = 0;
    Game::Economy::GameCurrencyType Currency = Game::Economy::GameCurrencyType::Coin;
};

KORVO_JSON_MEMBERS(StoreItemPrice, Platform::Json::Member("Amount", &StoreItemPrice::Amount),
                   Platform::Json::Member("Currency", &StoreItemPrice::Currency))

}  // namespace Game::Shop
