#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/economy/api/PendingRefundKeeper.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/platformdata/api/StudentTransactionEventArgs.h"
#include "game/shop/IRewardStoreService.h"
#include "game/shop/RewardStoreConfig.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Shop {

// The one client of the platform's store: orders carts, redeems Robux paid in a game
// currency, and converts between the two. It keeps no balances; Diamonds are charged by the
// platform, Coins are taken from the game economy before a Robux order and given back when
// the platform refuses it: through the refund keeper, which keeps a refund that fails in the
// student's pending refunds (under RefundsSaveKey) and tries it again until it goes through.
class RewardStoreService final : public IRewardStoreService {
public:
    // The key of the student's PendingRefundsSaveData that holds the coin refunds of
    // refused Robux orders (apart from the shop's, so that each keeper tries only its own).
    static constexpr const char* RefundsSaveKey = "RobuxOrderRefundsSaveData";

    explicit RewardStoreService(Platform::Di::IObjectResolver& resolver);
    ~RewardStoreService() override;
    RewardStoreService(const RewardStoreService&) = delete;
    RewardStoreService& operator=(const RewardStoreService&) = delete;

    Platform::Async::Task<
        Game::PlatformData::DatabaseResponse<Game::PlatformData::PurchaseLumenspireStoreItemsQueryData>>
    PurchaseLumenspireStoreItemsAsync(std::vector<Game::PlatformData::CartItem> cartItems,
                                      Game::PlatformData::PlatformCurrency currency,
                                      std::shared_ptr<const Game::PlatformData::StoreItemMetadata> metadata,
                                      Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<RobuxPurchaseResult> PurchaseRobuxAsync(
        std::int32_t amount, Game::Economy::GameCurrencyType currency, std::string robloxUsername,
        Platform::Async::CancellationToken cancellationToken) override;
    std::int32_t GetRobuxAmount(std::int32_t price, Game::Economy::GameCurrencyType currency) const override;
    std::int32_t GetRobuxPassPrice(std::int32_t robuxAmount) const override;

    // The Robux item found at the last GameReady, if any (its bundle size is above 0).
    std::shared_ptr<const Game::PlatformData::StoreItem> RobuxStoreItem() const { return _found->Item; }
    // The coin refunds not yet given back to the student.
    std::vector<Game::Profile::UserCurrencyData> PendingRefunds(const std::string& studentId) const;
    void Dispose();

    struct RobuxItemLookup {
        std::shared_ptr<const Game::PlatformData::StoreItem> Item;
        std::optional<std::string> Error;
    };

private:
    // What the background lookup writes; shared so that a lookup outliving the service
    // writes into it and not into freed memory.
    struct FoundItem {
        std::shared_ptr<const Game::PlatformData::StoreItem> Item;
    };

    std::int32_t BundleSize() const;
    const StoreItemPrice* FindPrice(Game::Economy::GameCurrencyType currency) const;
    std::string Text(const Game::UI::LocalizedText& text) const { return text.GetValue(); }

    Platform::Async::Task<void> OnGameLoadStateChange(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args);
    // Sends the order once and announces its answer; the token only guards the wait before.
    Platform::Async::Task<
        Game::PlatformData::DatabaseResponse<Game::PlatformData::PurchaseLumenspireStoreItemsQueryData>>
    SendPurchaseAsync(std::string studentId, std::vector<Game::PlatformData::CartItem> cartItems,
                      Game::PlatformData::PlatformCurrency currency,
                      std::shared_ptr<const Game::PlatformData::StoreItemMetadata> metadata);
    Platform::Async::Task<void> PublishTransactionEventAsync(
        Game::PlatformData::DatabaseResponse<Game::PlatformData::PurchaseLumenspireStoreItemsQueryData> response,
        std::optional<std::string> studentId);

    static Platform::Async::Task<RobuxItemLookup> GetRobuxItem(
        std::shared_ptr<Game::PlatformData::IDatabaseService> database, std::string learningAppName,
        std::string itemName, std::string invalidItemText, std::string notFoundText,
        Platform::Async::CancellationToken cancellationToken);
    static Platform::Async::Task<void> LookUpRobuxItemInBackground(
        std::shared_ptr<Game::PlatformData::IDatabaseService> database, std::string learningAppName,
        std::string itemName, std::string invalidItemText, std::string notFoundText, double timeoutSeconds,
        std::shared_ptr<FoundItem> found, std::shared_ptr<Platform::Async::CancellationTokenSource> lookup);

    std::shared_ptr<Game::PlatformData::IDatabaseService> _database;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::Economy::IGameEconomyServiceCollection> _economy;
    std::shared_ptr<Game::UI::LocalizationDatabase> _localization;
    std::shared_ptr<RewardStoreConfig> _config;
    std::shared_ptr<Game::Startup::GameConfig> _gameConfig;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<Game::PlatformData::StudentTransactionEventArgs>> _transactions;
    Platform::Bus::Subscription _gameStateSubscription;
    std::unique_ptr<Game::Economy::PendingRefundKeeper> _refunds;
    std::shared_ptr<FoundItem> _found = std::make_shared<FoundItem>();
    std::shared_ptr<Platform::Async::CancellationTokenSource> _lookup;
};

}  // namespace Game::Shop
