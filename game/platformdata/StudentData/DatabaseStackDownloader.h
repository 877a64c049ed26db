#pragma once

#include <memory>
#include <string>

#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/tower/api/ILumenspireStackDataProcessor.h"
#include "game/tower/api/ITowerDownloaderService.h"

namespace Runtime::StudentData {

// The stack download of the tower's downloader contract, straight over the façade: the
// stack query in the game's subject, the post-processing of a changed stack. The student
// data load uses it until the tower registers its own downloader.
class DatabaseStackDownloader final : public Runtime::Tower::ITowerDownloaderService {
public:
    // The processor may be null.
    DatabaseStackDownloader(std::shared_ptr<Runtime::Backend::IDatabaseService> database, std::string subject,
                            std::shared_ptr<Runtime::Tower::ILumenspireStackDataProcessor> processor);

    Platform::Async::Task<Runtime::Tower::LumenspireStackDownload> GetLumenspireStackAsync(
        std::shared_ptr<const Runtime::Records::LumenspireStudent> student, std::optional<std::string> checksum,
        Platform::Async::CancellationToken cancellationToken, std::function<void(float)> progress) override;

private:
    std::shared_ptr<Runtime::Backend::IDatabaseService> _database;
    std::string _subject;
    std::shared_ptr<Runtime::Tower::ILumenspireStackDataProcessor> _processor;
};

}  // namespace Runtime::StudentData
