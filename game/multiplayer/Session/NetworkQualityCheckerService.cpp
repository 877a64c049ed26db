/*
 * Each Tick adds up how long the local player's ping has been too high and, past a limit, sends
 * one warning if a notification service exists. The runner it measures arrives through the bus
 * subscription made in the constructor, so until the first ready event Tick only advances its
 * window timer. ShowNotice raises the shown flag and Tick clears it.
 */
#include "game/multiplayer/Session/NetworkQualityCheckerService.h"

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Time.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/MultiplayerLocalizationDatabase.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/ui/api/INotificationService.h"
#include "game/ui/api/NotificationMessage.h"

namespace Game::Multiplayer {

NetworkQualityCheckerService::NetworkQualityCheckerService(Platform::Di::IObjectResolver& resolver)
    : _notifications(resolver.TryResolve<Game::UI::INotificationService>()),
      _texts(resolver.TryResolve<MultiplayerLocalizationDatabase>()) {
    if (auto ready = resolver.TryResolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>()) {
        _subscriptions.Add(ready->Subscribe([this](const NetworkRunnerReadyEventArgs& args) {
            _runner = args.Handle();
            // Each session has its own local player.
            _localPlayer = args.Runner().LocalPlayer();
        }));
    }
}

// The bus callback captures this, so the subscription must end with the object even if nobody
// called Dispose.
NetworkQualityCheckerService::~NetworkQualityCheckerService() { Dispose(); }

void NetworkQualityCheckerService::Dispose() { _subscriptions.Dispose(); }

void NetworkQualityCheckerService::Tick() {
    const float deltaTime = Platform::Engine::Time::DeltaTime();
    _timeSinceNotice += deltaTime;
    // The window runs on its own clock, not from the moment of the notice. With ping high from its
    // start, the notice comes just after 2 s and the flag clears just after 3 s; the next notice
    // then needs another 2 s of high ping.
    if (_timeSinceNotice > NoticeDuration) {
        _noticeShown = false;
        _timeSinceNotice = 0.0f;
        _highPingTime = 0.0f;
    }
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!runner) return;
    if (_localPlayer.IsNone()) _localPlayer = runner->LocalPlayer();
    // A dedicated server has no player of its own to warn.
    if (_localPlayer.IsNone()) return;
    // Truncated to whole milliseconds.
    const int ping = static_cast<int>(runner->GetPlayerRtt(_localPlayer) * 1000.0);
    // A round trip of 0.5006 s gives 500 here, which is not above the limit.
    if (ping > PingThreshold) {
        _highPingTime += deltaTime;
        if (_highPingTime > HighPingDurationThreshold && !_noticeShown) ShowNotice();
    } else {
        _highPingTime = 0.0f;
    }
}

void NetworkQualityCheckerService::ShowNotice() {
    _noticeShown = true;
    if (!_notifications) return;
    const std::string text = _texts ? _texts->PoorNetworkMessage.defaultValue : std::string();
    _notifications->Warning(text, Game::UI::NotificationFlags::AutoDismiss, NoticeDuration);
}

}  // namespace Game::Multiplayer
