#pragma once

#include <cstdint>

#include "Platform/Json/Members.h"
#include "game/economy/api/EconomyEnums.h"

namespace Game::Profile {

// A balance saved from before the currencies moved to the economy service; the currency
// is written as its number.
struct UserCurrencyData {
    Game::Economy::GameCurrencyType CurrencyType = Game::Economy::GameCurrencyType::Coin;
    std::int32_t Amount = 0;

    friend bool operator==(const UserCurrencyData&, const UserCurrencyData&) = default;
};

KORVO_JSON_MEMBERS(UserCurrencyData, Platform::Json::Member("CurrencyType", &UserCurrencyData::CurrencyType),
                   Platform::Json::Member("Amount", &UserCurrencyData::Amount))

}  // namespace Game::Profile
