#pragma once

#include <memory>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "Platform/Net/PlayerRef.h"

namespace Game::UI {
class INotificationService;
}

namespace Game::Multiplayer {

struct MultiplayerLocalizationDatabase;

// Warns the player when the round trip to the server stays high.
//   inputs: every frame's time, the runner of each NetworkRunnerReadyEventArgs;
//   state:  that session's local player (taken at each ready event; none on a dedicated
//           server, which checks nothing), the notice-shown flag, the time since the notice
//           and the time of high ping;
//   output: PoorNetworkMessage as a warning after more than HighPingDurationThreshold
//           seconds above PingThreshold ms; both timers restart every NoticeDuration seconds.
class NetworkQualityCheckerService final : public Platform::Di::ITickable, public Platform::Di::IDisposable {
public:
    static constexpr int PingThreshold = 500;
    static constexpr float NoticeDuration = 3.0f;
    static constexpr float HighPingDurationThreshold = 2.0f;

    explicit NetworkQualityCheckerService(Platform::Di::IObjectResolver& resolver);
    ~NetworkQualityCheckerService() override;

    void Tick() override;
    void Dispose() override;

    bool NoticeShown() const { return _noticeShown; }

private:
    void ShowNotice();

    std::shared_ptr<Game::UI::INotificationService> _notifications;
    std::shared_ptr<const MultiplayerLocalizationDatabase> _texts;
    Platform::Net::NetworkRunnerHandle _runner;
    Platform::Net::PlayerRef _localPlayer;
    bool _noticeShown = false;
    float _timeSinceNotice = 0.0f;
    float _highPingTime = 0.0f;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::Multiplayer
