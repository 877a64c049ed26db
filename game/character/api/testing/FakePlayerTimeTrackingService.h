#pragma once

#include <cstdint>
#include <exception>

#include "game/character/api/IPlayerTimeTrackingService.h"

namespace Game::Character::Testing {

// Answers the offline time the test sets, or fails with its error; counts the asks.
class FakePlayerTimeTrackingService final : public Game::Character::IPlayerTimeTrackingService {
public:
    std::int64_t offlineSeconds = 0;
    std::exception_ptr failure;
    int asked = 0;

    Platform::Async::Task<Base::Results::APIResponse<std::int64_t>> CalculateOfflineTimeAsync(
        Platform::Async::CancellationToken) override {
        ++asked;
        if (failure)
            return Platform::Async::FromResult(Base::Results::APIResponse<std::int64_t>::FromException(failure));
        return Platform::Async::FromResult(Base::Results::APIResponse<std::int64_t>::FromResult(offlineSeconds));
    }
};

}  // namespace Game::Character::Testing
