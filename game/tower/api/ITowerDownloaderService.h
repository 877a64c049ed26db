#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/tower/api/LumenspireStackDownload.h"

namespace Game::Tower {

// Downloads a student's learning stack in the game's subject. A failed response comes back
// as it is, unchanged; so does a successful one without a stack (the caller treats a
// missing stack as a failure). A stack is changed when no checksum (or a blank one) was
// given or its checksum differs; a changed stack has been post-processed, an unchanged one
// never is. A download whose token was cancelled before the answer came reports
// cancellation, whatever the answer was.
class ITowerDownloaderService {
public:
    virtual ~ITowerDownloaderService() = default;

    virtual Platform::Async::Task<LumenspireStackDownload> GetLumenspireStackAsync(
        std::shared_ptr<const Game::PlatformData::LumenspireStudent> student, std::optional<std::string> checksum,
        Platform::Async::CancellationToken cancellationToken, std::function<void(float)> progress) = 0;
    // The same for a student known by id alone.
    virtual Platform::Async::Task<LumenspireStackDownload> GetLumenspireStackAsync(
        std::string studentId, std::optional<std::string> checksum,
        Platform::Async::CancellationToken cancellationToken, std::function<void(float)> progress) = 0;
    // The platform's next recommended steps alone; none when the query failed, was
    // cancelled or answered without a stack.
    virtual Platform::Async::Task<std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps>>
    GetNextRecommendedStepsAsync(std::shared_ptr<const Game::PlatformData::LumenspireStudent> student,
                                 Platform::Async::CancellationToken cancellationToken,
                                 std::function<void(float)> progress) = 0;
};

}  // namespace Game::Tower
