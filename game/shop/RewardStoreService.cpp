/*
 * Orders carts from the platform's store, sells Robux for game currencies and keeps track of the
 * Robux bundle size. Both purchase paths end in SendPurchaseAsync, which publishes the platform's
 * answer to the transaction listeners before handing it back. A Robux purchase checks what it can
 * locally, fetches the item afresh, checks the balance again, and only then deducts coins and
 * sends the order. Game load state changes open and close the refund keeper's session, and
 * GameReady starts a background lookup whose result in _found feeds BundleSize and, through it,
 * the price estimates.
 */
#include "game/shop/RewardStoreService.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Async/CancellableWait.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "base/ids/Guid.h"
#include "base/utils/CompositeFormat.h"
#include "base/utils/StringUtils.h"
#include "game/platformdata/api/GetStoreItems.h"
#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/PurchaseLumenspireStoreItems.h"
#include "game/shop/RobuxConversion.h"

namespace Game::Shop {

using Base::Utils::CompositeFormat;
using Game::Economy::GameCurrencyType;
using Game::PlatformData::CartItem;
using Game::PlatformData::DatabaseResponse;
using Game::PlatformData::PlatformCurrency;
using Game::PlatformData::PurchaseLumenspireStoreItemsQueryData;
using Game::PlatformData::StoreItem;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

namespace {

using PurchaseResponse = DatabaseResponse<PurchaseLumenspireStoreItemsQueryData>;

// PetFood has no counterpart on the platform, and neither has a value outside the enumerators,
// which reaches the last return. PurchaseRobuxAsync turns the empty result into an invalid
// currency failure.
std::optional<PlatformCurrency> GetPlatformCurrency(GameCurrencyType currency) {
    switch (currency) {
        case GameCurrencyType::Coin:
            return PlatformCurrency::LumenspireCoin;
        case GameCurrencyType::Diamond:
            return PlatformCurrency::Point;
        case GameCurrencyType::PetFood:
            return std::nullopt;
    }
    return std::nullopt;
}

RobuxPurchaseResult Failed(std::string message) { return {false, std::move(message)}; }

}  // namespace

RewardStoreService::RewardStoreService(Platform::Di::IObjectResolver& resolver)
    : _database(resolver.Resolve<Game::PlatformData::IDatabaseService>()),
      _stateContainer(resolver.Resolve<Game::Startup::IStateContainer>()),
      _economy(resolver.Resolve<Game::Economy::IGameEconomyServiceCollection>()),
      _localization(resolver.Resolve<Game::UI::LocalizationDatabase>()),
      _config(resolver.Resolve<RewardStoreConfig>()),
      _gameConfig(resolver.Resolve<Game::Startup::GameConfig>()),
      _transactions(
          resolver.Resolve<Platform::Bus::IAsyncPublisher<Game::PlatformData::StudentTransactionEventArgs>>()) {
    // The settings are copied out of the config here, once, so a later change to these config
    // fields does not alter what the keeper was given.
    Game::Economy::PendingRefundSettings refunds;
    refunds.SaveKey = RefundsSaveKey;
    refunds.RetryIntervalSeconds = _config->RefundRetryIntervalSeconds;
    refunds.SignOutWaitSeconds = _config->SignOutWaitSeconds;
    _refunds = std::make_unique<Game::Economy::PendingRefundKeeper>(
        _economy, resolver.Resolve<Game::Profile::IUserProfileManager>(),
        resolver.Resolve<Game::Auth::IAuthenticationServiceCollection>(), std::move(refunds));
    // Subscribed last, because OnGameLoadStateChange uses _refunds at once. The handler captures
    // this, so the subscription must end before the service does; Dispose sees to that.
    _gameStateSubscription =
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args, CancellationToken) {
                return OnGameLoadStateChange(std::move(args));
            });
}

RewardStoreService::~RewardStoreService() { Dispose(); }

// The subscription goes first, so that no further state change begins a session or a lookup while
// the rest is taken down. The destructor calls this again after an explicit call, so _lookup is
// cleared once cancelled; _refunds stays allocated.
void RewardStoreService::Dispose() {
    _gameStateSubscription.Dispose();
    _refunds->Dispose();
    if (_lookup) {
        _lookup->Cancel();
        _lookup.reset();
    }
}

std::vector<Game::Profile::UserCurrencyData> RewardStoreService::PendingRefunds(const std::string& studentId) const {
    return _refunds->PendingRefunds(studentId);
}

