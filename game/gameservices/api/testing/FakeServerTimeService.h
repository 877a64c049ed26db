#pragma once

#include <cstdint>

#include "game/gameservices/api/ServerTime/IServerTimeService.h"

namespace Game::GameServices::Testing {

// The server clock at the time the test sets; remembers the retry count it was given.
class FakeServerTimeService final : public Game::GameServices::IServerTimeService {
public:
    std::int64_t now = 0;
    int lastMaxRetryCount = -1;

    Platform::Async::Task<std::int64_t> GetServerTimestampAsync(Platform::Async::CancellationToken,
                                                                int maxRetryCount) override {
        lastMaxRetryCount = maxRetryCount;
        return Platform::Async::FromResult(now);
    }
};

}  // namespace Game::GameServices::Testing
