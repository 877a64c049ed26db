/*
 * Coroutines that query the database service and pair its response with a flag that says whether
 * the stack is a new one. The overload taking a student id wraps it in a student and goes through
 * the main one, so both follow the same rules. Failure and cancellation reported by the response
 * travel back in the result, and in those cases the flag is false. The processor changes the stack
 * inside the response, before that response is moved to the caller.
 */
#include "game/tower/Downloader/TowerDownloaderService.h"

#include <utility>

#include "base/utils/StringUtils.h"

namespace Game::Tower {

using Base::Results::APIResponse;
using Game::PlatformData::DatabaseResponse;
using Game::PlatformData::GetLumenspireStackQueryData;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

// The notification service alone may be absent, and its use is guarded by a null check; the other
// services are used without one.
TowerDownloaderService::TowerDownloaderService(Platform::Di::IObjectResolver& resolver)
    : _database(resolver.Resolve<Game::PlatformData::IDatabaseService>()),
      _notifications(resolver.TryResolve<Game::UI::INotificationService>()),
      _settings(resolver.Resolve<Game::Startup::IGameSettings>()),
      _config(resolver.Resolve<Game::Startup::GameConfig>()),
      _processor(resolver.Resolve<ILumenspireStackDataProcessor>()) {}

Task<LumenspireStackDownload> TowerDownloaderService::GetLumenspireStackAsync(
    std::shared_ptr<const Game::PlatformData::LumenspireStudent> student, std::optional<std::string> checksum,
    CancellationToken cancellationToken, std::function<void(float)> progress) {
    // A missing student or id becomes an empty id, and the query is still sent.
    const std::string studentId = student && student->StudentId ? *student->StudentId : std::string();
    // The progress callback is moved away, but the checksum isn't: it is compared with the answer
    // after the wait.
    Task<DatabaseResponse<GetLumenspireStackQueryData>> query = _database->GetLumenspireStackAsync(
        studentId, _config->Subject, checksum, cancellationToken, std::move(progress));
    DatabaseResponse<GetLumenspireStackQueryData> response = co_await query;
    // An answer that comes after its caller gave up is not the caller's any more: nothing
    // of it is processed.
    if (response.Success() && cancellationToken.IsCancellationRequested()) {
        co_return LumenspireStackDownload{DatabaseResponse<GetLumenspireStackQueryData>::FromCancelled(), false};
    }
    // A failed response, or one without a stack, goes back as it came. A response that already
    // reports its own cancellation isn't a success and leaves here too.
    if (!response.Success() || !response.Data() || !response.Data()->Stack) {
        co_return LumenspireStackDownload{std::move(response), false};
    }
    Game::PlatformData::LumenspireStack& stack = *response.Data()->Stack;
    // With checksum "a1" an answer of "a1" is unchanged and "b2" is changed. A missing or blank
    // checksum means that there is nothing to compare with, so the stack counts as changed
    // whatever its own checksum is.
    const bool changed =
        !checksum || Base::Utils::StringUtils::IsNullOrWhiteSpace(*checksum) || stack.Checksum != checksum;
    if (!changed && _settings->TestingMode() && _notifications) {
        std::string name = student ? student->GetFullName() : std::string();
        // A student without a usable name is shown by id.
        if (Base::Utils::StringUtils::IsNullOrWhiteSpace(name)) name = studentId;
        _notifications->Info(name + "'s tower checksum didn't change, skipping further processing.",
                             Game::UI::NotificationFlags::All, std::nullopt);
    }
    // The stack is a reference into the response, so it has to be processed before the move below.
    if (changed) _processor->PostProcessStack(stack);
    co_return LumenspireStackDownload{std::move(response), changed};
}

Task<LumenspireStackDownload> TowerDownloaderService::GetLumenspireStackAsync(std::string studentId,
                                                                              std::optional<std::string> checksum,
                                                                              CancellationToken cancellationToken,
                                                                              std::function<void(float)> progress) {
    auto student = std::make_shared<Game::PlatformData::LumenspireStudent>();
    // The id is the one field filled in here.
    student->StudentId = std::move(studentId);
    Task<LumenspireStackDownload> download =
        GetLumenspireStackAsync(std::shared_ptr<const Game::PlatformData::LumenspireStudent>(std::move(student)),
                                std::move(checksum), std::move(cancellationToken), std::move(progress));
    co_return co_await download;
}

Task<std::optional<Game::PlatformData::LumenspireStackNextRecommendedSteps>>
TowerDownloaderService::GetNextRecommendedStepsAsync(
    std::shared_ptr<const Game::PlatformData::LumenspireStudent> student, CancellationToken cancellationToken,
    std::function<void(float)> progress) {
    const std::string studentId = student && student->StudentId ? *student->StudentId : std::string();
    Task<DatabaseResponse<GetLumenspireStackQueryData>> query =
        _database->GetNextRecommendedStepsAsync(studentId, _config->Subject, cancellationToken, std::move(progress));
    const DatabaseResponse<GetLumenspireStackQueryData> response = co_await query;
    // Failure, cancellation and a missing stack all become nullopt, so the caller can't tell them
    // apart.
    if (!response.Success() || cancellationToken.IsCancellationRequested() || !response.Data() ||
        !response.Data()->Stack) {
        co_return std::nullopt;
    }
    co_return response.Data()->Stack->NextRecommendedSteps;
}

}  // namespace Game::Tower
