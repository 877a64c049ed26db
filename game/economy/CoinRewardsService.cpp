/*
 * Pays coin rewards into the economy, with retries, and tells the rest of the game about each one
 * that went through. GiveCoinReward starts GiveCoinRewardAsync without waiting; that method fixes
 * the coin count, runs ChangeOrThrowAsync through the retry service, then adds the bonus and
 * publishes the reward, in that order. AddBonus and NotifyBonusCoinsAsync share _bonusTotal and
 * _notice, so that bonuses close together appear as one growing sum. _lifetime ends the notice's
 * wait and the fire-and-forget rewards on disposal.
 */
#include "game/economy/CoinRewardsService.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Log/Debug.h"
#include "base/retry/RetryExhaustedException.h"
#include "base/retry/RetryService.h"
#include "base/utils/CompositeFormat.h"
#include "game/economy/CoinRewardMultiplier.h"
#include "game/economy/api/RewardEventArgs.h"

namespace Game::Economy {

using Base::Results::APIResponse;
using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::Task;

namespace {

// Replaces a missing registration with a default-constructed object, so _modifiers and _config can
// be dereferenced without a null check.
template <typename T>
std::shared_ptr<T> OrDefault(std::shared_ptr<T> registered) {
    return registered ? registered : std::make_shared<T>();
}

}  // namespace

CoinRewardsService::CoinRewardsService(Platform::Di::IObjectResolver& resolver)
    : _rewards(resolver.Resolve<Platform::Bus::IPublisher<Game::Economy::RewardEventArgs>>()),
      _economy(resolver.Resolve<IGameEconomyServiceCollection>()),
      _notifications(resolver.TryResolve<Game::UI::INotificationService>()),
      _player(resolver.TryResolve<Game::Character::IRoamingPlayer>()),
      _texts(resolver.Resolve<Game::UI::LocalizationDatabase>()),
      _modifiers(OrDefault(resolver.TryResolve<Game::Character::AttributeModifiersConfig>())),
      _config(OrDefault(resolver.TryResolve<CoinRewardsConfig>())),
      _multipliers(resolver.ResolveAll<ICurrencyMultiplierProvider>()) {
    if (auto retry = resolver.TryResolve<Base::Retry::IRetryService>()) {
        _retry = std::move(retry);
    } else {
        _retry = std::make_shared<Base::Retry::RetryService>();
    }
    _subscriptions.Add(
        resolver.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs>, CancellationToken) {
                // Bonuses earned before a state change do not count towards a notice shown after
                // it.
                _bonusTotal = 0;
                return Platform::Async::CompletedTask();
            }));
}

CoinRewardsService::~CoinRewardsService() { Dispose(); }

// Runs again from the destructor after an explicit call, so each step must bear repeating.
// Unsubscribing comes first, so that no state change is handled during the rest. Cancelling
// _lifetime reaches the rewards begun by GiveCoinReward; those awaited with a caller's token
// follow that token.
void CoinRewardsService::Dispose() {
    _subscriptions.Dispose();
    if (_notice) _notice->Cancel();
    _lifetime.Cancel();
}

float CoinRewardsService::CalculateMultiplier() const {
    return CoinRewardMultiplier::Calculate(_player.get(), *_modifiers, _multipliers);
}

void CoinRewardsService::GiveCoinReward(std::int32_t amount, Platform::Engine::Transform* worldOrigin,
                                        std::string sourceId, bool ignoreMultiplier) {
    // The failure is logged by the awaited form; the response has no other reader here.
    GiveCoinRewardAsync(amount, worldOrigin, std::move(sourceId), ignoreMultiplier, _lifetime.Token()).Forget();
}

// The retried action has no result, so a failed response must become an exception for the retry
// service to notice it. The response's own exception is preferred to its error text, which keeps
// the cause's type for the caller.
Task<void> CoinRewardsService::ChangeOrThrowAsync(std::int32_t coins) {
    Task<APIResponse<>> changing = _economy->ChangeCurrencyAsync(GameCurrencyType::Coin, coins);
    const APIResponse<> response = co_await changing;
    if (!response.Success()) {
        if (response.Exception()) std::rethrow_exception(response.Exception());
        throw std::runtime_error(response.Error().value_or("The coin change failed"));
    }
}

