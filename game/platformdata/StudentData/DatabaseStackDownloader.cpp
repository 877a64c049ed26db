#include "game/platformdata/StudentData/DatabaseStackDownloader.h"

#include <utility>

namespace Game::PlatformData {

using Game::Tower::LumenspireStackDownload;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

DatabaseStackDownloader::DatabaseStackDownloader(std::shared_ptr<Game::PlatformData::IDatabaseService> database,
                                                 std::string subject,
                                                 std::shared_ptr<Game::Tower::ILumenspireStackDataProcessor> processor)
    : _database(std::move(database)), _subject(std::move(subject)), _processor(std::move(processor)) {}

Task<LumenspireStackDownload> DatabaseStackDownloader::GetLumenspireStackAsync(
    std::shared_ptr<const Game::PlatformData::LumenspireStudent> student, std::optional<std::string> checksum,
    CancellationToken cancellationToken, std::function<void(float)> progress) {
    const std::string studentId = student ? student->StudentId.value_or("") : std::string();
    Task<Game::PlatformData::DatabaseResponse<Game::PlatformData::GetLumenspireStackQueryData>> query =
        _database->GetLumenspireStackAsync(studentId, _subject, checksum, std::move(cancellationToken),
                                           std::move(progress));
    auto response = co_await query;
    if (!response.Success()) co_return LumenspireStackDownload{std::move(response), false};
    if (!response.Data() || !response.Data()->Stack) co_return LumenspireStackDownload{};
    const bool changed = !checksum || response.Data()->Stack->Checksum != checksum;
    if (changed && _processor) _processor->PostProcessStack(*response.Data()->Stack);
    co_return LumenspireStackDownload{std::move(response), changed};
}

}  // namespace Game::PlatformData
