#pragma once

#include "game/economy/api/EconomyEnums.h"

namespace Game::Economy {

// An addend to the multiplier of a currency's rewards (the running world events give
// one). Its value comes from remote data, so readers check that it is finite.
class ICurrencyMultiplierProvider {
public:
    virtual ~ICurrencyMultiplierProvider() = default;
    virtual float GetMultiplier(GameCurrencyType currencyType) = 0;
};

}  // namespace Game::Economy
