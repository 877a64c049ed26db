/*
 * Holds a single TokenAuthService and returns it from every service lookup, whatever name is asked
 * for. StartAsync changes the service and the overall state together and then publishes the new
 * state. Publisher is used there without a null check, so it has to be set before StartAsync runs.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "game/platformdata/tests/StudentData/TokenAuthService.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/IGameAuthStateContainer.h"

namespace Game::PlatformData::Testing {

// The sign-in collection and the overall sign-in state of a game-load test: StartAsync
// signs the one service in and announces it on the real bus, as the real collection does.
class TokenAuthCollection final : public Game::Auth::IAuthenticationServiceCollection,
                                  public Game::Auth::IGameAuthStateContainer {
public:
    explicit TokenAuthCollection(std::shared_ptr<TokenAuthService> service) : _service(std::move(service)) {}

    // Set once the container is built.
    std::shared_ptr<Platform::Bus::IPublisher<Game::Auth::GameAuthStateChangeEventArgs>> Publisher;

    // None until StartAsync has run, SignedIn from then on; nothing here sets it back.
    Game::Auth::GameAuthState GameAuthState() const override { return _state; }

    Platform::Async::Task<void> StartAsync(Platform::Async::CancellationToken) override {
        // The service and the state change before the event goes out, so a subscriber that asks
        // for the ID token while handling it already gets the token.
        _service->SignedIn = true;
        _state = Game::Auth::GameAuthState::SignedIn;
        Publisher->Publish(Game::Auth::GameAuthStateChangeEventArgs{_state});
        return Platform::Async::CompletedTask();
    }
    bool TryGetService(std::string_view, std::shared_ptr<Game::Auth::IAuthenticationService>& service) const override {
        service = _service;
        return true;
    }
    // Clears the caller's value as well as returning false, so no earlier id is left in it.
    bool TryGetPlayerId(std::optional<std::string>& playerId) const override {
        playerId.reset();
        return false;
    }
    std::vector<std::shared_ptr<Game::Auth::IAuthenticationService>> GetServiceDependencies(
        std::string_view) const override {
        return {};
    }
    // Has no effect: both the service and the state stay signed in.
    void SignOut(bool) override {}
    std::shared_ptr<Game::Auth::IAuthenticationService> GetMainAuthService() const override { return _service; }
    std::shared_ptr<Game::Auth::IAuthenticationService> GetGraphQLAuthService() const override { return _service; }
    void Dispose() override {}

private:
    std::shared_ptr<TokenAuthService> _service;
    Game::Auth::GameAuthState _state = Game::Auth::GameAuthState::None;
};

}  // namespace Game::PlatformData::Testing
