#pragma once

#include <cstdint>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Game::GameServices {

// The game's clock for whatever must agree with the server: whole seconds since the
// Unix epoch.
class IServerTimeService {
public:
    virtual ~IServerTimeService() = default;
    // Never fails: the worst answer is this device's UTC clock. The program passes 3.
    virtual Platform::Async::Task<std::int64_t> GetServerTimestampAsync(
        Platform::Async::CancellationToken cancellationToken, int maxRetryCount) = 0;
};

}  // namespace Game::GameServices
