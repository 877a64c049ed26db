/*
 * Maps a currency to its display symbol; the coin flag affects Coin alone.
 */
#include "game/economy/api/CurrencyTypeUtils.h"

namespace Game::Economy {

std::string CurrencyTypeUtils::GetSymbol(GameCurrencyType currencyType, bool useCoinAsset) {
    switch (currencyType) {
        case GameCurrencyType::Diamond:
            return "💎";
        case GameCurrencyType::PetFood:
            return "💖";
        case GameCurrencyType::Coin:
            return useCoinAsset ? "<sprite=0>" : "💰";
    }
    // Reached only by a number cast to the enum without a matching member.
    return {};
}

}  // namespace Game::Economy
