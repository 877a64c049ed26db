#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/IObjectResolver.h"
#include "Platform/Services/ICloudCode.h"
#include "game/gameservices/api/ServerTime/IServerTimeService.h"

namespace Game::GameServices {

// The server's time: asked once of the cloud-code function "GetServerTime", then that
// answer plus the time measured since on the frame loop's real-time clock (a monotonic
// clock that tests step). It does not wait for the game-services start: a call made
// before the backend is ready fails its try, and the next call asks again.
class GameServicesServerTimeService final : public IServerTimeService {
public:
    static constexpr const char* ServerTimeEndpoint = "GetServerTime";

    explicit GameServicesServerTimeService(Platform::Di::IObjectResolver& resolver);

    // Tries the base at most maxRetryCount times (once for 1 or less), each failure logged
    // as an exception, then falls back to the device's UTC clock; a cancellation falls
    // back at once.
    Platform::Async::Task<std::int64_t> GetServerTimestampAsync(Platform::Async::CancellationToken cancellationToken,
                                                                int maxRetryCount) override;

private:
    enum class BaseState { None, Fetching, Known, Failed };
    using Completion = Platform::Async::TaskCompletionSource<std::int64_t>;

    Platform::Async::Task<std::int64_t> GetBaseTimestampAsync(Platform::Async::CancellationToken cancellationToken);
    Platform::Async::Task<void> InitializeInternalAsync(Platform::Async::CancellationToken cancellationToken,
                                                        std::shared_ptr<Completion> completion);
    static double Stopwatch();

    std::shared_ptr<Platform::Services::ICloudCode> _cloudCode;
    std::shared_ptr<Completion> _base;
    BaseState _state = BaseState::None;
    // The stopwatch's start: the frame loop's real time when the base arrived.
    double _baseArrivedAt = 0;
};

}  // namespace Game::GameServices