// _found itself is never null, only its Item may be. Once an item has been found its size replaces
// the configured default, which can shift every estimate made from then on.
std::int32_t RewardStoreService::BundleSize() const {
    return _found->Item ? _found->Item->BundleSize : _config->DefaultRobuxBundleSize;
}

// The first entry for a currency wins if the list holds duplicates. The pointer leads into the
// config's own vector, and PurchaseRobuxAsync still reads it after its waits, so the list must not
// be changed while a purchase runs.
const StoreItemPrice* RewardStoreService::FindPrice(GameCurrencyType currency) const {
    for (const StoreItemPrice& price : _config->RobuxBundlePrices) {
        if (price.Currency == currency) return &price;
    }
    return nullptr;
}

// Throws when the currency has no bundle price, where PurchaseRobuxAsync returns a failed result
// for the same gap. With a bundle price of 100 and a bundle size of 10, a price of 250 buys two
// whole bundles, so 20 Robux.
std::int32_t RewardStoreService::GetRobuxAmount(std::int32_t price, GameCurrencyType currency) const {
    const StoreItemPrice* entry = FindPrice(currency);
    if (!entry) throw std::out_of_range("No Robux bundle price for " + std::string(GetDisplayName(currency)));
    return RobuxConversion::RobuxForPrice(price, entry->Amount, BundleSize());
}

std::int32_t RewardStoreService::GetRobuxPassPrice(std::int32_t robuxAmount) const {
    return RobuxConversion::PassPrice(robuxAmount, _config->RobuxPassConversionRate);
}

Task<DatabaseResponse<PurchaseLumenspireStoreItemsQueryData>> RewardStoreService::PurchaseLumenspireStoreItemsAsync(
    std::vector<CartItem> cartItems, PlatformCurrency currency,
    std::shared_ptr<const Game::PlatformData::StoreItemMetadata> metadata, CancellationToken cancellationToken) {
    // Nothing has left yet: a cancellation here costs the student nothing.
    cancellationToken.ThrowIfCancellationRequested();
    const auto student = _stateContainer->CurrentStudent();
    // With no current student, or one without an id, the order goes out under an empty id instead
    // of being stopped here.
    std::string studentId = student && student->StudentId ? *student->StudentId : std::string();
    Task<PurchaseResponse> sending =
        SendPurchaseAsync(std::move(studentId), std::move(cartItems), currency, std::move(metadata));
    PurchaseResponse response = co_await sending;
    co_return response;
}

Task<PurchaseResponse> RewardStoreService::SendPurchaseAsync(
    std::string studentId, std::vector<CartItem> cartItems, PlatformCurrency currency,
    std::shared_ptr<const Game::PlatformData::StoreItemMetadata> metadata) {
    // Once sent, the platform may charge the order whatever happens here, so its answer is
    // awaited to the end and announced: the token of the caller no longer reaches it.
    Task<PurchaseResponse> ordering = _database->PurchaseLumenspireStoreItemsAsync(
        studentId, currency, std::move(cartItems), std::move(metadata), CancellationToken::None());
    PurchaseResponse response = co_await ordering;
    // The caller gets its answer after the announcement has finished. If the order itself throws,
    // nothing is announced and the exception goes to the caller.
    Task<void> publishing = PublishTransactionEventAsync(response, studentId);
    co_await publishing;
    co_return response;
}

Task<void> RewardStoreService::PublishTransactionEventAsync(PurchaseResponse response,
                                                            std::optional<std::string> studentId) {
    std::string predictionId = Base::Ids::Guid::NewGuid().ToString();
    // A reference into response, which is taken by value and so lives in this coroutine's frame
    // across the wait below.
    const auto& data = response.Data();
    std::shared_ptr<const Game::PlatformData::StudentTransactionEventArgs> args;
    // A response marked successful but without a PurchaseResult is announced in the second form,
    // with the student id, the error and the cancelled flag.
    if (response.Success() && data && data->PurchaseResult) {
        args = std::make_shared<const Game::PlatformData::StudentTransactionEventArgs>(data->PurchaseResult,
                                                                                       std::move(predictionId));
    } else {
        args = std::make_shared<const Game::PlatformData::StudentTransactionEventArgs>(
            std::move(studentId), response.Error(), response.Cancelled(), std::move(predictionId));
    }
    // A listener's failure must not turn an order the platform took into a failed one.
    try {
        Task<void> publishing = _transactions->PublishAsync(std::move(args), CancellationToken::None());
        co_await publishing;
    } catch (const Platform::Async::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Platform::Log::Debug::LogError(fmt::format("A store transaction listener failed: {}", error.what()));
    }
}

