/*
 * Sells shop items for in-game currency: it checks, takes the price, grants the item and gives the
 * price back if the grant fails. TryPurchaseItemAsync tracks the status and turns exceptions into
 * failed responses, while PurchaseStepsAsync runs the sequence through GrantAsync and RefundAsync.
 * Money owed is left to _refunds. OnGameLoadStateChanged opens a session at GameReady and closes
 * it at every state change; the session decides which student is buying and whether a finishing
 * purchase may still write to _statuses.
 */
#include "game/economy/OfflineInGameItemPurchaseService.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Log/Debug.h"
#include "base/results/UtcDateTime.h"
#include "game/profile/api/PendingRefundsSaveData.h"

namespace Game::Economy {

using Base::Results::APIResponse;
using Game::Shop::BaseInGameShopItem;
using Game::Shop::ItemPurchaseStatus;
using Game::Startup::GameLoadStateChangeEventArgs;
using Game::Startup::GameState;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

OfflineInGameItemPurchaseService::OfflineInGameItemPurchaseService(Platform::Di::IObjectResolver& resolver)
    : _purchased(resolver.Resolve<Platform::Bus::IPublisher<Game::Shop::InGameShopItemPurchasedEventArgs>>()),
      _economy(resolver.Resolve<IGameEconomyServiceCollection>()),
      _inventory(resolver.Resolve<Game::Shop::IPlayerInventory>()),
      _texts(resolver.Resolve<Game::UI::LocalizationDatabase>()),
      _config(resolver.TryResolve<InGamePurchaseConfig>()) {
    if (!_config) _config = std::make_shared<InGamePurchaseConfig>();
    // The settings are filled in once from the configuration, so _config needs its default before
    // this point.
    PendingRefundSettings refunds;
    refunds.SaveKey = Game::Profile::PendingRefundsSaveData::Key;
    refunds.RetryIntervalSeconds = _config->RefundRetryIntervalSeconds;
    refunds.SignOutWaitSeconds = _config->SignOutWaitSeconds;
    _refunds = std::make_unique<PendingRefundKeeper>(_economy, resolver.Resolve<Game::Profile::IUserProfileManager>(),
                                                     resolver.Resolve<Game::Auth::IAuthenticationServiceCollection>(),
                                                     std::move(refunds));
    // Subscribed last, because the handler uses _refunds.
    _subscriptions.Add(resolver.Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>()->Subscribe(
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> args, CancellationToken) {
            return OnGameLoadStateChanged(std::move(args));
        }));
}

OfflineInGameItemPurchaseService::~OfflineInGameItemPurchaseService() { Dispose(); }

// Unsubscribing first keeps a state change from opening a new session during disposal. Cancelling
// the session does not stop a purchase under way; it only keeps that purchase from writing its
// status.
void OfflineInGameItemPurchaseService::Dispose() {
    _subscriptions.Dispose();
    if (_session) _session->Cancel();
    _refunds->Dispose();
}

ItemPurchaseStatus OfflineInGameItemPurchaseService::GetItemPurchasingStatus(const BaseInGameShopItem* item) const {
    if (!item) return ItemPurchaseStatus::None;
    // The inventory is asked before the map, so an item owned since an earlier session shows as
    // purchased although _statuses has no entry for it.
    if (_inventory->HasItem(item)) return ItemPurchaseStatus::Purchased;
    const auto found = _statuses.find(item);
    return found == _statuses.end() ? ItemPurchaseStatus::None : found->second;
}

// Checks only the item, price and cached balance; whether the inventory accepts the item is asked
// separately in PurchaseStepsAsync. Nothing is reserved, so the answer holds only for the moment
// of the call.
PurchaseItemError OfflineInGameItemPurchaseService::CanPurchaseItem(const BaseInGameShopItem* item,
                                                                    std::optional<std::int32_t> customPrice) const {
    if (!item) return PurchaseItemError::InvalidItem;
    const std::int32_t price = customPrice.value_or(item->Price);
    // A negative price would pay the buyer: content or a caller's mistake, never a sale.
    if (price < 0) return PurchaseItemError::InvalidItem;
    std::int64_t balance = 0;
    if (!_economy->TryGetCachedBalance(item->RequiredCurrencyType, balance))
        return PurchaseItemError::InvalidPurchaseCurrency;
    // A balance equal to the price is enough: 100 coins buy an item for 100, and a free item
    // passes with a balance of 0.
    if (balance < price) return PurchaseItemError::NotEnoughCurrency;
    return PurchaseItemError::None;
}

Task<APIResponse<>> OfflineInGameItemPurchaseService::TryPurchaseItemAsync(std::shared_ptr<BaseInGameShopItem> item,
                                                                           std::optional<std::int32_t> customPrice) {
    if (!item) co_return APIResponse<>::FromError(_texts->InvalidPurchaseItemErrorMsg.GetValue());
    // Serves as the map key only; the shared pointer held by this coroutine keeps the item alive
    // meanwhile.
    const BaseInGameShopItem* key = item.get();
    // The statuses of a purchase that began before the last GameReady are not written
    // into the new load's map.
    const CancellationToken session = _session ? _session->Token() : CancellationToken::None();
    const bool hadSession = _session != nullptr;
    std::exception_ptr failure;
    try {
        _statuses[key] = ItemPurchaseStatus::Purchasing;
        Task<APIResponse<>> purchasing =
            PurchaseStepsAsync(item, customPrice.value_or(item->Price), _studentId.value_or(std::string()));
        APIResponse<> response = co_await purchasing;
        // Only the status depends on the session; the caller gets the real response either way.
        if (!hadSession || !session.IsCancellationRequested()) {
            _statuses[key] = response.Success() ? ItemPurchaseStatus::Purchased : ItemPurchaseStatus::None;
        }
        co_return response;
    } catch (...) {
        failure = std::current_exception();
    }
    // An exception must not leave the item at Purchasing, so the status goes back to None.
    if (!hadSession || !session.IsCancellationRequested()) _statuses[key] = ItemPurchaseStatus::None;
    Platform::Log::Debug::LogException(failure);
    co_return APIResponse<>::FromException(failure);
}

