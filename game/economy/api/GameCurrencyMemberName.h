#pragma once

#include <string>

#include "game/economy/api/EconomyEnums.h"

namespace Game::Economy {

// The member's name as messages and logs spell it ("Coin", "PetFood", "Diamond"); the
// number for a value that names no member.
std::string GetMemberName(GameCurrencyType currency);

}  // namespace Game::Economy