// Refusals come back as a failed result with a text for the student, while a cancellation before
// the money moves leaves as an exception. Amounts count in whole bundles: 105 Robux at a bundle
// size of 10 is an order for 10 bundles, and the remaining 5 are neither charged nor ordered.
Task<RobuxPurchaseResult> RewardStoreService::PurchaseRobuxAsync(std::int32_t amount, GameCurrencyType currency,
                                                                 std::string robloxUsername,
                                                                 CancellationToken cancellationToken) {
    const RewardStoreConfig& config = *_config;
    const Game::UI::LocalizationDatabase& texts = *_localization;
    // Built once, ahead of the checks, because it serves again if the bundle size fetched later
    // leaves no whole bundle in the amount.
    const std::string tooFewText =
        CompositeFormat::Format(texts.InvalidRobuxPurchaseAmountErrorMsg.GetValue(), config.MinRobuxPurchaseAmount);
    if (amount < config.MinRobuxPurchaseAmount) co_return Failed(tooFewText);

    const std::string currencyName(GetDisplayName(currency));
    const std::string invalidCurrencyText =
        CompositeFormat::Format(texts.InvalidPurchaseCurrencyErrorMsg.GetValue(), currencyName);
    // A currency without a bundle price, or with one of nothing, cannot pay for Robux.
    const StoreItemPrice* price = FindPrice(currency);
    if (!price || price->Amount <= 0) co_return Failed(invalidCurrencyText);
    // A first estimate from the bundle size known so far, so that a hopeless purchase is refused
    // without asking the store. For 100 Robux at 50 a bundle of 10 it is 10 bundles, so 500.
    const std::optional<std::int64_t> estimatedCost =
        RobuxConversion::PriceForRobux(amount, price->Amount, BundleSize());
    if (!estimatedCost) co_return Failed(tooFewText);

    std::int64_t balance = 0;
    if (!_economy->TryGetCachedBalance(currency, balance)) co_return Failed(Text(texts.CurrencyNotFoundMessage));
    const std::string notEnoughText =
        CompositeFormat::Format(texts.NotEnoughBalanceToBuyItemMessage.GetValue(), currencyName);
    if (balance < *estimatedCost) co_return Failed(notEnoughText);
    if (Base::Utils::StringUtils::IsNullOrWhiteSpace(robloxUsername)) {
        co_return Failed(Text(texts.RequiredRobloxUsernameErrorMsg));
    }
    // A currency may have a bundle price in the config and still be refused here, as PetFood is.
    const std::optional<PlatformCurrency> platformCurrency = GetPlatformCurrency(currency);
    if (!platformCurrency) co_return Failed(invalidCurrencyText);

    // Asks the store again instead of using the item in _found, which may date from GameReady or
    // be absent. This wait does follow the caller's token.
    Task<RobuxItemLookup> lookingUp = GetRobuxItem(
        _database, _gameConfig->LearningAppName, config.RobuxStoreItemName, Text(texts.InvalidPurchaseItemErrorMsg),
        CompositeFormat::Format(texts.StoreItemNotFoundErrorMsg.GetValue(), config.RobuxStoreItemName),
        cancellationToken);
    const RobuxItemLookup lookup = co_await lookingUp;
    if (!lookup.Item) co_return Failed(lookup.Error.value_or(Text(texts.InvalidPurchaseItemErrorMsg)));

    // The cost charged and the cart ordered both come from the item just fetched.
    const std::int32_t bundles = amount / lookup.Item->BundleSize;
    // Replaces the estimate. If the size was taken as 10 but the item says 25, then 100 Robux at
    // 50 a bundle is 4 bundles for 200, not 10 for 500.
    const std::optional<std::int64_t> totalCost =
        RobuxConversion::PriceForRobux(amount, price->Amount, lookup.Item->BundleSize);
    if (!totalCost || bundles <= 0) co_return Failed(tooFewText);
    // The cached balance may have changed while the store was answering, so it is read again and
    // held against the final cost.
    if (!_economy->TryGetCachedBalance(currency, balance)) co_return Failed(Text(texts.CurrencyNotFoundMessage));
    if (balance < *totalCost) co_return Failed(notEnoughText);

    // The last point where the caller can still cancel: after it coins are deducted and the order
    // is sent without the token.
    cancellationToken.ThrowIfCancellationRequested();
    const bool paysInCoins = currency == GameCurrencyType::Coin;
    // RobuxConversion keeps a cost within 32 bits, so the change below cannot wrap.
    const auto deduction = static_cast<std::int32_t>(*totalCost);
    const auto student = _stateContainer->CurrentStudent();
    std::string studentId = student && student->StudentId ? *student->StudentId : std::string();
    // The coins are out from their deduction until the order is taken or they are given
    // back (or kept): a sign-out waits for them. A refund belongs to the playing student.
    std::optional<Game::Economy::PendingRefundKeeper::MoneyHold> coinsOut;
    // Fixed before the waits below, so that a refund goes to the student who paid even if the
    // session changes meanwhile. Without a session student it falls back to the id the order is
    // sent under.
    const std::string refundStudentId = _refunds->SessionStudent().value_or(studentId);
    if (paysInCoins) {
        // Taken before the deduction starts, and declared outside this block so that it lasts
        // through the order and the refund; every way out of the coroutine releases it.
        coinsOut.emplace(_refunds->HoldMoney());
        Task<Base::Results::APIResponse<>> deducting = _economy->ChangeCurrencyAsync(currency, -deduction);
        const Base::Results::APIResponse<> deducted = co_await deducting;
        // A refused deduction ends the purchase before anything is ordered, so there is nothing to
        // refund.
        if (!deducted.Success()) co_return Failed(deducted.Error().value_or(notEnoughText));
    }

    auto metadata = std::make_shared<Game::PlatformData::RobuxMetadata>();
    metadata->RobloxUsername = robloxUsername;
    Task<PurchaseResponse> ordering =
        SendPurchaseAsync(std::move(studentId), {CartItem(lookup.Item->Id.value_or(""), bundles)}, *platformCurrency,
                          std::move(metadata));
    const PurchaseResponse response = co_await ordering;
    if (response.Success()) co_return RobuxPurchaseResult{true, std::nullopt};

    // For other currencies nothing was deducted here, so a refused order leaves nothing to give
    // back.
    if (paysInCoins) {
        Task<Base::Results::APIResponse<>> refunding = _refunds->RefundAsync(refundStudentId, currency, deduction);
        const Base::Results::APIResponse<> refunded = co_await refunding;
        // A failed refund is logged but does not change the result: the student is told why the
        // order was refused.
        if (!refunded.Success()) {
            Platform::Log::Debug::LogError(
                fmt::format("The {} {} paid for a refused Robux order could not be given back: {}; they are kept and "
                            "given back later",
                            deduction, currencyName, refunded.Error().value_or("")));
        }
    }
    co_return Failed(response.Error().value_or(""));
}