// Inputs: the earned amount, where it appeared, its source, whether to multiply. State:
// the running bonus total. Output: the coins in the economy and announced, or the last
// failure after the configured attempts, logged and not announced.
Task<APIResponse<>> CoinRewardsService::GiveCoinRewardAsync(std::int32_t amount,
                                                            Platform::Engine::Transform* worldOrigin,
                                                            std::string sourceId, bool ignoreMultiplier,
                                                            CancellationToken cancellationToken) {
    // Worked out once, before the first attempt, so that each retry pays the same coins even if
    // luck or a provider changes meanwhile.
    const float multiplier = ignoreMultiplier ? 1.0f : CalculateMultiplier();
    const std::int32_t coins = CoinRewardMultiplier::Apply(multiplier, amount);
    // A small amount or a low multiplier can round to nothing: 1 × 0.4 gives 0 coins. That counts
    // as success, with no change, no bonus and no announcement.
    if (coins <= 0) co_return APIResponse<>::FromSuccess();
    // The origin may be destroyed while the change is on its way.
    const Platform::Engine::ObjectHandle<Platform::Engine::Transform> origin(worldOrigin);
    std::exception_ptr failure;
    try {
        Base::Retry::IRetryService::Action<void> change = [this, coins](CancellationToken) {
            // The action ignores its token, so cancelling does not interrupt a change that has
            // begun; the token is handed to RetryAsync itself.
            return ChangeOrThrowAsync(coins);
        };
        // At least one attempt is asked for, even if the configuration says 0 or less. The default
        // settings ask for three attempts, with waits of 1 and then 2 seconds between them.
        Task<void> changing = _retry->RetryAsync<void>(std::move(change), std::max(1, _config->RewardChangeAttempts),
                                                       _config->RewardRetryDelaySeconds,
                                                       _config->RewardRetryDelayFactor, cancellationToken);
        co_await changing;
    } catch (const Base::Retry::RetryExhaustedException& exhausted) {
        // The caller gets the error behind the last attempt and not the retry wrapper, unless the
        // wrapper carries none.
        failure = exhausted.InnerException() ? exhausted.InnerException() : std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A cancelled reward is not an error worth logging, but the caller still receives it as a
        // failed response.
        if (!Platform::Async::Detail::IsCancellationException(failure)) {
            Platform::Log::Debug::LogError(
                fmt::format("CoinRewardsService: a reward of {} coins from {} could not be given", coins, sourceId));
        }
        co_return APIResponse<>::FromException(failure);
    }
    // Subtracted in 64 bits because amount may be negative. 10 earned coins paid as 15 give a
    // bonus of 5; paid as 8 they give -2.
    AddBonus(static_cast<std::int64_t>(coins) - amount);
    _rewards->Publish(Game::Economy::CoinRewardEventArgs(coins, origin.Get(), sourceId));
    co_return APIResponse<>::FromSuccess();
}

// Keeps the running total inside the 32-bit range. A bonus of zero or less still changes the
// total, but shows no notice and does not restart the wait.
void CoinRewardsService::AddBonus(std::int64_t bonus) {
    const std::int64_t total =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(_bonusTotal) + bonus,
                                 std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    _bonusTotal = static_cast<std::int32_t>(total);
    if (bonus <= 0) return;
    // The previous wait must end first, or it would zero the total while the new notice is still
    // up. With bonuses of 5 and then 3 within 0.6 seconds, the second notice shows 8.
    if (_notice) _notice->Cancel();
    // Linked to _lifetime, so Dispose also ends a wait through the shared token.
    _notice = std::make_unique<CancellationTokenSource>(
        CancellationTokenSource::CreateLinkedTokenSource({_lifetime.Token()}));
    NotifyBonusCoinsAsync(_notice->Token()).Forget();
}

// Shows the total as it stands, then waits out the notice. The wait runs without a notification
// service too, since it is what restarts the total.
Task<void> CoinRewardsService::NotifyBonusCoinsAsync(CancellationToken cancellationToken) {
    if (_notifications) {
        _notifications->Success(
            Base::Utils::CompositeFormat::Format(_texts->BonusCoinsRewardNotification.GetValue(), _bonusTotal),
            Game::UI::NotificationFlags::AutoDismiss, NotificationDuration);
    }
    try {
        auto waiting = Platform::Async::Delay(NotificationDuration, Platform::Async::DelayType::DeltaTime,
                                              Platform::Async::PlayerLoopTiming::Update, cancellationToken);
        co_await waiting;
    } catch (const Platform::Async::OperationCanceledException&) {
        // A newer bonus or disposal ended the wait; the total is left as it is, for the newer
        // notice to go on counting.
        co_return;
    }
    _bonusTotal = 0;
}

}  // namespace Game::Economy
