#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"

namespace Game::Startup {

enum class UpdateCheckResult { NewerVersionAvailable = 0, UpToDate = 1 };

// The forced-update check: a success tells whether a newer version exists; a failure
// carries the reason as its error text.
class IAppUpdateService {
public:
    virtual ~IAppUpdateService() = default;
    virtual Platform::Async::Task<Base::Results::APIResponse<UpdateCheckResult>> CheckIfUpdateRequiredAsync(
        Platform::Async::CancellationToken cancellation) = 0;
};

}  // namespace Game::Startup
