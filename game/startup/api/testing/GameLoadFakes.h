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
    // The environment a successful start is in.
    std::string Environment = "test";
    // Set: every start fails with it.
    std::exception_ptr Failure;
    // The first FailuresLeft starts fail, the later ones succeed.
    int FailuresLeft = 0;
    std::string FailureMessage = "The game services are unreachable";
    int Calls = 0;
    std::vector<double> CallTimes;

    std::string InitializedEnvironmentName() const override { return _started ? Environment : ""; }

    Platform::Async::Task<Game::Startup::GameInitializationResult> InitializeAsync() override {
        ++Calls;
        CallTimes.push_back(Now());
        if (Failure) return Platform::Async::FromResult(Game::Startup::GameInitializationResult(Failure));
        if (FailuresLeft > 0) {
            --FailuresLeft;
            return Platform::Async::FromResult(
                Game::Startup::GameInitializationResult(std::make_exception_ptr(std::runtime_error(FailureMessage))));
        }
        _started = true;
        return Platform::Async::FromResult(Game::Startup::GameInitializationResult(Environment));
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
    : public Platform::Bus::IAsyncRequestHandler<Game::Startup::JoinGameWorldRequestInput,
                                                 Game::Startup::JoinGameWorldRequestOutput> {
public:
    // Null: the world is joined.
    std::exception_ptr Failure;
    bool AbortIfFailed = true;
    // Not null: the handler's task fails with it (after the wait) instead of answering.
    std::exception_ptr Throw;
    // After the wait, a cancelled token fails the task, as a real join's does.
    bool ObservesCancellation = false;
    int Frames = 0;
    std::vector<Game::Startup::GameLoadingContext> Contexts;

    Platform::Async::Task<Game::Startup::JoinGameWorldRequestOutput> InvokeAsync(
        Game::Startup::JoinGameWorldRequestInput request, Platform::Async::CancellationToken cancellation) override {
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
        if (failure) co_return Game::Startup::JoinGameWorldRequestOutput(abort, failure);
        co_return Game::Startup::JoinGameWorldRequestOutput();
    }
};

// A service that joined the game-load preparation and takes some frames to answer.
class FakePrepareHandler final
    : public Platform::Bus::IAsyncRequestHandler<Game::Startup::GameLoadPrepareRequestInput,
                                                 Game::Startup::GameLoadPrepareRequestOutput> {
public:
    // Not null: the handler's task fails with it (after the wait) instead of answering.
    std::exception_ptr Throw;
    // After the wait, a cancelled token fails the task, as a real handler's does.
    bool ObservesCancellation = false;
    int Frames = 0;
    int Calls = 0;

    Platform::Async::Task<Game::Startup::GameLoadPrepareRequestOutput> InvokeAsync(
        Game::Startup::GameLoadPrepareRequestInput, Platform::Async::CancellationToken cancellation) override {
        ++Calls;
        const std::exception_ptr thrown = Throw;
        const bool observes = ObservesCancellation;
        if (Frames > 0) {
            Platform::Async::Task<void> wait = WaitFrames(Frames);
            co_await wait;
        }
        if (observes) cancellation.ThrowIfCancellationRequested();
        if (thrown) std::rethrow_exception(thrown);
        co_return Game::Startup::GameLoadPrepareRequestOutput();
    }
};

}  // namespace Game::Startup::Testing
