#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/Subscription.h"
#include "base/results/APIResponse.h"
#include "game/profile/api/IProfileCompletionService.h"

namespace Game::Profile::Testing {

// The profile completion as a test sets it: each completion asked for is recorded with
// its token and answered with Answer, or, with Hold set, left waiting until the test
// calls Finish or the token is cancelled (then it ends cancelled). The answerers
// registered are counted while their handles live.
class FakeProfileCompletionService final : public IProfileCompletionService {
public:
    struct Completion {
        std::string PreferredName;
        std::string Grade;
        std::optional<std::string> ReferrerUsername;
        Platform::Async::CancellationToken Cancellation;
    };

    std::vector<Completion> Completions;
    Base::Results::APIResponse<> Answer = Base::Results::APIResponse<>::FromSuccess();
    bool Hold = false;

    Platform::Async::Task<Base::Results::APIResponse<>> TryCompleteProfileAsync(
        std::string preferredName, std::string grade, std::optional<std::string> referrerUsername,
        Platform::Async::CancellationToken cancellationToken) override {
        Completions.push_back(
            {std::move(preferredName), std::move(grade), std::move(referrerUsername), cancellationToken});
        if (!Hold) return Platform::Async::FromResult(Answer);
        _held = std::make_shared<Platform::Async::TaskCompletionSource<Base::Results::APIResponse<>>>();
        return Wait(_held, cancellationToken);
    }

    // Completes the held completion with the answer; false when none waits.
    bool Finish(Base::Results::APIResponse<> answer) {
        if (!_held) return false;
        return std::exchange(_held, nullptr)->TrySetResult(std::move(answer));
    }

    Platform::Bus::Subscription RegisterAnswerer() override {
        ++*_answerers;
        return Platform::Bus::Subscription([answerers = _answerers] { --*answerers; });
    }
    int Answerers() const { return *_answerers; }

private:
    static Platform::Async::Task<Base::Results::APIResponse<>> Wait(
        std::shared_ptr<Platform::Async::TaskCompletionSource<Base::Results::APIResponse<>>> held,
        Platform::Async::CancellationToken token) {
        Platform::Async::CancellationTokenRegistration registration =
            token.Register([held] { held->TrySetCanceled(); });
        Platform::Async::Task<Base::Results::APIResponse<>> waiting = held->GetTask();
        co_return co_await waiting;
    }

    std::shared_ptr<Platform::Async::TaskCompletionSource<Base::Results::APIResponse<>>> _held;
    std::shared_ptr<int> _answerers = std::make_shared<int>(0);
};

}  // namespace Game::Profile::Testing
