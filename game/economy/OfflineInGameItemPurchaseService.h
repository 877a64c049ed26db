#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/economy/InGamePurchaseConfig.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/economy/api/PendingRefundKeeper.h"
#include "game/profile/api/UserCurrencyData.h"
#include "game/shop/api/IInGameShopItemPurchaseService.h"
#include "game/shop/api/IPlayerInventory.h"
#include "game/shop/api/ShopEventArgs.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Economy {

// Buys shop items with in-game currency on this device: checks, pays, grants and
// announces. Each purchase belongs to the student of the GameReady it began in: it is
// granted only into that student's inventory. A price paid for an item that was then not
// granted (the grant failed or raised) is given back through the refund keeper, which
// keeps a refund that fails in that student's PendingRefundsSaveData and tries it again
// until it goes through.
class OfflineInGameItemPurchaseService final : public Game::Shop::IInGameShopItemPurchaseService,
                                               public Platform::Di::IDisposable {
public:
    // Resolves the purchase publisher, the economy collection, IPlayerInventory, the
    // localization database, IUserProfileManager, the sign-in collection and the
    // game-state subscriber; InGamePurchaseConfig when registered.
    explicit OfflineInGameItemPurchaseService(Platform::Di::IObjectResolver& resolver);
    ~OfflineInGameItemPurchaseService() override;

    Game::Shop::ItemPurchaseStatus GetItemPurchasingStatus(const Game::Shop::BaseInGameShopItem* item) const override;
    PurchaseItemError CanPurchaseItem(const Game::Shop::BaseInGameShopItem* item,
                                      std::optional<std::int32_t> customPrice) const override;
    Platform::Async::Task<Base::Results::APIResponse<>> TryPurchaseItemAsync(
        std::shared_ptr<Game::Shop::BaseInGameShopItem> item, std::optional<std::int32_t> customPrice) override;
    void Dispose() override;

    // The refunds not yet given back to the student, as they stand now.
    std::vector<Game::Profile::UserCurrencyData> PendingRefunds(const std::string& studentId) const;

private:
    Platform::Async::Task<Base::Results::APIResponse<>> PurchaseStepsAsync(
        std::shared_ptr<Game::Shop::BaseInGameShopItem> item, std::int32_t price, std::string studentId);
    Platform::Async::Task<Base::Results::APIResponse<>> GrantAsync(std::shared_ptr<Game::Shop::BaseInGameShopItem> item,
                                                                   std::string studentId);
    Platform::Async::Task<void> RefundAsync(std::string studentId, GameCurrencyType currency, std::int32_t price);
    Platform::Async::Task<void> OnGameLoadStateChanged(
        std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args);

    std::shared_ptr<Platform::Bus::IPublisher<Game::Shop::InGameShopItemPurchasedEventArgs>> _purchased;
    std::shared_ptr<IGameEconomyServiceCollection> _economy;
    std::shared_ptr<Game::Shop::IPlayerInventory> _inventory;
    std::shared_ptr<Game::UI::LocalizationDatabase> _texts;
    std::shared_ptr<InGamePurchaseConfig> _config;
    std::unique_ptr<PendingRefundKeeper> _refunds;
    Platform::Bus::SubscriptionBag _subscriptions;

    std::map<const Game::Shop::BaseInGameShopItem*, Game::Shop::ItemPurchaseStatus> _statuses;
    std::optional<std::string> _studentId;
    // Set during each GameReady; the statuses of a purchase that began before the last
    // GameReady are not written into the new load's map.
    std::unique_ptr<Platform::Async::CancellationTokenSource> _session;
};

}  // namespace Game::Economy
