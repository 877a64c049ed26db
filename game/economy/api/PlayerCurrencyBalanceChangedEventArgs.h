#pragma once

#include <cstdint>

#include "game/economy/api/EconomyEnums.h"

namespace Game::Economy {

// A balance was stored in an economy service's cache (also when it did not change).
class PlayerCurrencyBalanceChangedEventArgs {
public:
    PlayerCurrencyBalanceChangedEventArgs(GameCurrencyType currencyType, std::int64_t newBalance)
        : _currencyType(currencyType), _newBalance(newBalance) {}

    GameCurrencyType CurrencyType() const { return _currencyType; }
    std::int64_t NewBalance() const { return _newBalance; }

private:
    GameCurrencyType _currencyType;
    std::int64_t _newBalance;
};

}  // namespace Game::Economy
