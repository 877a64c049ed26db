#include "game/economy/OfflineInGameItemPurchaseService.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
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
      _profiles(resolver.Resolve<Game::Profile::IUserProfileManager>()),
      _config(resolver.TryResolve<InGamePurchaseConfig>()) {
    if (!_config) _config = std::make_shared<InGamePurchaseConfig>();
    _subscriptions.Add(resolver.Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>()->Subscribe(
        [this](std::shared_ptr<const GameLoadStateChangeEventArgs> args, CancellationToken) {
            return OnGameLoadStateChanged(std::move(args));
        }));
}

OfflineInGameItemPurchaseService::~OfflineInGameItemPurchaseService() { Dispose(); }

void OfflineInGameItemPurchaseService::Dispose() {
    _subscriptions.Dispose();
    if (_session) _session->Cancel();
    _lifetime.Cancel();
}

ItemPurchaseStatus OfflineInGameItemPurchaseService::GetItemPurchasingStatus(const BaseInGameShopItem* item) const {
    if (!item) return ItemPurchaseStatus::None;
    if (_inventory->HasItem(item)) return ItemPurchaseStatus::Purchased;
    const auto found = _statuses.find(item);
    return found == _statuses.end() ? ItemPurchaseStatus::None : found->second;
}

PurchaseItemError OfflineInGameItemPurchaseService::CanPurchaseItem(const BaseInGameShopItem* item,
                                                                    std::optional<std::int32_t> customPrice) const {
    if (!item) return PurchaseItemError::InvalidItem;
    const std::int32_t price = customPrice.value_or(item->Price);
    // A negative price would pay the buyer: content or a caller's mistake, never a sale.
    if (price < 0) return PurchaseItemError::InvalidItem;
    std::int64_t balance = 0;
    if (!_economy->TryGetCachedBalance(item->RequiredCurrencyType, balance))
        return PurchaseItemError::InvalidPurchaseCurrency;
    if (balance < price) return PurchaseItemError::NotEnoughCurrency;
    return PurchaseItemError::None;
}

Task<APIResponse<>> OfflineInGameItemPurchaseService::TryPurchaseItemAsync(std::shared_ptr<BaseInGameShopItem> item,
                                                                           std::optional<std::int32_t> customPrice) {
    if (!item) co_return APIResponse<>::FromError(_texts->InvalidPurchaseItemErrorMsg.GetValue());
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
        if (!hadSession || !session.IsCancellationRequested()) {
            _statuses[key] = response.Success() ? ItemPurchaseStatus::Purchased : ItemPurchaseStatus::None;
        }
        co_return response;
    } catch (...) {
        failure = std::current_exception();
    }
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
    if (const auto addError = _inventory->GetCanAddItemError(item.get())) co_return APIResponse<>::FromError(*addError);
    if (studentId.empty()) co_return APIResponse<>::FromError("There is no student to buy for.");
    const GameCurrencyType currency = item->RequiredCurrencyType;
    Task<APIResponse<>> paying = _economy->ChangeCurrencyAsync(currency, -price);
    const APIResponse<> paid = co_await paying;
    if (!paid.Success()) co_return paid;
    if (const auto addError = _inventory->GetCanAddItemError(item.get())) {
        Task<void> refunding = RefundAsync(studentId, currency, price);
        co_await refunding;
        co_return APIResponse<>::FromError(*addError);
    }
    Task<APIResponse<>> granting = _inventory->TryAddItemAsync(item, studentId);
    const APIResponse<> added = co_await granting;
    if (!added.Success()) {
        Task<void> refunding = RefundAsync(studentId, currency, price);
        co_await refunding;
        co_return added;
    }
    _purchased->Publish(Game::Shop::InGameShopItemPurchasedEventArgs(item, item->ShopType()));
    co_return APIResponse<>::FromSuccess(Base::Results::UtcNow());
}

Task<void> OfflineInGameItemPurchaseService::RefundAsync(std::string studentId, GameCurrencyType currency,
                                                         std::int32_t price) {
    if (price == 0) co_return;
    if (IsCurrentStudent(studentId)) {
        Task<APIResponse<>> refunding = _economy->ChangeCurrencyAsync(currency, price);
        const APIResponse<> refunded = co_await refunding;
        if (refunded.Success()) co_return;
        Platform::Log::Debug::LogError(
            fmt::format("Failed to revert currency after failed purchase: {}", refunded.Error().value_or("")));
    } else {
        // The economy now holds another student's balances: this price goes back to its
        // own student when they play again.
        Platform::Log::Debug::LogError(fmt::format("A refund for {} waits until that student plays again", studentId));
        _unsavedRefunds[studentId].push_back({currency, price});
        co_return;
    }
    _pendingRefunds[studentId].push_back({currency, price});
    Task<bool> saving = SavePendingRefundsAsync(studentId);
    co_await saving;
    StartRetrying();
}

