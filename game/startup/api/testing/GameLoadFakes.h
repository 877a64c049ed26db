#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Time.h"
#include "base/results/APIResponse.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/IAuthUser.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/IGameAuthStateContainer.h"
#include "game/startup/api/GameLoad/GameInitializationResult.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/startup/api/GameLoad/IAppUpdateService.h"
#include "game/startup/api/GameLoad/IGameServices.h"
#include "game/startup/api/GameLoad/IStudentDataLoader.h"

// Stand-ins for the services the game load calls at its fixed steps. Each records what
// it was asked (with the engine's real time of the call, which the stepped clock
// drives) and answers as the test configured it; a configured wait is in frames.
namespace Game::Startup::Testing {

inline double Now() { return Platform::Engine::Time::RealtimeSinceStartupAsDouble(); }

inline Platform::Async::Task<void> WaitFrames(int frames) {
    auto wait = Platform::Async::DelayFrame(frames);
    co_await wait;
}

class FakeGameServices final : public Game::Startup::IGameServices {
public:
    // The first FailuresLeft starts fail, the later ones succeed.
    int FailuresLeft = 0;
    std::string FailureMessage = "The game services are unreachable";
    std::vector<double> CallTimes;

    std::string InitializedEnvironmentName() const override { return _started ? "test" : ""; }

    Platform::Async::Task<Base::Requests::GameInitializationResult> InitializeAsync() override {
        CallTimes.push_back(Now());
        if (FailuresLeft > 0) {
            --FailuresLeft;
            return Platform::Async::FromResult(
                Base::Requests::GameInitializationResult(std::make_exception_ptr(std::runtime_error(FailureMessage))));
        }
        _started = true;
        return Platform::Async::FromResult(Base::Requests::GameInitializationResult(std::string("test")));
    }

private:
    bool _started = false;
};

class FakeAppUpdateService final : public Game::Startup::IAppUpdateService {
public:
    using Response = Base::Results::APIResponse<Game::Startup::UpdateCheckResult>;

    Response Answer = Response::FromResult(Game::Startup::UpdateCheckResult::UpToDate);
    int Frames = 0;
    int Calls = 0;

    // Waits without the token, like a request already on the wire: the caller's own
    // cancellation check is what stops the load.
    Platform::Async::Task<Response> CheckIfUpdateRequiredAsync(Platform::Async::CancellationToken) override {
        ++Calls;
        const Response answer = Answer;
        if (Frames > 0) {
            Platform::Async::Task<void> wait = WaitFrames(Frames);
            co_await wait;
        }
        co_return answer;
    }
};

class FakeStudentDataLoader final : public Game::Startup::IStudentDataLoader {
public:
    bool Succeed = true;
    // Not null: the download's task fails with it (after the wait) instead of answering.
    std::exception_ptr Throw;
    // After the wait, a cancelled token fails the task, as a real download's does.
    bool ObservesCancellation = false;
    int Frames = 0;
    // Runs after the wait, before the answer: what happens elsewhere meanwhile.
    std::function<void()> Meanwhile;
    std::vector<std::string> StudentIds;
    std::vector<double> CallTimes;

