#pragma once

#include <cstdint>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/economy/api/EconomyEnums.h"
#include "game/multiplayer/api/Economy/ServerEconomyResult.h"

namespace Game::Multiplayer {

// What the server of a shared world spends and grants for a connected student, so that
// a client never charges itself (a modified client would feed and tame for free). The
// student is named by the learning platform's id and must be a connected player of this
// peer's running server or host session (NotConnected otherwise, nothing called). Each
// operation answers a result and throws only OperationCanceledException; a refusal leaves
// balances and items as they were. Main thread.
class IServerStudentEconomy {
public:
    virtual ~IServerStudentEconomy() = default;

    // The student's owned item ids (Items).
    virtual Platform::Async::Task<ServerEconomyResult> GetInventoryAsync(
        std::string studentId, Platform::Async::CancellationToken cancellationToken) = 0;
    // Takes amount of the currency from the student: the new balance, or NotEnough. An
    // amount of 0 succeeds at once and calls nothing; a negative one is InvalidAmount.
    virtual Platform::Async::Task<ServerEconomyResult> DebitAsync(
        std::string studentId, Game::Economy::GameCurrencyType currency, std::int32_t amount,
        Platform::Async::CancellationToken cancellationToken) = 0;
    // Buys the item for the student at the game services' catalogue price, paid and
    // added together: the balance paid from, or NotEnough, UnknownItem, AlreadyOwned.
    virtual Platform::Async::Task<ServerEconomyResult> PurchaseItemAsync(
        std::string studentId, std::string itemId, Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Multiplayer
