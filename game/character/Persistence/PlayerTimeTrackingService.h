#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/character/api/IPlayerTimeTrackingService.h"
#include "game/gameservices/api/ServerTime/IServerTimeService.h"
#include "game/profile/api/IUserProfileManager.h"
#include "game/startup/api/GameLoad/GameState.h"

namespace Game::Character {

// Records when the student was last online (server time) and tells how long they were
// away.
//
// The last-online loop runs while the game is ready: it saves the server time at once,
// then every PeriodicSaveFrequencyInMinutes of game time; any other state stops it.
//
// The offline duration is worked out once per load and student: a new load, another
// student or a sign-out forgets it, so no load credits an absence twice or credits one
// student with another's. A stored time later than the server's gives 0.
class PlayerTimeTrackingService final : public IPlayerTimeTrackingService, public Platform::Di::IDisposable {
public:
    // Minutes of game time between two saves of the last-online time.
    static constexpr double PeriodicSaveFrequencyInMinutes = 10.0;
    // Tries of the server clock before it answers with the device's own.
    static constexpr int ServerTimeMaxRetryCount = 3;

    explicit PlayerTimeTrackingService(Platform::Di::IObjectResolver& resolver);
    ~PlayerTimeTrackingService() override;
    PlayerTimeTrackingService(const PlayerTimeTrackingService&) = delete;
    PlayerTimeTrackingService& operator=(const PlayerTimeTrackingService&) = delete;

    Platform::Async::Task<Base::Results::APIResponse<std::int64_t>> CalculateOfflineTimeAsync(
        Platform::Async::CancellationToken cancellationToken) override;

    void Dispose() override;

private:
    // The offline duration of this load, for the student it was worked out for.
    struct OfflineDuration {
        std::optional<std::string> StudentId;
        std::int64_t Seconds = 0;
    };

    void OnGameStateChanged(Game::Startup::GameState state);
    void OnAuthStateChanged(const Game::Auth::GameAuthStateChangeEventArgs& args);
    void StopLoop();
    Platform::Async::Task<void> LastOnlineLoopAsync(Platform::Async::CancellationToken token,
                                                    std::shared_ptr<const bool> alive);
    Platform::Async::Task<std::int64_t> CalculateAsync(Platform::Async::CancellationToken token,
                                                       std::shared_ptr<const bool> alive);

    std::shared_ptr<Game::Profile::IUserProfileManager> _profiles;
    std::shared_ptr<Game::GameServices::IServerTimeService> _serverTime;
    Platform::Bus::SubscriptionBag _subscriptions;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _loopSource;
    std::optional<OfflineDuration> _offlineDuration;
    // False once the service is gone; work still waiting when it goes ends without it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Character
