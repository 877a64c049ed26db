#pragma once

#include <string>
#include <utility>

#include "game/gameservices/api/Economy/CurrencyUtils.h"

namespace Game::GameServices {

// One currency as a hosted economy describes it; CurrencyType follows from Id (an id that
// names no currency raises, as CurrencyStringIdToEnum does).
class EconomyCurrencyDefinition {
public:
    EconomyCurrencyDefinition(std::string id, std::string name, std::string type)
        : Id(std::move(id)),
          Name(std::move(name)),
          Type(std::move(type)),
          _currencyType(CurrencyUtils::CurrencyStringIdToEnum(Id)) {}

    std::string Id;
    std::string Name;
    std::string Type;
    Game::Economy::GameCurrencyType CurrencyType() const { return _currencyType; }

private:
    Game::Economy::GameCurrencyType _currencyType;
};

}  // namespace Game::GameServices