    Platform::Async::Task<Base::Results::APIResponse<>> DownloadStudentDataAsync(
        std::string studentId, Platform::Async::CancellationToken cancellation) override {
        StudentIds.push_back(studentId);
        CallTimes.push_back(Now());
        const bool succeed = Succeed;
        const std::exception_ptr thrown = Throw;
        const bool observes = ObservesCancellation;
        if (Frames > 0) {
            Platform::Async::Task<void> wait = WaitFrames(Frames);
            co_await wait;
        }
        if (observes) cancellation.ThrowIfCancellationRequested();
        if (Meanwhile) Meanwhile();
        if (thrown) std::rethrow_exception(thrown);
        if (succeed) co_return Base::Results::APIResponse<>::FromSuccess();
        co_return Base::Results::APIResponse<>::FromError("The learning platform is unreachable");
    }
};

class FakeJoinGameWorldHandler final
    : public Platform::Bus::IAsyncRequestHandler<Base::Requests::JoinGameWorldRequestInput,
                                                 Base::Requests::JoinGameWorldRequestOutput> {
public:
    // Null: the world is joined.
    std::exception_ptr Failure;
    bool AbortIfFailed = true;
    // Not null: the handler's task fails with it (after the wait) instead of answering.
    std::exception_ptr Throw;
    // After the wait, a cancelled token fails the task, as a real join's does.
    bool ObservesCancellation = false;
    int Frames = 0;
    std::vector<Game::World::GameLoadingContext> Contexts;

    Platform::Async::Task<Base::Requests::JoinGameWorldRequestOutput> InvokeAsync(
        Base::Requests::JoinGameWorldRequestInput request, Platform::Async::CancellationToken cancellation) override {
        Contexts.push_back(request.GameLoadingContext());
        const std::exception_ptr failure = Failure;
        const bool abort = AbortIfFailed;
        const std::exception_ptr thrown = Throw;
        const bool observes = ObservesCancellation;
        if (Frames > 0) {
            Platform::Async::Task<void> wait = WaitFrames(Frames);
            co_await wait;
        }
        if (observes) cancellation.ThrowIfCancellationRequested();
        if (thrown) std::rethrow_exception(thrown);
        if (failure) co_return Base::Requests::JoinGameWorldRequestOutput(abort, failure);
        co_return Base::Requests::JoinGameWorldRequestOutput();
    }
};

// A service that joined the game-load preparation and takes some frames to answer.
class FakePrepareHandler final
    : public Platform::Bus::IAsyncRequestHandler<Base::Requests::GameLoadPrepareRequestInput,
                                                 Base::Requests::GameLoadPrepareRequestOutput> {
public:
    // Not null: the handler's task fails with it (after the wait) instead of answering.
    std::exception_ptr Throw;
    // After the wait, a cancelled token fails the task, as a real handler's does.
    bool ObservesCancellation = false;
    int Frames = 0;
    int Calls = 0;

    Platform::Async::Task<Base::Requests::GameLoadPrepareRequestOutput> InvokeAsync(
        Base::Requests::GameLoadPrepareRequestInput, Platform::Async::CancellationToken cancellation) override {
        ++Calls;
        const std::exception_ptr thrown = Throw;
        const bool observes = ObservesCancellation;
        if (Frames > 0) {
            Platform::Async::Task<void> wait = WaitFrames(Frames);
            co_await wait;
        }
        if (observes) cancellation.ThrowIfCancellationRequested();
        if (thrown) std::rethrow_exception(thrown);
        co_return Base::Requests::GameLoadPrepareRequestOutput();
    }
};

class FakeAuthUser final : public Game::Auth::IAuthUser {
public:
    std::optional<std::string> StudentId = std::string("student-1");

    Game::Auth::FederatedProvider Provider() const override { return Game::Auth::FederatedProvider::None; }
    bool TryGetUserId(std::optional<std::string>& userId) const override { return Give(std::string("user-1"), userId); }
    bool TryGetStudentId(std::optional<std::string>& studentId) const override { return Give(StudentId, studentId); }
    bool TryGetUserPreferredName(std::optional<std::string>& userName) const override {
        return Give(std::nullopt, userName);
    }
    bool TryGetUserEmail(std::optional<std::string>& userEmail) const override { return Give(std::nullopt, userEmail); }
    bool TryGetUserAttribute(std::string_view, std::optional<std::string>& attributeValue) const override {
        return Give(std::nullopt, attributeValue);
    }
    bool IsAdmin() const override { return false; }
    bool TryGetPlayerId(std::optional<std::string>& playerId) const override { return Give(std::nullopt, playerId); }

private:
    static bool Give(const std::optional<std::string>& value, std::optional<std::string>& out) {
        out = value;
        return value.has_value();
    }
};

class FakeAuthService final : public Game::Auth::IAuthenticationService {
public:
    bool SignedIn = false;
    bool Authorized = false;
    bool Expired = false;
    std::shared_ptr<FakeAuthUser> User = std::make_shared<FakeAuthUser>();

