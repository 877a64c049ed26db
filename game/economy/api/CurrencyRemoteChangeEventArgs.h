/*
 * Carries the currency, amount and source of one balance change; the values are set at
 * construction and have no setters. BaseGameEconomyService publishes it from
 * NotifyCurrencyRemoteChange.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "game/economy/api/EconomyEnums.h"

namespace Game::Economy {

using Game::Economy::GameCurrencyType;

// A balance changed on the server side.
class CurrencyRemoteChangeEventArgs {
public:
    CurrencyRemoteChangeEventArgs(GameCurrencyType currencyType, std::int32_t amount, std::string changeSource)
        : _currencyType(currencyType), _amount(amount), _changeSource(std::move(changeSource)) {}

    GameCurrencyType CurrencyType() const { return _currencyType; }
    std::int32_t Amount() const { return _amount; }
    // The reference points into this event, so copy the text to keep it longer.
    const std::string& ChangeSource() const { return _changeSource; }

private:
    GameCurrencyType _currencyType;
    std::int32_t _amount;
    std::string _changeSource;
};

}  // namespace Game::Economy
