#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/api/EconomyEnums.h"

namespace Game::Multiplayer {

// Why the server could not spend or grant for a student; None on success.
enum class ServerEconomyRefusal {
    None = 0,
    // No running server session here, or the student is no connected player of it.
    NotConnected,
    // The balance is below the amount or the price.
    NotEnough,
    // The game services configure no such currency.
    UnknownCurrency,
    // The catalogue lacks the item.
    UnknownItem,
    // The student owns the item already.
    AlreadyOwned,
    // A debit of a negative amount.
    InvalidAmount,
    // The game services failed (no server sign-in, a locked database, ...); Message says why.
    Unavailable,
};

// The member's name ("NotEnough").
constexpr std::string_view ToString(ServerEconomyRefusal refusal) {
    switch (refusal) {
        case ServerEconomyRefusal::None:
            return "None";
        case ServerEconomyRefusal::NotConnected:
            return "NotConnected";
        case ServerEconomyRefusal::NotEnough:
            return "NotEnough";
        case ServerEconomyRefusal::UnknownCurrency:
            return "UnknownCurrency";
        case ServerEconomyRefusal::UnknownItem:
            return "UnknownItem";
        case ServerEconomyRefusal::AlreadyOwned:
            return "AlreadyOwned";
        case ServerEconomyRefusal::InvalidAmount:
            return "InvalidAmount";
        case ServerEconomyRefusal::Unavailable:
            return "Unavailable";
    }
    return "None";
}

// The answer of one of IServerStudentEconomy's operations. A refusal changed nothing.
struct ServerEconomyResult {
    ServerEconomyRefusal Refusal = ServerEconomyRefusal::None;
    // For a refusal: why, in the services' words or ours.
    std::string Message;
    // An inventory read: the owned item ids, oldest first; a purchase: the item bought.
    std::vector<std::string> Items;
    // A debit or a purchase: the currency paid from and its balance after paying; none
    // when nothing was paid (a debit of 0) or the currency is not one of the game's.
    std::optional<Game::Economy::GameCurrencyType> Currency;
    std::int64_t Balance = 0;

    bool Success() const { return Refusal == ServerEconomyRefusal::None; }

    static ServerEconomyResult Refused(ServerEconomyRefusal refusal, std::string message) {
        ServerEconomyResult result;
        result.Refusal = refusal;
        result.Message = std::move(message);
        return result;
    }
};

}  // namespace Game::Multiplayer
