#pragma once

#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"

namespace Game::Startup {

// Downloads the student's platform data, fills the state container and announces it;
// completes after every subscriber of the announcement has finished.
class IStudentDataLoader {
public:
    virtual ~IStudentDataLoader() = default;
    virtual Platform::Async::Task<Base::Results::APIResponse<>> DownloadStudentDataAsync(
        std::string studentId, Platform::Async::CancellationToken cancellation) = 0;
};

}  // namespace Game::Startup
