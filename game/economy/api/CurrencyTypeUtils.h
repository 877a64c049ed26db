#pragma once

#include <string>

#include "game/economy/api/EconomyEnums.h"

namespace Game::Economy {

// The texts that stand for a currency next to an amount (reward lines of world events and
// the like).
class CurrencyTypeUtils {
public:
    // "💎" for Diamond, "💖" for PetFood; for Coin the text renderer's inline coin picture
    // "<sprite=0>" when useCoinAsset, else "💰"; empty for a value that names no member.
    static std::string GetSymbol(GameCurrencyType currencyType, bool useCoinAsset);
};

}  // namespace Game::Economy
