/*
 * Answers a coin reward with coins that fly from the reward's place in the world to a UI element.
 * The event leads to GainCoins, which works out the coin count and the screen position; Gain then
 * takes coins from the pool one after another, and Fly moves each one, plays the sound and gives
 * it back. OnConstruct has to run before any reward arrives, because it creates the pool and
 * resolves the camera and audio services. Gain and Fly last over many frames, so they hold a
 * handle to the component and look it up again after waiting.
 */
#include "game/hud/Currency/CoinGainEffect.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/WhenAll.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/TweenManager.h"
#include "game/economy/api/RewardEventArgs.h"
#include "game/vfx/api/EffectUtils.h"

namespace Game::Hud {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Engine::Vector3;

CoinGainEffect::CoinGainEffect() : _random(std::random_device{}()) {}

CoinGainEffect::~CoinGainEffect() = default;

void CoinGainEffect::OnConstruct() {
    _worldCamera = Resolver().Resolve<Game::Tower::IWorldCamera>();
    _audioManager = Resolver().Resolve<Game::Audio::IAudioManager>();
    // Without a template or container the handle is null. The other pool functions skip such a
    // handle and Fly ends at once, so an incomplete setup shows no coins instead of failing.
    auto create = [this]() -> Handle {
        Platform::Ui::RectTransform* container = coinContainer.Get();
        return Handle(gainedCoinTemplate && container ? gainedCoinTemplate(*container) : nullptr);
    };
    // Coins are switched on and off for reuse; only the destroy function removes their objects.
    auto get = [](const Handle& coin) {
        if (auto* rect = coin.Get()) rect->GetGameObject().SetActive(true);
    };
    auto release = [](const Handle& coin) {
        if (auto* rect = coin.Get()) rect->GetGameObject().SetActive(false);
    };
    auto destroy = [](const Handle& coin) {
        if (auto* rect = coin.Get()) Platform::Engine::GameObject::Destroy(rect->GetGameObject());
    };
    _pool = std::make_unique<Pool>(create, get, release, destroy);
}

std::vector<Platform::Bus::Subscription> CoinGainEffect::SubscribeToEvents() {
    std::vector<Platform::Bus::Subscription> subscriptions;
    subscriptions.push_back(Resolver().Resolve<Platform::Bus::ISubscriber<Game::Economy::RewardEventArgs>>()->Subscribe(
        [this](const Game::Economy::RewardEventArgs& reward) {
            // The subscription receives every kind of reward; those that are not coins are
            // ignored. Forget lets the handler return at once, so the flights of several rewards
            // may overlap.
            if (const auto* coins = dynamic_cast<const Game::Economy::CoinRewardEventArgs*>(&reward)) {
                GainCoins(coins->Amount(), coins->WorldOrigin()).Forget();
            }
        }));
    return subscriptions;
}

void CoinGainEffect::OnDestroy() {
    // The pool is missing if OnConstruct never ran. The coins are destroyed before the base class
    // ends its own part.
    if (_pool) _pool->DestroyAll();
    CompositeSubscriberComponent::OnDestroy();
}

Task<void> CoinGainEffect::GainCoins(int amount, Platform::Engine::Transform* worldOrigin) {
    if (amount <= 0 || !worldOrigin) return Platform::Async::CompletedTask();
    // Only the size of the returned list is used: it sets how many coins fly, between the
    // configured bounds, and not what each is worth.
    const int coins = static_cast<int>(
        Game::Vfx::EffectUtils::CalculateFlyingCoins(amount, flyingCoinsCountMin, flyingCoinsCountMax).size());
    Platform::Engine::Camera* camera = _worldCamera ? _worldCamera->Camera() : nullptr;
    // The position is copied now, so the flights do not depend on the origin object staying alive.
    const Vector3 world = worldOrigin->GetPosition();
    // Without a camera the world position is used unchanged as the screen position.
    const Vector3 screen = camera ? camera->WorldToScreenPoint(world) : world;
    return Gain(Platform::Engine::ObjectHandle<CoinGainEffect>(this), coins, screen, GetDestroyCancellationToken());
}

// Inputs: the number of coins and the origin on screen. State: the coins lent. Output:
// one flight per coin, started one random wait after the other; ends when all landed.
Task<void> CoinGainEffect::Gain(Platform::Engine::ObjectHandle<CoinGainEffect> self, int coins, Vector3 origin,
                                CancellationToken cancellation) {
    std::vector<Task<void>> flights;
    // Destroying the component cancels the waits here and in Fly. The exception ends up here
    // because the task was forgotten and nobody else would receive it.
    try {
        for (int i = 0; i < coins; ++i) {
            // Looked up in each round, since the wait of the round before may have outlived the
            // component.
            CoinGainEffect* effect = self.Get();
            if (!effect) co_return;
            Handle coin = effect->_pool->Get();
            const Vector3 start = effect->SpawnPoint(origin);
            // Each wait begins after the last one ended, and the first coin waits too: with waits
            // of 0.1, 0.2 and 0.1 seconds the flights start at 0.1, 0.3 and 0.4.
            auto waiting = Platform::Async::Delay(effect->RandomDelay(), Platform::Async::DelayType::DeltaTime,
                                                  Platform::Async::PlayerLoopTiming::Update, cancellation);
            co_await waiting;
            // Kept without being awaited, so later coins can start while earlier ones are still
            // flying.
            flights.push_back(Fly(self, coin, start, cancellation));
        }
        Task<void> landing = Platform::Async::WhenAll(std::move(flights));
        co_await landing;
    } catch (const Platform::Async::OperationCanceledException&) {}
}

Task<void> CoinGainEffect::Fly(Platform::Engine::ObjectHandle<CoinGainEffect> self, Handle coin, Vector3 start,
                               CancellationToken cancellation) {
    CoinGainEffect* effect = self.Get();
    Platform::Ui::RectTransform* rect = coin.Get();
    if (!effect || !rect) co_return;
    Platform::Engine::Transform& transform = rect->GetTransform();
    transform.SetPosition(start);
    // A pooled coin ended its last flight at scale zero, so without this it would stay invisible
    // when used again.
    transform.SetLocalScale(effect->coinStartScale);
    const Platform::Ui::RectTransform* destination = effect->destinationUIElement.Get();
    // Read once, so a destination that moves later is not followed. Without a destination the coin
    // stays at its start and only shrinks.
    const Vector3 target = destination ? destination->GetTransform().GetPosition() : start;
    auto& tweens = Platform::Tween::TweenManager::Current();
    auto move = tweens.To<Vector3>([&transform] { return transform.GetPosition(); },
                                   [&transform](Vector3 position) { transform.SetPosition(position); }, target,
                                   effect->coinFlyDuration);
    // The tween's functions hold the coin's transform by reference, so the link ties the tween to
    // the coin and keeps it from outliving it.
    move->SetEase(effect->coinMoveEase).SetLink(*rect);
    auto scale = tweens.To<Vector3>([&transform] { return transform.GetLocalScale(); },
                                    [&transform](Vector3 value) { transform.SetLocalScale(value); }, Vector3{},
                                    effect->coinFlyDuration);
    scale->SetEase(effect->coinScaleEase).SetLink(*rect);
    // Both tweens must have ended before the coin is returned, or one of them would still be
    // changing a coin that the pool may lend again.
    auto flying = Platform::Async::WaitUntil([move, scale] { return !move->IsActive() && !scale->IsActive(); },
                                             Platform::Async::PlayerLoopTiming::Update, cancellation);
    co_await flying;
    // Many frames may have passed, so the pointer from the start of the flight cannot be reused.
    effect = self.Get();
    if (!effect) co_return;
    effect->_audioManager->PlaySE(effect->coinGainSound, 0.0f);
    effect->_pool->Release(coin);
}

Vector3 CoinGainEffect::SpawnPoint(Vector3 screenOrigin) {
    // A uniform point of the unit disc.
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // The square root spreads the points evenly over the area. A draw of 0.25 gives half the
    // radius, and that inner circle holds a quarter of the disc; without the root the coins would
    // crowd at the centre.
    const float radius = std::sqrt(unit(_random)) * coinRandomSpawnPointRadius;
    const float angle = unit(_random) * 2.0f * std::numbers::pi_v<float>;
    return {screenOrigin.x + radius * std::cos(angle), screenOrigin.y + radius * std::sin(angle), screenOrigin.z};
}

float CoinGainEffect::RandomDelay() {
    // x is the shortest and y the longest wait; the distribution requires that x is not greater
    // than y.
    std::uniform_real_distribution<float> delay(randomDelayBetweenCoinsRangeInSeconds.x,
                                                randomDelayBetweenCoinsRangeInSeconds.y);
    return delay(_random);
}

}  // namespace Game::Hud