std::vector<Game::Profile::UserCurrencyData> OfflineInGameItemPurchaseService::PendingRefunds(
    const std::string& studentId) const {
    std::vector<Game::Profile::UserCurrencyData> pending;
    if (const auto found = _pendingRefunds.find(studentId); found != _pendingRefunds.end()) pending = found->second;
    if (const auto found = _unsavedRefunds.find(studentId); found != _unsavedRefunds.end()) {
        pending.insert(pending.end(), found->second.begin(), found->second.end());
    }
    return pending;
}

// Writes the student's pending refunds as they stand; false (logged) when the store
// refused, and the next change writes them again.
Task<bool> OfflineInGameItemPurchaseService::SavePendingRefundsAsync(std::string studentId) {
    if (!IsCurrentStudent(studentId)) co_return false;
    auto record = std::make_shared<Game::Profile::PendingRefundsSaveData>();
    record->Refunds = _pendingRefunds[studentId];
    Task<bool> saving = _profiles->TrySetDataAsync(record, true, CancellationToken::None());
    const bool saved = co_await saving;
    if (!saved) Platform::Log::Debug::LogError(fmt::format("The pending refunds of {} could not be saved", studentId));
    co_return saved;
}

void OfflineInGameItemPurchaseService::StartRetrying() {
    if (_retrying || !_session || !_studentId) return;
    _retrying = true;
    RetryPendingRefundsAsync(*_studentId, _session->Token()).Forget();
}

// Inputs: the playing student and the GameReady's token. State: that student's pending
// refunds. Output: each refund given back and removed (the record written after each);
// the rest tried again after RefundRetryIntervalSeconds, until none is left or the game
// leaves GameReady.
Task<void> OfflineInGameItemPurchaseService::RetryPendingRefundsAsync(std::string studentId, CancellationToken token) {
    try {
        while (!_pendingRefunds[studentId].empty()) {
            auto waiting =
                Platform::Async::Delay(_config->RefundRetryIntervalSeconds, Platform::Async::DelayType::DeltaTime,
                                       Platform::Async::PlayerLoopTiming::Update, token);
            co_await waiting;
            const auto pending = _pendingRefunds[studentId];
            std::vector<Game::Profile::UserCurrencyData> left;
            for (const auto& refund : pending) {
                Task<APIResponse<>> refunding = _economy->ChangeCurrencyAsync(refund.CurrencyType, refund.Amount);
                const APIResponse<> refunded = co_await refunding;
                token.ThrowIfCancellationRequested();
                if (!refunded.Success()) left.push_back(refund);
            }
            // Refunds added while this round ran come after those it tried.
            auto& now = _pendingRefunds[studentId];
            left.insert(left.end(), now.begin() + static_cast<std::ptrdiff_t>(std::min(pending.size(), now.size())),
                        now.end());
            const bool changed = left.size() != now.size();
            now = std::move(left);
            if (changed) {
                Task<bool> saving = SavePendingRefundsAsync(studentId);
                co_await saving;
            }
        }
    } catch (const Platform::Async::OperationCanceledException&) {}
    if (!token.IsCancellationRequested()) _retrying = false;
}

Task<void> OfflineInGameItemPurchaseService::OnGameLoadStateChanged(
    std::shared_ptr<const GameLoadStateChangeEventArgs> args) {
    if (_session) _session->Cancel();
    _session.reset();
    _retrying = false;
    // The record keeps what the working list held (the store writes it on its own).
    if (_studentId) _pendingRefunds.erase(*_studentId);
    if (args->GameState() != GameState::GameReady) {
        _studentId.reset();
        co_return;
    }
    _statuses.clear();
    const auto* ready = dynamic_cast<const Game::Startup::StudentBasedGameLoadStateChangeEventArgs*>(args.get());
    _studentId = ready ? ready->StudentId() : std::string();
    _session = std::make_unique<CancellationTokenSource>(
        CancellationTokenSource::CreateLinkedTokenSource({_lifetime.Token()}));
    ResumePendingRefundsAsync(*_studentId, _session->Token()).Forget();
}

// The student's saved pending refunds joined with those kept in memory for them (a refund
// that failed while another student played), then retried.
Task<void> OfflineInGameItemPurchaseService::ResumePendingRefundsAsync(std::string studentId, CancellationToken token) {
    Task<Game::Profile::UserProfileDataResult<Game::Profile::PendingRefundsSaveData>> reading =
        _profiles->TryGetDataAsync<Game::Profile::PendingRefundsSaveData>(token);
    const auto read = co_await reading;
    token.ThrowIfCancellationRequested();
    std::vector<Game::Profile::UserCurrencyData> inMemory;
    if (const auto found = _unsavedRefunds.find(studentId); found != _unsavedRefunds.end()) {
        inMemory = std::move(found->second);
        _unsavedRefunds.erase(found);
    }
    std::vector<Game::Profile::UserCurrencyData> pending;
    if (read.Found && read.Data) pending = read.Data->Refunds;
    pending.insert(pending.end(), inMemory.begin(), inMemory.end());
    _pendingRefunds[studentId] = std::move(pending);
    if (!inMemory.empty()) {
        Task<bool> saving = SavePendingRefundsAsync(studentId);
        co_await saving;
    }
    StartRetrying();
}

}  // namespace Game::Economy
