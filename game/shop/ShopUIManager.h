#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Ui/Button.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/shop/IRewardStoreService.h"
#include "game/shop/IShopConfirmBuyPopup.h"
#include "game/shop/ItemsStoreUI.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Shop {

// Opens the gift shop and buys the prize the student picked in it. Leaving GameReady hides
// the shop at once and cancels the purchases still waiting for their confirmation; an order
// already sent is answered and its outcome still shown.
class ShopUIManager : public Game::World::CompositeSubscriberComponent {
public:
    std::vector<Platform::Ui::Button*> openShopButtons;
    ItemsStoreUI* giftShopPopup = nullptr;
    IShopConfirmBuyPopup* shopConfirmBuyPopup = nullptr;

    void OpenShop();
    Platform::Async::Task<void> PurchasePrizeAsync(Game::PlatformData::StoreItem item);

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;

private:
    static Platform::Async::Task<void> RunPurchase(ShopUIManager* self, Game::PlatformData::StoreItem item,
                                                   Platform::Async::CancellationToken life);
    void OnLeftGameReady();

    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<IRewardStoreService> _rewardStore;
    std::shared_ptr<Game::Economy::IGameEconomyServiceCollection> _economy;
    std::shared_ptr<Game::UI::LocalizationDatabase> _localization;
    std::vector<std::shared_ptr<Platform::Async::CancellationTokenSource>> _purchaseRequestsCts;
    std::int32_t _purchaseAmount = 1;
};

}  // namespace Game::Shop