    std::string ServiceId() const override { return "Cognito"; }
    bool IsSignedIn() const override { return SignedIn; }
    bool IsAuthorized() const override { return Authorized; }
    bool IsExpired() const override { return Expired; }
    std::optional<std::string> IdToken() const override { return std::nullopt; }
    bool UseInAuthForms() const override { return true; }
    bool UseInGraphQL() const override { return true; }
    std::shared_ptr<Game::Auth::IAuthUser> CurrentUser() const override { return User; }
    void SignOut(bool) override {}

    Platform::Async::Task<Base::Results::APIResponse<>> AutoLoginAsync(Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> LoginUsingDependencyTokenAsync(
        Game::Auth::FederatedProvider, std::string, Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> LoginWithEmailPasswordAsync(
        std::string, std::string, Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> UpdatePasswordAsync(
        std::string, Platform::Async::CancellationToken) override {
        return Unused();
    }
    Platform::Async::Task<Base::Results::APIResponse<>> RequestResetPasswordAsync(
        std::string, Platform::Async::CancellationToken) override {
        return Unused();
    }
    std::vector<std::string> DependsOn() const override { return {}; }
    void SetSourceCollection(Game::Auth::IAuthenticationServiceCollection*) override {}
    Platform::Async::Task<Game::Auth::FederatedSignInResult> FederatedSignInAsync(
        Game::Auth::FederatedProvider, Platform::Async::CancellationToken) override {
        return Platform::Async::FromResult(Game::Auth::FederatedSignInResult{false, std::string("not used here")});
    }
    Platform::Async::Task<void> RefreshUserAsync(Platform::Async::CancellationToken) override {
        return Platform::Async::CompletedTask();
    }
    void Dispose() override {}

private:
    static Platform::Async::Task<Base::Results::APIResponse<>> Unused() {
        return Platform::Async::FromResult(Base::Results::APIResponse<>::FromError("not used by the game load"));
    }
};

// The sign-in collection and the overall sign-in state in one object, as the real
// collection is. StartAsync signs in (when told to) and announces it on the real bus.
class FakeAuthCollection final : public Game::Auth::IAuthenticationServiceCollection,
                                 public Game::Auth::IGameAuthStateContainer {
public:
    explicit FakeAuthCollection(std::shared_ptr<FakeAuthService> mainService) : _mainService(std::move(mainService)) {}

    bool SignInOnStart = true;
    int StartCalls = 0;
    // Set by the program once the container is built.
    std::shared_ptr<Platform::Bus::IPublisher<Game::Auth::GameAuthStateChangeEventArgs>> Publisher;

    // The state changes first, then it is announced, as the real collection does.
    void Announce(Game::Auth::GameAuthState state) {
        _state = state;
        Publisher->Publish(Game::Auth::GameAuthStateChangeEventArgs{state});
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

    bool TryGetService(std::string_view, std::shared_ptr<Game::Auth::IAuthenticationService>& service) const override {
        service = _mainService;
        return true;
    }
    bool TryGetPlayerId(std::optional<std::string>& playerId) const override {
        playerId.reset();
        return false;
    }
    std::vector<std::shared_ptr<Game::Auth::IAuthenticationService>> GetServiceDependencies(
        std::string_view) const override {
        return {};
    }
    Platform::Async::Task<void> StartAsync(Platform::Async::CancellationToken) override {
        ++StartCalls;
        if (SignInOnStart) SignIn();
        return Platform::Async::CompletedTask();
    }
    // Each sign-out asked for, by whether it was automatic.
    std::vector<bool> SignOuts;
    void SignOut(bool isAutoSignOut) override { SignOuts.push_back(isAutoSignOut); }
    std::shared_ptr<Game::Auth::IAuthenticationService> GetMainAuthService() const override { return _mainService; }
    std::shared_ptr<Game::Auth::IAuthenticationService> GetGraphQLAuthService() const override {
        return _mainService;
    }
    void Dispose() override {}

private:
    std::shared_ptr<FakeAuthService> _mainService;
    Game::Auth::GameAuthState _state = Game::Auth::GameAuthState::None;
};

}  // namespace Game::Startup::Testing
