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
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/platformdata/api/StudentTransactionEventArgs.h"
#include "game/startup/api/Config/GameConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/shop/IRewardStoreService.h"
#include "game/shop/RewardStoreConfig.h"

namespace Runtime::Shops {

// The one client of the platform's store: orders carts, redeems Robux paid in a game
// currency, and converts between the two. It keeps no balances; Diamonds are charged by the
// platform, Coins are taken from the game economy before a Robux order and given back when
// the platform refuses it.
class RewardStoreService final : public IRewardStoreService {
public:
    explicit RewardStoreService(Platform::Di::IObjectResolver& resolver);
    ~RewardStoreService() override;
    RewardStoreService(const RewardStoreService&) = delete;
    RewardStoreService& operator=(const RewardStoreService&) = delete;

    Platform::Async::Task<Runtime::Backend::DatabaseResponse<Runtime::Store::PurchaseLumenspireStoreItemsQueryData>>
    PurchaseLumenspireStoreItemsAsync(std::vector<Runtime::Store::CartItem> cartItems,
                                      Runtime::Records::PlatformCurrency currency,
                                      std::shared_ptr<const Runtime::Store::StoreItemMetadata> metadata,
                                      Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<RobuxPurchaseResult> PurchaseRobuxAsync(
        std::int32_t amount, Runtime::Economy::GameCurrencyType currency, std::string robloxUsername,
        Platform::Async::CancellationToken cancellationToken) override;
    std::int32_t GetRobuxAmount(std::int32_t price, Runtime::Economy::GameCurrencyType currency) const override;
    std::int32_t GetRobuxPassPrice(std::int32_t robuxAmount) const override;

    // The Robux item found at the last GameReady, if any (its bundle size is above 0).
    std::shared_ptr<const Runtime::Store::StoreItem> RobuxStoreItem() const { return _found->Item; }
    void Dispose();

    struct RobuxItemLookup {
        std::shared_ptr<const Runtime::Store::StoreItem> Item;
        std::optional<std::string> Error;
    };

private:
    // What the background lookup writes; shared so that a lookup outliving the service
    // writes into it and not into freed memory.
    struct FoundItem {
        std::shared_ptr<const Runtime::Store::StoreItem> Item;
    };

    std::int32_t BundleSize() const;
    const StoreItemPrice* FindPrice(Runtime::Economy::GameCurrencyType currency) const;
    std::string Text(const Runtime::Localization::LocalizedText& text) const { return text.GetValue(); }

    Platform::Async::Task<void> OnGameLoadStateChange(
        std::shared_ptr<const Runtime::GameLoad::GameLoadStateChangeEventArgs> args);
    // Sends the order once and announces its answer; the token only guards the wait before.
    Platform::Async::Task<Runtime::Backend::DatabaseResponse<Runtime::Store::PurchaseLumenspireStoreItemsQueryData>>
    SendPurchaseAsync(std::string studentId, std::vector<Runtime::Store::CartItem> cartItems,
                      Runtime::Records::PlatformCurrency currency,
                      std::shared_ptr<const Runtime::Store::StoreItemMetadata> metadata);
    Platform::Async::Task<void> PublishTransactionEventAsync(
        Runtime::Backend::DatabaseResponse<Runtime::Store::PurchaseLumenspireStoreItemsQueryData> response,
        std::optional<std::string> studentId);

    static Platform::Async::Task<RobuxItemLookup> GetRobuxItem(
        std::shared_ptr<Runtime::Backend::IDatabaseService> database, std::string learningAppName, std::string itemName,
        std::string invalidItemText, std::string notFoundText, Platform::Async::CancellationToken cancellationToken);
    static Platform::Async::Task<void> LookUpRobuxItemInBackground(
        std::shared_ptr<Runtime::Backend::IDatabaseService> database, std::string learningAppName, std::string itemName,
        std::string invalidItemText, std::string notFoundText, double timeoutSeconds, std::shared_ptr<FoundItem> found,
        std::shared_ptr<Platform::Async::CancellationTokenSource> lookup);

    std::shared_ptr<Runtime::Backend::IDatabaseService> _database;
    std::shared_ptr<Runtime::GameLoad::IStateContainer> _stateContainer;
    std::shared_ptr<Runtime::Economy::IGameEconomyServiceCollection> _economy;
    std::shared_ptr<Runtime::Localization::LocalizationDatabase> _localization;
    std::shared_ptr<RewardStoreConfig> _config;
    std::shared_ptr<Runtime::Config::GameConfig> _gameConfig;
    std::shared_ptr<Platform::Bus::IAsyncPublisher<Runtime::Store::StudentTransactionEventArgs>> _transactions;
    Platform::Bus::Subscription _gameStateSubscription;
    std::shared_ptr<FoundItem> _found = std::make_shared<FoundItem>();
    std::shared_ptr<Platform::Async::CancellationTokenSource> _lookup;
};

}  // namespace Runtime::Shops