// Inputs: the item, its price and the student the purchase began for. Output: paid,
// granted into that student's inventory and announced; or a failure with nothing paid,
// or with the price given back (or kept as a pending refund).
Task<APIResponse<>> OfflineInGameItemPurchaseService::PurchaseStepsAsync(std::shared_ptr<BaseInGameShopItem> item,
                                                                         std::int32_t price, std::string studentId) {
    const PurchaseItemError error = CanPurchaseItem(item.get(), price);
    if (error != PurchaseItemError::None) {
        co_return APIResponse<>::FromError(_texts->GetPurchaseItemErrorMessage(error, item->RequiredCurrencyType));
    }
    // Asked before the payment, so that an item the inventory would refuse does not cost a payment
    // and a refund.
    if (const auto addError = _inventory->GetCanAddItemError(item.get())) co_return APIResponse<>::FromError(*addError);
    if (studentId.empty()) co_return APIResponse<>::FromError("There is no student to buy for.");
    const GameCurrencyType currency = item->RequiredCurrencyType;
    // From the payment on, the price is in flight until the item is granted or the price
    // is given back (or kept): a sign-out waits for it.
    const PendingRefundKeeper::MoneyHold inFlight = _refunds->HoldMoney();
    // CanPurchaseItem has refused negative prices, so negating the price cannot overflow.
    Task<APIResponse<>> paying = _economy->ChangeCurrencyAsync(currency, -price);
    const APIResponse<> paid = co_await paying;
    // The payment itself failed, so there is no price to give back.
    if (!paid.Success()) co_return paid;
    Task<APIResponse<>> granting = GrantAsync(item, studentId);
    const APIResponse<> added = co_await granting;
    if (!added.Success()) {
        // The refund is awaited while inFlight is still held, so the hold covers the money until
        // it is returned or kept as pending. The caller then gets the reason the grant failed, not
        // the outcome of the refund.
        Task<void> refunding = RefundAsync(studentId, currency, price);
        co_await refunding;
        co_return added;
    }
    // Published only after payment and grant have both succeeded, so subscribers do not hear of a
    // purchase that was refunded.
    _purchased->Publish(Game::Shop::InGameShopItemPurchasedEventArgs(item, item->ShopType()));
    co_return APIResponse<>::FromSuccess(Base::Results::UtcNow());
}

// The check again (the inventory may have changed during the payment), then the grant.
// A grant that raises is a failed one, with the error as its reason; but an item the
// student's inventory holds after all was granted before the error, and its price stays
// paid.
Task<APIResponse<>> OfflineInGameItemPurchaseService::GrantAsync(std::shared_ptr<BaseInGameShopItem> item,
                                                                 std::string studentId) {
    if (const auto addError = _inventory->GetCanAddItemError(item.get())) co_return APIResponse<>::FromError(*addError);
    std::exception_ptr failure;
    try {
        Task<APIResponse<>> granting = _inventory->TryAddItemAsync(item, studentId);
        APIResponse<> added = co_await granting;
        co_return added;
    } catch (...) {
        failure = std::current_exception();
    }
    Platform::Log::Debug::LogException(failure);
    // Both tests are needed. By now the inventory may be loaded for another student, and that
    // student owning the item says nothing about this purchase. If the right student does hold it,
    // a refund would give the item away free.
    if (_inventory->LoadedStudentId() == studentId && _inventory->HasItem(item.get())) {
        co_return APIResponse<>::FromSuccess(Base::Results::UtcNow());
    }
    co_return APIResponse<>::FromException(failure);
}

// A refund that fails is logged and not returned, since the purchase already has its own error to
// report.
Task<void> OfflineInGameItemPurchaseService::RefundAsync(std::string studentId, GameCurrencyType currency,
                                                         std::int32_t price) {
    Task<APIResponse<>> refunding = _refunds->RefundAsync(std::move(studentId), currency, price);
    const APIResponse<> refunded = co_await refunding;
    if (!refunded.Success()) {
        Platform::Log::Debug::LogError(
            fmt::format("Failed to revert currency after failed purchase: {}", refunded.Error().value_or("")));
    }
}

std::vector<Game::Profile::UserCurrencyData> OfflineInGameItemPurchaseService::PendingRefunds(
    const std::string& studentId) const {
    return _refunds->PendingRefunds(studentId);
}

Task<void> OfflineInGameItemPurchaseService::OnGameLoadStateChanged(
    std::shared_ptr<const GameLoadStateChangeEventArgs> args) {
    // Cancelled before being dropped, because purchases under way hold copies of its token and
    // learn from them that the session has ended. A second GameReady in a row also closes the
    // first session.
    if (_session) _session->Cancel();
    _session.reset();
    if (args->GameState() != GameState::GameReady) {
        // Purchases started from here until the next GameReady find no student and are refused.
        // The statuses stay readable until that GameReady clears them.
        _studentId.reset();
        _refunds->EndSession();
        co_return;
    }
    _statuses.clear();
    const auto* ready = dynamic_cast<const Game::Startup::StudentBasedGameLoadStateChangeEventArgs*>(args.get());
    // A GameReady event of another type names no student; the id is then empty, and
    // PurchaseStepsAsync refuses to buy.
    _studentId = ready ? ready->StudentId() : std::string();
    _session = std::make_unique<CancellationTokenSource>();
    _refunds->BeginSession(*_studentId);
}

}  // namespace Game::Economy
