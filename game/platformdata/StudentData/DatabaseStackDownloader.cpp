/*
 * Fetches a student's stack and next recommended steps from the database service, in the subject
 * given at construction. The overload that takes an id wraps it in a student and hands over to the
 * one that takes a student, which runs the query, decides by checksum whether the stack changed
 * and post-processes a changed one. A failed stack query travels back inside the download's
 * response, whereas the recommended steps reduce every unsuccessful answer to an empty optional.
 */
#include "game/platformdata/StudentData/DatabaseStackDownloader.h"

#include <utility>

#include "base/utils/StringUtils.h"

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
    // A null student, or one without an id, is not refused here: the query goes out with an empty
    // id.
    const std::string studentId = student ? student->StudentId.value_or("") : std::string();
    // The checksum is passed without a move because it is compared with the answer after the wait.
    Task<Game::PlatformData::DatabaseResponse<Game::PlatformData::GetLumenspireStackQueryData>> query =
        _database->GetLumenspireStackAsync(studentId, _subject, checksum, std::move(cancellationToken),
                                           std::move(progress));
    auto response = co_await query;
    if (!response.Success()) co_return LumenspireStackDownload{std::move(response), false};
    // A successful answer can lack a stack. It is handed back as received with the flag false, so
    // a caller has to look for the stack as well as for success.
    if (!response.Data() || !response.Data()->Stack) co_return LumenspireStackDownload{std::move(response), false};
    // Without a usable checksum the stack counts as changed. With "abc" sent, a stack that carries
    // "abc" gives false and one that carries "abd" gives true.
    const bool changed = !checksum || Base::Utils::StringUtils::IsNullOrWhiteSpace(*checksum) ||
                         response.Data()->Stack->Checksum != checksum;
    // Has to come before the return, which moves the response that the stack is reached through.
    if (changed && _processor) _processor->PostProcessStack(*response.Data()->Stack);
    co_return LumenspireStackDownload{std::move(response), changed};
}

Task<LumenspireStackDownload> DatabaseStackDownloader::GetLumenspireStackAsync(std::string studentId,
                                                                               std::optional<std::string> checksum,
                                                                               CancellationToken cancellationToken,
                                                                               std::function<void(float)> progress) {
    // Setting the id is enough, since the other overload reads nothing else of the student.
    auto student = std::make_shared<Game::PlatformData::LumenspireStudent>();
    student->StudentId = std::move(studentId);
    Task<LumenspireStackDownload> download =
        GetLumenspireStackAsync(std::shared_ptr<const Game::PlatformData::LumenspireStudent>(std::move(student)),
                                std::move(checksum), std::move(cancellationToken), std::move(progress));
    co_return co_await download;
}

Task<std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps>>
DatabaseStackDownloader::GetNextRecommendedStepsAsync(
    std::shared_ptr<const Game::PlatformData::LumenspireStudent> student, CancellationToken cancellationToken,
    std::function<void(float)> progress) {
    const std::string studentId = student ? student->StudentId.value_or("") : std::string();
    Task<Game::PlatformData::DatabaseResponse<Game::PlatformData::GetLumenspireStackQueryData>> query =
        _database->GetNextRecommendedStepsAsync(studentId, _subject, std::move(cancellationToken), std::move(progress));
    const auto response = co_await query;
    // The caller cannot tell a failed query from an answer without data or without a stack.
    if (!response.Success() || !response.Data() || !response.Data()->Stack) co_return std::nullopt;
    co_return response.Data()->Stack->NextRecommendedSteps;
}

}  // namespace Game::PlatformData
