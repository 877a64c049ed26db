/*
 * Ends the running network session when asked. The constructor's subscription keeps a handle to
 * the runner announced last; DisconnectAsync turns it back into a pointer and shuts that runner
 * down.
 */
#include "game/multiplayer/Session/MultiplayerDisconnectionService.h"

#include "Platform/Bus/Interfaces.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"

namespace Game::Multiplayer {

using Base::Results::APIResponse;

MultiplayerDisconnectionService::MultiplayerDisconnectionService(Platform::Di::IObjectResolver& resolver) {
    if (auto ready = resolver.TryResolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>()) {
        _subscriptions.Add(
            ready->Subscribe([this](const NetworkRunnerReadyEventArgs& args) { _runner = args.Handle(); }));
    }
}

// The subscribed lambda writes to this object, so the subscription has to end before the members
// go.
MultiplayerDisconnectionService::~MultiplayerDisconnectionService() { Dispose(); }

void MultiplayerDisconnectionService::Dispose() {
    _subscriptions.Dispose();
    _disconnect.reset();
}

Platform::Async::Task<APIResponse<>> MultiplayerDisconnectionService::DisconnectAsync() {
    // The handle is asked anew on each call. When it yields no runner, the caller gets an error
    // response, which StartMatchJoinAsync logs without failing.
    Platform::Net::NetworkRunner* runner = _runner.Get();
    if (!runner) co_return APIResponse<>::FromError("Runner is null");
    if (_disconnect) _disconnect->Cancel();
    _disconnect = std::make_unique<Platform::Async::CancellationTokenSource>();
    // The runner's shutdown completes at once; its report makes the status Disconnected.
    runner->Shutdown(Platform::Net::SessionShutdownReason::Ok);
    co_return APIResponse<>::FromSuccess();
}

}  // namespace Game::Multiplayer
