#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/IGameAuthStateContainer.h"
#include "game/auth/api/testing/FakeAuthService.h"

namespace Game::Auth::Testing {

// The sign-in collection and the overall sign-in state in one object, as the real
// collection is, around one service that is the main one, GraphQL's and every other.
// StartAsync signs in (when told to) and announces it on the real bus.
class FakeAuthCollection final : public IAuthenticationServiceCollection, public IGameAuthStateContainer {
public:
    explicit FakeAuthCollection(std::shared_ptr<FakeAuthService> mainService) : _mainService(std::move(mainService)) {}

    bool SignInOnStart = true;
    int StartCalls = 0;
    // Set by the program once the container is built; a test that never signs in through
    // the collection leaves it unset.
    std::shared_ptr<Platform::Bus::IPublisher<GameAuthStateChangeEventArgs>> Publisher;

    // The state changes first, then it is announced, as the real collection does.
    void Announce(Game::Auth::GameAuthState state) {
        _state = state;
        Publisher->Publish(GameAuthStateChangeEventArgs{state});
    }
    void SignIn() {
        _mainService->SignedIn = true;
        _mainService->Authorized = true;
        _mainService->Expired = false;
        Announce(Game::Auth::GameAuthState::SignedIn);
    }
    // The state changes without an announcement (one still on its way).
    void SetStateSilently(Game::Auth::GameAuthState state) { _state = state; }

    Game::Auth::GameAuthState GameAuthState() const override { return _state; }

    bool TryGetService(std::string_view, std::shared_ptr<IAuthenticationService>& service) const override {
        service = _mainService;
        return service != nullptr;
    }
    // The main service's user's game-services player id, which FakeAuthUser holds only
    // when the test gives one.
    bool TryGetPlayerId(std::optional<std::string>& playerId) const override {
        playerId.reset();
        const auto user = _mainService ? _mainService->User : nullptr;
        return user && user->TryGetPlayerId(playerId);
    }
    std::vector<std::shared_ptr<IAuthenticationService>> GetServiceDependencies(std::string_view) const override {
        return {};
    }
    Platform::Async::Task<void> StartAsync(Platform::Async::CancellationToken) override {
        ++StartCalls;
        if (SignInOnStart) SignIn();
        return Platform::Async::CompletedTask();
    }
    // Each sign-out asked for, by whether it was automatic. The steps added before a
    // sign-out are not run by it: a test runs them with RunBeforeSignOutStepsAsync.
    std::vector<bool> SignOuts;
    void SignOut(bool isAutoSignOut) override { SignOuts.push_back(isAutoSignOut); }
    Platform::Bus::Subscription AddBeforeSignOutStep(SignOutStep step) override {
        const int id = _nextStepId++;
        _steps.emplace_back(id, std::move(step));
        return Platform::Bus::Subscription(
            [this, id] { std::erase_if(_steps, [id](const auto& entry) { return entry.first == id; }); });
    }
    std::size_t BeforeSignOutStepCount() const { return _steps.size(); }
    // The steps as a sign-out runs them: the last added first, each awaited.
    Platform::Async::Task<void> RunBeforeSignOutStepsAsync() {
        std::vector<SignOutStep> steps;
        for (auto step = _steps.rbegin(); step != _steps.rend(); ++step) steps.push_back(step->second);
        for (const SignOutStep& step : steps) {
            Platform::Async::Task<void> running = step({});
            co_await running;
        }
    }
    std::shared_ptr<IAuthenticationService> GetMainAuthService() const override { return _mainService; }
    std::shared_ptr<IAuthenticationService> GetGraphQLAuthService() const override { return _mainService; }
    void Dispose() override {}

private:
    std::shared_ptr<FakeAuthService> _mainService;
    std::vector<std::pair<int, SignOutStep>> _steps;
    int _nextStepId = 0;
    Game::Auth::GameAuthState _state = Game::Auth::GameAuthState::None;
};

}  // namespace Game::Auth::Testing
