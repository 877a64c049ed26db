#pragma once

#include "game/economy/api/IEconomyServiceAPI.h"

namespace Game::Economy {

// One service that owns some of the currencies.
class IGameEconomyService : public IEconomyServiceAPI {
public:
    virtual bool IsCurrencySupported(GameCurrencyType currencyType) const = 0;
};

}  // namespace Game::Economy
