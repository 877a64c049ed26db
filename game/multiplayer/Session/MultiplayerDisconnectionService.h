#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Net/NetworkRunnerHandle.h"
#include "game/multiplayer/api/IMultiplayerSessionServices.h"

namespace Game::Multiplayer {

// Ends the session of the last NetworkRunnerReadyEventArgs on request (reason 0); its
// Disconnected then makes a client reload with the current loading context.
class MultiplayerDisconnectionService final : public IMultiplayerDisconnectionService,
                                              public Platform::Di::IDisposable {
public:
    explicit MultiplayerDisconnectionService(Platform::Di::IObjectResolver& resolver);
    ~MultiplayerDisconnectionService() override;

    Platform::Async::Task<Base::Results::APIResponse<>> DisconnectAsync() override;
    void Dispose() override;

private:
    Platform::Net::NetworkRunnerHandle _runner;
    std::unique_ptr<Platform::Async::CancellationTokenSource> _disconnect;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::Multiplayer
