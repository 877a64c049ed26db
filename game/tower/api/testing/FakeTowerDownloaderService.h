#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "game/tower/api/ITowerDownloaderService.h"

namespace Game::Tower::Testing {

// The tower's downloads as a test plays them: every call is recorded with its token, and
// answered by the next queued answer, or held until the test answers it with Answer (a
// late answer, after its token was cancelled, is the test's to give). Without a queued or
// held answer, a stack download answers with no response.
class FakeTowerDownloaderService final : public ITowerDownloaderService {
public:
    struct Call {
        std::optional<std::string> StudentId;
        std::optional<std::string> Checksum;
        Platform::Async::CancellationToken Token;
        // The next-steps query rather than a stack download.
        bool NextSteps = false;
    };

    std::vector<Call> Calls;
    std::deque<LumenspireStackDownload> Downloads;
    std::deque<std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps>> NextSteps;
    // Stack downloads wait for Answer instead of taking a queued answer.
    bool Hold = false;

    Platform::Async::Task<LumenspireStackDownload> GetLumenspireStackAsync(
        std::shared_ptr<const Game::PlatformData::LumenspireStudent> student, std::optional<std::string> checksum,
        Platform::Async::CancellationToken cancellationToken, std::function<void(float)>) override {
        Calls.push_back({student ? student->StudentId : std::nullopt, std::move(checksum), cancellationToken, false});
        if (Hold) {
            _held.emplace_back();
            return _held.back().GetTask();
        }
        LumenspireStackDownload answer;
        if (!Downloads.empty()) {
            answer = std::move(Downloads.front());
            Downloads.pop_front();
        }
        return Platform::Async::FromResult(std::move(answer));
    }

    Platform::Async::Task<LumenspireStackDownload> GetLumenspireStackAsync(
        std::string studentId, std::optional<std::string> checksum, Platform::Async::CancellationToken token,
        std::function<void(float)> progress) override {
        auto student = std::make_shared<Game::PlatformData::LumenspireStudent>();
        student->StudentId = std::move(studentId);
        return GetLumenspireStackAsync(std::shared_ptr<const Game::PlatformData::LumenspireStudent>(student),
                                       std::move(checksum), std::move(token), std::move(progress));
    }

    Platform::Async::Task<std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps>>
    GetNextRecommendedStepsAsync(std::shared_ptr<const Game::PlatformData::LumenspireStudent> student,
                                 Platform::Async::CancellationToken cancellationToken,
                                 std::function<void(float)>) override {
        Calls.push_back({student ? student->StudentId : std::nullopt, std::nullopt, cancellationToken, true});
        std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps> answer;
        if (!NextSteps.empty()) {
            answer = std::move(NextSteps.front());
            NextSteps.pop_front();
        }
        return Platform::Async::FromResult(std::move(answer));
    }

    // Answers the oldest held download; false when none is held.
    bool Answer(LumenspireStackDownload answer) {
        if (_held.empty()) return false;
        auto source = std::move(_held.front());
        _held.pop_front();
        return source.TrySetResult(std::move(answer));
    }
    std::size_t HeldCount() const { return _held.size(); }

private:
    std::deque<Platform::Async::TaskCompletionSource<LumenspireStackDownload>> _held;
};

}  // namespace Game::Tower::Testing
