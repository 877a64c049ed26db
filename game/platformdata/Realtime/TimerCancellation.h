#pragma once

#include <memory>
#include <utility>

#include "Platform/Async/CancellationToken.h"

namespace Game::PlatformData {

// The cancellation of one running timer: replacing or dropping it cancels the timer
// (a source that is only destroyed would leave its wait running). Move-only.
class TimerCancellation {
public:
    TimerCancellation() = default;
    TimerCancellation(TimerCancellation&& other) noexcept : _source(std::move(other._source)) {}
    TimerCancellation& operator=(TimerCancellation&& other) noexcept {
        if (this != &other) {
            Cancel();
            _source = std::move(other._source);
        }
        return *this;
    }
    ~TimerCancellation() { Cancel(); }

    // A new timer's token, linked to the owner's lifetime; the previous timer is cancelled.
    Platform::Async::CancellationToken Start(const Platform::Async::CancellationToken& lifetime) {
        Cancel();
        _source = std::make_unique<Platform::Async::CancellationTokenSource>(
            Platform::Async::CancellationTokenSource::CreateLinkedTokenSource({lifetime}));
        return _source->Token();
    }
    void Cancel() {
        if (!_source) return;
        _source->Cancel();
        _source.reset();
    }

private:
    std::unique_ptr<Platform::Async::CancellationTokenSource> _source;
};

}  // namespace Game::PlatformData
