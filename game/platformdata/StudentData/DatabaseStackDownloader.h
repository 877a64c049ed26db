#pragma once

#include <memory>
#include <string>

#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/tower/api/ILumenspireStackDataProcessor.h"
#include "game/tower/api/ITowerDownloaderService.h"

namespace Game::PlatformData {

// The stack download of the tower's downloader contract, straight over the façade: the
// stack query in the game's subject, the post-processing of a changed stack. The student
// data load uses it where no downloader of the tower is registered (its own tests).
class DatabaseStackDownloader final : public Game::Tower::ITowerDownloaderService {
public:
    // The processor may be null.
    DatabaseStackDownloader(std::shared_ptr<Game::PlatformData::IDatabaseService> database, std::string subject,
                            std::shared_ptr<Game::Tower::ILumenspireStackDataProcessor> processor);

    Platform::Async::Task<Game::Tower::LumenspireStackDownload> GetLumenspireStackAsync(
        std::shared_ptr<const Game::PlatformData::LumenspireStudent> student, std::optional<std::string> checksum,
        Platform::Async::CancellationToken cancellationToken, std::function<void(float)> progress) override;
    Platform::Async::Task<Game::Tower::LumenspireStackDownload> GetLumenspireStackAsync(
        std::string studentId, std::optional<std::string> checksum,
        Platform::Async::CancellationToken cancellationToken, std::function<void(float)> progress) override;
    Platform::Async::Task<std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps>>
    GetNextRecommendedStepsAsync(std::shared_ptr<const Game::PlatformData::LumenspireStudent> student,
                                 Platform::Async::CancellationToken cancellationToken,
                                 std::function<void(float)> progress) override;

private:
    std::shared_ptr<Game::PlatformData::IDatabaseService> _database;
    std::string _subject;
    std::shared_ptr<Game::Tower::ILumenspireStackDataProcessor> _processor;
};

}  // namespace Game::PlatformData