// Static and given its inputs by value, so that the background lookup can go on after the service
// is gone. The result holds either an item with a bundle size above 0 or an error text;
// cancellation is thrown instead.
Task<RewardStoreService::RobuxItemLookup> RewardStoreService::GetRobuxItem(
    std::shared_ptr<Game::PlatformData::IDatabaseService> database, std::string learningAppName, std::string itemName,
    std::string invalidItemText, std::string notFoundText, CancellationToken cancellationToken) {
    Task<DatabaseResponse<Game::PlatformData::GetStoreItemsQueryData>> querying =
        database->GetStoreItemsAsync(learningAppName, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                     PlatformCurrency::Point, cancellationToken);
    // A platform that ignores the token must not hold the caller.
    Task<DatabaseResponse<Game::PlatformData::GetStoreItemsQueryData>> waiting =
        Platform::Async::WaitWithCancellation(std::move(querying), cancellationToken);
    const DatabaseResponse<Game::PlatformData::GetStoreItemsQueryData> response = co_await waiting;
    if (!response.Success()) co_return RobuxItemLookup{nullptr, response.Error().value_or("")};
    const auto& data = response.Data();
    if (data && data->StoreItems) {
        for (const StoreItem& item : *data->StoreItems) {
            // The name must match exactly, and the first match decides: if its bundle size is
            // unusable, a later item of the same name is not tried.
            if (item.Name != itemName) continue;
            // Every Robux figure divides by the bundle size: an item without one is unusable.
            if (item.BundleSize <= 0) {
                Platform::Log::Debug::LogError(fmt::format(
                    "The store item {} has a bundle size of {}; it cannot be sold", itemName, item.BundleSize));
                co_return RobuxItemLookup{nullptr, std::move(invalidItemText)};
            }
            // The item is copied out, since the response it sits in ends with this coroutine.
            co_return RobuxItemLookup{std::make_shared<const StoreItem>(item), std::nullopt};
        }
    }
    co_return RobuxItemLookup{nullptr, std::move(notFoundText)};
}

