/*
 * Maps a currency to its member name; GameRewardEntry both prints and parses with these spellings,
 * so changing one changes the input it accepts.
 */
#include "game/economy/api/GameCurrencyMemberName.h"

namespace Game::Economy {

std::string GetMemberName(GameCurrencyType currency) {
    switch (currency) {
        case GameCurrencyType::Coin:
            return "Coin";
        case GameCurrencyType::PetFood:
            return "PetFood";
        case GameCurrencyType::Diamond:
            return "Diamond";
    }
    return std::to_string(static_cast<int>(currency));
}

}  // namespace Game::Economy
