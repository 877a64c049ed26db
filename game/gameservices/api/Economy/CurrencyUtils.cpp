/*
 * Turns currency ids into enum values through one case-insensitive lookup, which the raising
 * variant wraps.
 */
#include "game/gameservices/api/Economy/CurrencyUtils.h"

#include "game/economy/api/GameCurrencyMemberName.h"

#include <cctype>
#include <stdexcept>

namespace Game::GameServices {

using Game::Economy::GameCurrencyType;

std::optional<GameCurrencyType> CurrencyUtils::TryCurrencyStringIdToEnum(std::string_view id) {
    std::string lower;
    // std::tolower is undefined for negative char values other than EOF, hence the cast to
    // unsigned char; "Pet_Food" becomes "pet_food".
    for (const char c : id) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "coins" || lower == "coin") return GameCurrencyType::Coin;
    if (lower == "petfood" || lower == "pet_food") return GameCurrencyType::PetFood;
    if (lower == "diamond") return GameCurrencyType::Diamond;
    return std::nullopt;
}

GameCurrencyType CurrencyUtils::CurrencyStringIdToEnum(std::string_view id) {
    // The lookup works on a lower-cased copy, so the message below can still quote the id as
    // given.
    if (const auto currency = TryCurrencyStringIdToEnum(id)) return *currency;
    throw std::logic_error("Currency type " + std::string(id) + " is not implemented.");
}

std::string CurrencyUtils::MemberName(GameCurrencyType currency) { return Game::Economy::GetMemberName(currency); }

}  // namespace Game::GameServices
