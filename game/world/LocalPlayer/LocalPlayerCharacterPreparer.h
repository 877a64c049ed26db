#pragma once

#include <memory>

#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"
#include "game/startup/api/Fwd.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/world/LocalPlayer/ILocalPlayerCharacterPreparer.h"
#include "game/world/api/Fwd.h"

namespace Game::World {

// During the game load, waits until the local player's character exists and then asks
// every registered prepare-local-player handler to set it up.
//   inputs: the local player's spawn messages, the game-load state changes, calls;
//   state:  the local character once it has spawned in this load (a reference that
//           reads null once the object is destroyed), and the calls waiting for it;
//   output: each call ends with the first handler answer that failed and asks to abort,
//           or with a success; a cancelled or failed preparation is a failed output
//           that asks to abort, its error logged.
// The character follows the load: a state of LoadingPlatformData or earlier forgets it
// and cancels every waiting call; a local despawn forgets it while the waiting calls go
// on waiting for the next local spawn (a respawn); a call's own token ends its wait.
class LocalPlayerCharacterPreparer final : public ILocalPlayerCharacterPreparer, public Platform::Di::IDisposable {
public:
    using Input = Game::Startup::PrepareLocalPlayerRequestInput;
    using Output = Game::Startup::PrepareLocalPlayerRequestOutput;
    using FanOut = Base::Requests::IRegisterableAsyncAllRequestsHandler<Input, Output>;

    explicit LocalPlayerCharacterPreparer(Platform::Di::IObjectResolver& resolver);
    ~LocalPlayerCharacterPreparer() override;

    Platform::Async::Task<Output> PrepareCharacterAsync(Platform::Async::CancellationToken cancellationToken) override;

    // Drops the subscriptions, cancels the waiting calls and forgets the character.
    void Dispose() override;

    // How many calls are waiting for the character.
    int WaitingCount() const;

private:
    struct State;

    void OnEntitySpawn(const Game::World::EntitySpawnEventArgs& args);
    void OnGameLoadStateChanged(const Game::Startup::GameLoadStateChangeEventArgs& args);

    static Platform::Async::Task<Output> Prepare(std::shared_ptr<State> state,
                                                 Platform::Async::CancellationToken cancellationToken);
    static Platform::Async::Task<Platform::Engine::GameObject*> WaitForCharacter(
        std::shared_ptr<State> state, Platform::Async::CancellationToken cancellationToken);

    // Shared with the running calls, so a call that outlives the service ends safely.
    std::shared_ptr<State> _state;
    Platform::Bus::SubscriptionBag _subscriptions;
};

}  // namespace Game::World