Task<void> RewardStoreService::OnGameLoadStateChange(
    std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args) {
    // Missing args count as leaving GameReady: the refund session ends and no lookup starts.
    if (!args || args->GameState() != Game::Startup::GameState::GameReady) {
        _refunds->EndSession();
        co_return;
    }
    // A GameReady event of another type yields a null pointer here, and the session then begins
    // with an empty student id.
    const auto* ready = dynamic_cast<const Game::Startup::StudentBasedGameLoadStateChangeEventArgs*>(args.get());
    _refunds->BeginSession(ready ? ready->StudentId() : std::string());
    // The lookup runs on its own so that a slow store never holds GameReady; the newest
    // GameReady's lookup is the only one that may still write.
    if (_lookup) _lookup->Cancel();
    // The previous lookup holds its own reference to its source, so replacing the pointer does not
    // destroy a source still in use.
    _lookup = std::make_shared<CancellationTokenSource>();
    const Game::UI::LocalizationDatabase& texts = *_localization;
    // Receives shared pointers and finished texts, never this, because nobody waits for the task
    // and it may outlast the service.
    LookUpRobuxItemInBackground(
        _database, _gameConfig->LearningAppName, _config->RobuxStoreItemName, Text(texts.InvalidPurchaseItemErrorMsg),
        CompositeFormat::Format(texts.StoreItemNotFoundErrorMsg.GetValue(), _config->RobuxStoreItemName),
        static_cast<double>(_config->RobuxStoreItemLookupTimeoutSeconds), _found, _lookup)
        .Forget();
}

Task<void> RewardStoreService::LookUpRobuxItemInBackground(
    std::shared_ptr<Game::PlatformData::IDatabaseService> database, std::string learningAppName, std::string itemName,
    std::string invalidItemText, std::string notFoundText, double timeoutSeconds, std::shared_ptr<FoundItem> found,
    std::shared_ptr<CancellationTokenSource> lookup) {
    // Inputs: the store query and its time limit. State: the lookup's own source, cancelled
    // by the limit, by the next GameReady or by disposal. Output: the item, when found.
    CancellationTokenSource limit = CancellationTokenSource::CreateLinkedTokenSource({lookup->Token()});
    // Captures nothing and gets its state as parameters. toCancel points at a local of the
    // enclosing coroutine, which is valid because that coroutine awaits the timer before it
    // returns.
    auto timer = [](CancellationToken life, double seconds, std::shared_ptr<bool> expired,
                    CancellationTokenSource* toCancel) -> Task<void> {
        try {
            co_await Platform::Async::Delay(seconds, life);
        } catch (const Platform::Async::OperationCanceledException&) {
            co_return;
        }
        *expired = true;
        // Comes after the flag is set, because cancelling may resume the lookup at once, and its
        // handler reads the flag to recognise a timeout.
        toCancel->Cancel();
    };
    auto expired = std::make_shared<bool>(false);
    // A separate source, so that the timer can be stopped when the answer arrives without
    // cancelling the query's own token; it still ends when limit does.
    CancellationTokenSource timerLife = CancellationTokenSource::CreateLinkedTokenSource({limit.Token()});
    Task<void> timing = timer(timerLife.Token(), timeoutSeconds, expired, &limit);
    RobuxItemLookup result;
    try {
        Task<RobuxItemLookup> lookingUp =
            GetRobuxItem(std::move(database), std::move(learningAppName), itemName, std::move(invalidItemText),
                         std::move(notFoundText), limit.Token());
        result = co_await lookingUp;
    } catch (const Platform::Async::OperationCanceledException&) {
        // Cancelled for another reason, the result stays without item and error, so nothing is
        // stored or logged.
        if (*expired) result.Error = CompositeFormat::Format("no answer within {0} s", timeoutSeconds);
    } catch (const std::exception& error) {
        result.Error = error.what();
    }
    // The timer's wait ends with this frame's lookup, never resuming into it afterwards.
    timerLife.Cancel();
    co_await timing;
    // A lookup that was replaced or disposed of drops even an item that did arrive, so it cannot
    // overwrite what a newer one found.
    if (lookup->IsCancellationRequested() && !*expired) co_return;
    // On failure _found is left alone: an item from an earlier GameReady stays in use, and the
    // configured default serves only if none was ever found.
    if (result.Item) {
        found->Item = std::move(result.Item);
    } else if (result.Error) {
        Platform::Log::Debug::LogError(fmt::format("Failed to get Robux store item: {}", *result.Error));
    }
}

}  // namespace Game::Shop
