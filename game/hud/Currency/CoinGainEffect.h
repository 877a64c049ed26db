#pragma once

#include <functional>
#include <memory>
#include <random>
#include <unordered_map>

#include "Platform/Async/Task.h"
#include "Platform/Engine/ObjectHandle.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Ui/RectTransform.h"
#include "base/pools/ExtendedObjectPool.h"
#include "game/audio/api/IAudioManager.h"
#include "game/tower/api/IWorldCamera.h"
#include "game/world/api/Components/CompositeSubscriberComponent.h"

namespace Game::Hud {

// For every coin reward with a place in the world, a handful of coins fly from that
// place on screen to the coin counter, each with a sound when it arrives.
//   inputs: the coin rewards of the reward broker;
//   state:  the coin pool and the gains running;
//   output: pooled coin pictures flying and the arrival sounds.
class CoinGainEffect : public Game::World::CompositeSubscriberComponent {
public:
    // Builds one copy of the coin picture under the container.
    using CoinTemplate = std::function<Platform::Ui::RectTransform*(Platform::Ui::RectTransform& container)>;

    // Content.
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> destinationUIElement;
    CoinTemplate gainedCoinTemplate;
    Platform::Engine::ObjectHandle<Platform::Ui::RectTransform> coinContainer;
    int flyingCoinsCountMin = 1;
    int flyingCoinsCountMax = 20;
    float coinFlyDuration = 0.4f;
    Platform::Engine::Vector3 coinStartScale{1.0f, 1.0f, 1.0f};
    Game::Audio::ClipConfigPtr coinGainSound;
    Platform::Engine::Vector2 randomDelayBetweenCoinsRangeInSeconds{0.15f, 0.45f};
    Platform::Tween::Ease coinMoveEase = Platform::Tween::Ease::InBounce;
    Platform::Tween::Ease coinScaleEase = Platform::Tween::Ease::InBack;
    float coinRandomSpawnPointRadius = 50.0f;

    CoinGainEffect();
    ~CoinGainEffect() override;

    // Flies the coins of one reward; the origin's position is read once, here, since a
    // reward's origin (a defeated enemy) may go while the coins are still leaving.
    Platform::Async::Task<void> GainCoins(int amount, Platform::Engine::Transform* worldOrigin);

    int CoinsInFlight() const { return _pool ? _pool->CountActive() : 0; }
    int CoinsMade() const { return _pool ? _pool->CountAll() : 0; }

protected:
    void OnConstruct() override;
    std::vector<Platform::Bus::Subscription> SubscribeToEvents() override;
    void OnDestroy() override;

private:
    using Handle = Platform::Engine::ObjectHandle<Platform::Ui::RectTransform>;
    using Pool = Base::Pools::ExtendedObjectPool<Handle>;

    static Platform::Async::Task<void> Gain(Platform::Engine::ObjectHandle<CoinGainEffect> self, int coins,
                                            Platform::Engine::Vector3 origin,
                                            Platform::Async::CancellationToken cancellation);
    static Platform::Async::Task<void> Fly(Platform::Engine::ObjectHandle<CoinGainEffect> self, Handle coin,
                                           Platform::Engine::Vector3 start,
                                           Platform::Async::CancellationToken cancellation);
    Platform::Engine::Vector3 SpawnPoint(Platform::Engine::Vector3 screenOrigin);
    float RandomDelay();

    std::shared_ptr<Game::Tower::IWorldCamera> _worldCamera;
    std::shared_ptr<Game::Audio::IAudioManager> _audioManager;
    std::unique_ptr<Pool> _pool;
    std::mt19937 _random;
};

}  // namespace Game::Hud
