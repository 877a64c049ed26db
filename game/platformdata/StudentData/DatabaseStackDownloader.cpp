#include "game/platformdata/StudentData/DatabaseStackDownloader.h"

#include <utility>

namespace Runtime::StudentData {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Runtime::Tower::LumenspireStackDownload;

DatabaseStackDownloader::DatabaseStackDownloader(std::shared_ptr<Runtime::Backend::IDatabaseService> database,
                                                 std::string subject,
                                                 std::shared_ptr<Runtime::Tower::ILumenspireStackDataProcessor> processor)
    : _database(std::move(database)), _subject(std::move(subject)), _processor(std::move(processor)) {}

Task<LumenspireStackDownload> DatabaseStackDownloader::GetLumenspireStackAsync(
    std::shared_ptr<const Runtime::Records::LumenspireStudent> student, std::optional<std::string> checksum,
    CancellationToken cancellationToken, std::function<void(float)> progress) {
    const std::string studentId = student ? student->StudentId.value_or("") : std::string();
    Task<Runtime::Backend::DatabaseResponse<Runtime::Records::GetLumenspireStackQueryData>> query =
        _database->GetLumenspireStackAsync(studentId, _subject, checksum, std::move(cancellationToken), std::move(progress));
    auto response = co_await query;
    if (!response.Success()) co_return LumenspireStackDownload{std::move(response), false};
    if (!response.Data() || !response.Data()->Stack) co_return LumenspireStackDownload{};
    const bool changed = !checksum || response.Data()->Stack->Checksum != checksum;
    if (changed && _processor) _processor->PostProcessStack(*response.Data()->Stack);
    co_return LumenspireStackDownload{std::move(response), changed};
}

}  // namespace Runtime::StudentData
