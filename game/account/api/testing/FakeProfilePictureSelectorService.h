#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "Platform/Async/CancellableWait.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/Task.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "game/account/api/IProfilePictureSelectorService.h"

namespace Game::Account::Testing {

// A picture change that lasts until the test ends it: each call is counted and waits for
// Complete() or Fail(), or for its token.
class FakeProfilePictureSelectorService final : public IProfilePictureSelectorService {
public:
    int Calls = 0;
    bool LastCancelled = false;

    Platform::Async::Task<void> SelectProfilePictureAsync(Platform::Async::CancellationToken cancellation) override {
        ++Calls;
        _running.emplace();
        Platform::Async::Task<void> running = _running->GetTask();
        try {
            co_await Platform::Async::WaitWithCancellation(std::move(running), cancellation);
        } catch (const Platform::Async::OperationCanceledException&) {
            LastCancelled = true;
            throw;
        }
    }

    void Complete() { _running->TrySetResult(); }
    void Fail(std::exception_ptr error) { _running->TrySetException(std::move(error)); }

private:
    std::optional<Platform::Async::TaskCompletionSource<void>> _running;
};

}  // namespace Game::Account::Testing
