#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Engine/Fwd.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"
#include "game/character/api/AttributeModifiersConfig.h"
#include "game/character/api/AttributePersistenceEventArgs.h"
#include "game/character/api/ICharacterAttributes.h"
#include "game/character/api/IPlayerTimeTrackingService.h"
#include "game/character/api/IRoamingPlayer.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/startup/api/GameLoad/GameState.h"

namespace Game::Character {

// Moves the local character's "Prosperity": once per load by what the student earned
// while away, and while the game is ready by ProsperityUpdateAmount every
// ProsperityUpdatePeriodInMinutes of game time, the first change at once.
//
// The offline gain is worked out while the local character is prepared, before the
// game is ready, and held until the saved attributes of that load were restored: applied
// earlier, the restore would replace it. A new load drops a gain still held.
class ProsperityService final
    : public Platform::Bus::IAsyncRequestHandler<Game::Startup::PrepareLocalPlayerRequestInput,
                                                 Game::Startup::PrepareLocalPlayerRequestOutput>,
      public Platform::Di::IDisposable {
public:
    using Input = Game::Startup::PrepareLocalPlayerRequestInput;
    using Output = Game::Startup::PrepareLocalPlayerRequestOutput;
    using FanOut = Base::Requests::IRegisterableAsyncAllRequestsHandler<Input, Output>;

    // 1/60 in single precision, slightly above it.
    static constexpr float MinutesInSecond = 0.016666668f;

    explicit ProsperityService(Platform::Di::IObjectResolver& resolver);
    ~ProsperityService() override;
    ProsperityService(const ProsperityService&) = delete;
    ProsperityService& operator=(const ProsperityService&) = delete;

    // Works out the offline gain for the request's character and holds it.
    Platform::Async::Task<Output> InvokeAsync(Input request, Platform::Async::CancellationToken cancellation) override;
    // A client-authored relative change of "Prosperity"; logged when there are no attributes.
    void UpdateProsperityAttribute(int amount, const ICharacterAttributes* attributes) const;
    // The gain of that many seconds away: seconds × MinutesInSecond × the offline rate in
    // single precision, rounded half to even.
    static std::int32_t CalculateOfflineGain(std::int64_t offlineSeconds, float offlineTimeRateInMinutes);

    void Dispose() override;

private:
    void OnGameStateChanged(Game::Startup::GameState state);
    void OnAttributesRestored();
    void StopLoop();
    Platform::Async::Task<void> UpdateLoopAsync(Platform::Async::CancellationToken token,
                                                std::shared_ptr<const bool> alive);
    Platform::Async::Task<Output> CalculateGainAsync(Input request, Platform::Async::CancellationToken cancellation);

    std::shared_ptr<AttributeModifiersConfig> _config;
    std::shared_ptr<IPlayerTimeTrackingService> _timeTracking;
    std::shared_ptr<IRoamingPlayer> _roamingPlayer;
    std::shared_ptr<FanOut> _fanOut;
    Platform::Bus::SubscriptionBag _subscriptions;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _loopSource;
    // The offline gain of this load and the character it is for, until the restore of the
    // saved attributes ended.
    struct HeldGain {
        Platform::Engine::GameObject* Character = nullptr;
        std::int32_t Gain = 0;
    };
    std::optional<HeldGain> _heldGain;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Character
