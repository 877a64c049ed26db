/*
 * Wires the gift shop's buttons and popup to a purchase that runs as a coroutine. A prize click
 * starts PurchasePrizeAsync, which hands the work to the static RunPurchase: balance check,
 * confirmation dialog, order, then a notification of the outcome. Each order gets its own
 * cancellation source in _purchaseRequestsCts, and OnLeftGameReady cancels and empties that list
 * when the game state is no longer GameReady. OnConstruct resolves the services, so it must have
 * run before a purchase starts.
 */
#include "game/shop/ShopUIManager.h"

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/utils/CompositeFormat.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"

namespace Game::Shop {

using Game::Economy::GameCurrencyType;
using Game::UI::NotificationFlags;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

void ShopUIManager::OnConstruct() {
    _notifications = Resolver().Resolve<Game::UI::INotificationService>();
    _rewardStore = Resolver().Resolve<IRewardStoreService>();
    _economy = Resolver().Resolve<Game::Economy::IGameEconomyServiceCollection>();
    _localization = Resolver().Resolve<Game::UI::LocalizationDatabase>();
    if (giftShopPopup) {
        // The click handler cannot wait, so the task is let go with Forget. Nobody is left to
        // receive an exception from it, which is why RunPurchase catches its own.
        giftShopPopup->SetOnPrizeBuyClicked(
            [this](Game::PlatformData::StoreItem item) { PurchasePrizeAsync(std::move(item)).Forget(); });
    }
    for (Platform::Ui::Button* button : openShopButtons) {
        if (button) button->GetOnClick().AddListener([this] { OpenShop(); });
    }
}

std::vector<Platform::Bus::Subscription> ShopUIManager::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(SubscribeAsync<Game::Startup::GameLoadStateChangeEventArgs>(
        *Resolver().Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>(),
        [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
            // Any state but GameReady counts as leaving, so this can run several times in a row; a
            // repeat finds the list empty and only hides the popup again. Null arguments are
            // ignored.
            if (args && args->GameState() != Game::Startup::GameState::GameReady) OnLeftGameReady();
            return Platform::Async::CompletedTask();
        }));
    return subscriptions;
}

void ShopUIManager::OpenShop() {
    if (giftShopPopup && giftShopPopup->Popup) giftShopPopup->Popup->Toggle(true);
}

void ShopUIManager::OnLeftGameReady() {
    // Clearing the list does not destroy a source still in use, as RunPurchase holds its own
    // shared pointer to it until it ends.
    for (const auto& source : _purchaseRequestsCts) source->Cancel();
    _purchaseRequestsCts.clear();
    if (giftShopPopup && giftShopPopup->Popup) {
        giftShopPopup->Popup->Toggle(false, Game::UI::UIElementVisibilityFlags::ForceChangeDontAnimate);
    }
}

Task<void> ShopUIManager::PurchasePrizeAsync(Game::PlatformData::StoreItem item) {
    // The destroy token is read before any wait and travels by value, so RunPurchase need not ask
    // self for it later.
    Task<void> purchasing = RunPurchase(this, std::move(item), GetDestroyCancellationToken());
    co_await purchasing;
}

Task<void> ShopUIManager::RunPurchase(ShopUIManager* self, Game::PlatformData::StoreItem item, CancellationToken life) {
    // Held here, so that an order answered after this component went still shows its outcome.
    const auto notifications = self->_notifications;
    const auto localization = self->_localization;
    const std::string name = item.Name.value_or("");
    try {
        std::int64_t balance = 0;
        if (!self->_economy->TryGetCachedBalance(GameCurrencyType::Diamond, balance)) {
            notifications->Error(localization->CurrencyNotFoundMessage.GetValue(), NotificationFlags::All,
                                 std::nullopt);
            co_return;
        }
        // The product is taken in 64 bits. A balance equal to the cost passes: with a balance of
        // 50, a price of 50 and an amount of 1, 50 < 50 is false and the purchase goes on.
        if (balance < static_cast<std::int64_t>(item.Price) * self->_purchaseAmount) {
            notifications->Error(
                Base::Utils::CompositeFormat::Format(localization->NotEnoughBalanceToBuyItemMessage.GetValue(),
                                                     std::string(GetDisplayName(GameCurrencyType::Diamond))),
                NotificationFlags::All, std::nullopt);
            co_return;
        }
        if (!self->shopConfirmBuyPopup) co_return;
        Task<Game::UI::UIDialogResult> confirming = self->shopConfirmBuyPopup->ShowForItemAsync(item);
        const Game::UI::UIDialogResult answer = co_await confirming;
        // The dialog can outlast the component. The token is tested before self is touched again;
        // without it the lines below could reach into a destroyed object.
        if (answer != Game::UI::UIDialogResult::Yes || life.IsCancellationRequested()) co_return;

        auto source = std::make_shared<Platform::Async::CancellationTokenSource>();
        self->_purchaseRequestsCts.push_back(source);
        std::vector<Game::PlatformData::CartItem> cart{{item.Id.value_or(""), self->_purchaseAmount}};
        auto buying = self->_rewardStore->PurchaseLumenspireStoreItemsAsync(
            std::move(cart), Game::PlatformData::PlatformCurrency::Point, nullptr, source->Token());
        const auto response = co_await buying;
        if (response.Success()) {
            notifications->Success(localization->OrderPlacedSuccessfullyMessage.GetValue(), NotificationFlags::All,
                                   std::nullopt);
        } else if (!response.Cancelled()) {
            notifications->Error("Failed to purchase: " + name + ", error: " + response.Error().value_or(""),
                                 NotificationFlags::All, std::nullopt);
        }
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (...) {
        // Other exceptions reach the log only; the player gets no notification for them.
        Platform::Log::Debug::LogException(std::current_exception());
    }
}

}  // namespace Game::Shop
