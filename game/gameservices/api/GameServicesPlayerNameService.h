#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Services/IPlayerAuthentication.h"
#include "game/auth/api/IAuthenticationService.h"

namespace Game::GameServices {

// Keeps the game-services player name equal to the student's preferred name: on every
// sign-in and on every player-identity update it compares the backend's name (without
// the "#" and four digits the backend adds) with the main sign-in user's preferred name,
// ordinal and case-sensitive, and updates it when they differ. Each update cancels the
// one before; nothing is retried.
class GameServicesPlayerNameService final : public Platform::Di::IStartable, public Platform::Di::IDisposable {
public:
    explicit GameServicesPlayerNameService(Platform::Di::IObjectResolver& resolver);
    ~GameServicesPlayerNameService() override;

    // Nothing: the service works from its subscriptions.
    void Start() override {}
    void Dispose() override;

    // Public for the tests: the update the triggers start.
    Platform::Async::Task<void> UpdatePlayerNameAsync();

private:
    std::shared_ptr<Game::Auth::IAuthenticationService> _mainService;
    std::shared_ptr<Platform::Services::IPlayerAuthentication> _backend;
    Platform::Bus::SubscriptionBag _subscriptions;
    std::shared_ptr<Platform::Async::CancellationTokenSource> _update;
};

}  // namespace Game::GameServices
