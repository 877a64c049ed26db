#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/tower/api/LumenspireStackDownload.h"

namespace Game::Tower {

// Downloads a student's learning stack in the game's subject. A failed response comes back
// unchanged; a successful one without a stack comes back as no response; a stack is
// changed when no checksum was given or its checksum differs, and a changed stack has been
// post-processed.
class ITowerDownloaderService {
public:
    virtual ~ITowerDownloaderService() = default;

    virtual Platform::Async::Task<LumenspireStackDownload> GetLumenspireStackAsync(
        std::shared_ptr<const Game::PlatformData::LumenspireStudent> student, std::optional<std::string> checksum,
        Platform::Async::CancellationToken cancellationToken, std::function<void(float)> progress) = 0;
};

}  // namespace Game::Tower
