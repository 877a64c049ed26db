#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellableWait.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "game/account/api/IUserDetailsService.h"
#include "game/platformdata/api/LumenspireStudent.h"

namespace Game::Account::Testing {

// The display-name change as a test scripts it: each name asked for is recorded and
// answered with Answer, at once unless Hold is set (then when the test calls Release, or
// with a failure when the caller's token is cancelled, since the service never throws for
// its failures). A success writes the name onto Student when the test gives one, as the
// real service does to the current student.
class FakeUserDetailsService final : public IUserDetailsService {
public:
    static constexpr const char* CancelledError = "The name change was cancelled.";

    std::vector<std::string> Names;
    UserDetailsChangeResult Answer{true, ""};
    bool Hold = false;
    bool LastCancelled = false;
    std::shared_ptr<Game::PlatformData::LumenspireStudent> Student;

    Platform::Async::Task<UserDetailsChangeResult> ChangeUsernameAsync(
        std::string preferredName, Platform::Async::CancellationToken cancellationToken) override {
        Names.push_back(preferredName);
        if (Hold) {
            _held.emplace();
            Platform::Async::Task<void> waiting = _held->GetTask();
            try {
                co_await Platform::Async::WaitWithCancellation(std::move(waiting), cancellationToken);
            } catch (const Platform::Async::OperationCanceledException&) {
                LastCancelled = true;
                co_return UserDetailsChangeResult{false, CancelledError};
            }
        }
        if (Answer.Success && Student) Student->PreferredName = preferredName;
        co_return Answer;
    }

    // Answers the held call.
    void Release() {
        if (_held) _held->TrySetResult();
    }

private:
    std::optional<Platform::Async::TaskCompletionSource<void>> _held;
};

}  // namespace Game::Account::Testing
