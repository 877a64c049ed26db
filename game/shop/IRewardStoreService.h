#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/economy/api/EconomyEnums.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/PurchaseLumenspireStoreItems.h"

namespace Game::Shop {

// The answer of a Robux redemption: the message is what the student is shown on failure.
struct RobuxPurchaseResult {
    bool Success = false;
    std::optional<std::string> Error;
};

// Buys on the learning platform's store for the current student and converts between game
// currencies and Robux. Every purchase attempt is announced as one StudentTransactionEventArgs.
class IRewardStoreService {
public:
    virtual ~IRewardStoreService() = default;

    // Once the order has gone out its answer is awaited and announced whatever the token
    // says: the platform may have charged it. Cancelled before that, nothing is sent.
    virtual Platform::Async::Task<
        Game::PlatformData::DatabaseResponse<Game::PlatformData::PurchaseLumenspireStoreItemsQueryData>>
    PurchaseLumenspireStoreItemsAsync(std::vector<Game::PlatformData::CartItem> cartItems,
                                      Game::PlatformData::PlatformCurrency currency,
                                      std::shared_ptr<const Game::PlatformData::StoreItemMetadata> metadata,
                                      Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<RobuxPurchaseResult> PurchaseRobuxAsync(
        std::int32_t amount, Game::Economy::GameCurrencyType currency, std::string robloxUsername,
        Platform::Async::CancellationToken cancellationToken) = 0;
    // How many Robux a sum of the currency buys, in whole bundles. Throws std::out_of_range
    // when the currency has no bundle price.
    virtual std::int32_t GetRobuxAmount(std::int32_t price, Game::Economy::GameCurrencyType currency) const = 0;
    // The Roblox pass price that yields that many Robux.
    virtual std::int32_t GetRobuxPassPrice(std::int32_t robuxAmount) const = 0;
};

}  // namespace Game::Shop
