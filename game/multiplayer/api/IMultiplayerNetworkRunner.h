#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/api/MultiplayerOperationResult.h"

namespace Game::Multiplayer {

// What needs its lifetime's cancellation before a session starts; always succeeds here.
template <typename T>
class IMultiplayerInitializable {
public:
    virtual ~IMultiplayerInitializable() = default;
    virtual Platform::Async::Task<MultiplayerOperationResult<T>> InitializeAsync(
        Platform::Async::CancellationToken lifetimeCancellation) = 0;
};

// A start attempt's session runner with the component that hears its reports.
class IMultiplayerNetworkRunner : public IMultiplayerInitializable<bool> {
public:
    // The attempt's own runner, for as long as its object lives.
    virtual Platform::Net::NetworkRunner& NetworkRunner() = 0;
};

}  // namespace Game::Multiplayer
