/*
 * Downloads a student's game data, stack and user details one after another, stores the student,
 * user and friends in the state container and publishes a loaded event. Three methods are nested
 * for this: the innermost runs the queries, the middle one surrounds it with loading messages and
 * turns its exceptions into results, and the outermost reports the final outcome. Failures travel
 * outwards as APIResponse values, and cancellation becomes one on the way. The state container is
 * left untouched until all three downloads have succeeded.
 */
#include "game/platformdata/StudentData/KorvoStudentDataLoader.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/Debug.h"
#include "Platform/Log/ExceptionInfo.h"
#include "game/platformdata/api/GetInitialState.h"
#include "game/platformdata/api/GetLumenspireStack.h"
#include "game/platformdata/api/GetUserDetails.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/StudentUser.h"
#include "game/platformdata/api/User.h"

namespace Game::PlatformData {

using Base::Results::APIResponse;
using Game::PlatformData::DatabaseResponse;
using Game::UI::NotificationFlags;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::Debug;

namespace {

// An exception as the log lines show it: "<type>: <message>".
std::string Describe(const std::exception_ptr& exception) {
    const auto info = Platform::Log::ExceptionInfo::From(exception);
    return fmt::format("{}: {}", info.TypeName, info.Message);
}

// A typed answer's outcome, without its data.
template <typename T>
APIResponse<> Outcome(const APIResponse<T>& response) {
    // Keeping the original exception lets the outermost method log the query's own failure
    // although the result type has changed.
    return APIResponse<>(response.Time(), response.Exception());
}

}  // namespace

// The stack processor, the notifications and the loading messages are optional, so each is tested
// for null before it is used. The other services are used without a test and have to be
// registered.
KorvoStudentDataLoader::KorvoStudentDataLoader(Platform::Di::IObjectResolver& resolver)
    : _texts(resolver.Resolve<Game::UI::LocalizationDatabase>()),
      _database(resolver.Resolve<Game::PlatformData::IDatabaseService>()),
      _gameConfig(resolver.Resolve<Game::Startup::GameConfig>()),
      _stateContainer(resolver.Resolve<Game::Startup::IStateContainer>()),
      _loadedPublisher(resolver.Resolve<Platform::Bus::IAsyncPublisher<GameStudentDataLoadedEventArgs>>()),
      _stackProcessor(resolver.TryResolve<Game::Tower::ILumenspireStackDataProcessor>()),
      _towerDownloader(resolver.Resolve<Game::Tower::ITowerDownloaderService>()),
      _notifications(resolver.TryResolve<Game::UI::INotificationService>()),
      _loadingMessages(resolver.TryResolve<Game::UI::ILoadingAestheticMessagesDisplayer>()) {}

void KorvoStudentDataLoader::ShowError(const std::string& message) const {
    // Without a notification service the message is dropped here; the log lines are written by the
    // callers.
    if (_notifications) _notifications->Error(message, NotificationFlags::All, std::nullopt);
}

// The one place a failed load is reported: the inner steps only describe what they saw,
// so each failure becomes exactly one error report (its exception), with the lines
// before it as its trail.
Task<APIResponse<>> KorvoStudentDataLoader::DownloadStudentDataAsync(std::string studentId,
                                                                     CancellationToken cancellation) {
    Task<APIResponse<>> load = DownloadUserDataWithMessagesAsync(std::move(studentId), std::move(cancellation));
    const APIResponse<> result = co_await load;
    if (result.Success()) co_return result;
    // Cancellation is not treated as an error: nothing is shown and no exception is logged, but
    // the caller still receives the cancelled result.
    if (result.Cancelled()) {
        Debug::Log("DownloadStudentDataAsync cancelled");
        co_return result;
    }
    ShowError(result.Error().value_or(""));
    Debug::LogWarning(fmt::format("DownloadStudentDataAsync failed with exception: {}", Describe(result.Exception())));
    Debug::LogException(result.Exception());
    co_return result;
}

Task<APIResponse<>> KorvoStudentDataLoader::DownloadUserDataWithMessagesAsync(std::string studentId,
                                                                              CancellationToken cancellation) {
    std::vector<std::string> messages = {
        _texts->LoadingCommonCoreMessage.GetValue(), _texts->LoadingAppMasteryDataMessage.GetValue(),
        _texts->LoadingAppTestDataMessage.GetValue(), _texts->OptimizingAcceleratedLearningMessage.GetValue()};
    // Started without being awaited, so the messages run beside the download until Stop is called
    // below.
    if (_loadingMessages) Platform::Async::Forget(_loadingMessages->StartAsync(std::move(messages), cancellation));

    // Empty only until the download returns or the handler below fills it. Each of the three paths
    // assigns it, which is what makes the dereference at the end valid.
    std::optional<APIResponse<>> result;
    try {
        Task<APIResponse<>> load = DownloadUserDataAsync(std::move(studentId), cancellation);
        result = co_await load;
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // The exception thrown by the token checks in DownloadUserDataAsync arrives here, so a
        // replaced load ends as a cancelled result and not as an exception.
        if (Platform::Async::IsCancellation(failure)) {
            Debug::Log("DownloadUserDataAsync cancelled");
            result = APIResponse<>::FromCancelled();
        } else {
            Debug::LogWarning(fmt::format("DownloadUserDataAsync failed with exception: {}", Describe(failure)));
            result = APIResponse<>::FromException(failure);
        }
    }
    // Reached after success, failure and cancellation alike, because the handler above has turned
    // exceptions into results. Returning from inside the try would leave the messages running.
    if (_loadingMessages) _loadingMessages->Stop();
    co_return *result;
}

// The load. Any failure returns at once and stores nothing. The token is checked when the
// first answer arrives and again before storing and before announcing, so a load that a
// newer one replaced while its answers were on their way leaves the newer one's data alone.
Task<APIResponse<>> KorvoStudentDataLoader::DownloadUserDataAsync(std::string studentId,
                                                                  CancellationToken cancellation) {
    // Every failed attempt of the game-data query the client reports.
    Game::PlatformData::GraphQlRetryCallback<Game::PlatformData::InitialStateQueryData> onRetry =
        [this](const DatabaseResponse<Game::PlatformData::InitialStateQueryData>& failed) {
            // Runs while the query is still going on, so the player sees a notice even when a
            // later attempt succeeds. An error "timeout" gives "Error loading data: timeout,
            // retrying...".
            const std::string text = fmt::format("Error loading data: {}, retrying...", failed.Error().value_or(""));
            Debug::LogWarning(text);
            ShowError(text);
        };
    // This query has to come first: the stack and the user details are both requested through the
    // student in its answer.
    Task<DatabaseResponse<Game::PlatformData::InitialStateQueryData>> gameDataQuery =
        _database->DownloadKorvoGameDataAsync(studentId, _gameConfig->FriendsLimit, cancellation, {},
                                              std::move(onRetry));
    const DatabaseResponse<Game::PlatformData::InitialStateQueryData> gameData = co_await gameDataQuery;
    // Tested before the outcome, so a load cancelled meanwhile ends as cancelled even if its
    // answer is a failure.
    cancellation.ThrowIfCancellationRequested();
    if (!gameData.Success()) {
        Debug::Log(fmt::format("DownloadUserDataAsync failed with error: {}", gameData.Error().value_or("")));
        co_return Outcome(gameData);
    }
    // Success alone does not promise data, so this test has to precede the first access to it.
    if (!gameData.Data()) {
        Debug::Log("DownloadUserDataAsync failed with error: Data is null");
        // The fixed text goes to the log only; the localized one travels in the result, where the
        // outermost method takes the message it shows.
        co_return APIResponse<>::FromError(_texts->InitialUserDataIsEmptyErrorMsg.GetValue());
    }
    const std::shared_ptr<Game::PlatformData::LumenspireStudent> student = gameData.Data()->LumenspireStudent;
    if (!student) {
        Debug::Log("DownloadUserDataAsync failed with error: Student user is null");
        co_return APIResponse<>::FromError(_texts->InitialUserDataStudentMissingErrorMsg.GetValue());
    }

    // The whole stack: the first download of a load sends no checksum.
    Task<Game::Tower::LumenspireStackDownload> stackDownload =
        _towerDownloader->GetLumenspireStackAsync(student, std::nullopt, cancellation, {});
    const Game::Tower::LumenspireStackDownload download = co_await stackDownload;
    // Only a response that is present and failed returns its own error here. A missing response
    // falls through to the next test and is reported as a missing stack.
    if (download.Response && !download.Response->Success()) {
        Debug::Log(fmt::format("DownloadUserDataAsync GetLumenspireStackAsync failed with error: {}",
                               download.Response->Error().value_or("")));
        co_return Outcome(*download.Response);
    }
    if (!download.Response || !download.Response->Data() || !download.Response->Data()->Stack) {
        Debug::Log("DownloadUserDataAsync GetLumenspireStackAsync failed with error: Stack is null");
        co_return APIResponse<>::FromError(_texts->InitialUserDataStackMissingErrorMsg.GetValue());
    }
    const std::shared_ptr<Game::PlatformData::LumenspireStack> stack = download.Response->Data()->Stack;

    // The id is the UserId of the student just downloaded, not the studentId the load began with.
    // A student without one is queried with an empty id.
    Task<DatabaseResponse<Game::PlatformData::GetUserDetailsQueryData>> detailsQuery =
        _database->GetUserDetailsAsync(student->UserId.value_or(""), cancellation);
    const DatabaseResponse<Game::PlatformData::GetUserDetailsQueryData> details = co_await detailsQuery;
    if (!details.Success()) {
        Debug::Log(fmt::format("DownloadUserDataAsync GetUserDetailsAsync failed with error: {}",
                               details.Error().value_or("")));
        co_return Outcome(details);
    }
    if (!details.Data()) {
        Debug::Log("DownloadUserDataAsync GetUserDetailsAsync failed with error: Data is null");
        co_return APIResponse<>::FromError(_texts->InitialUserDetailsIsEmptyErrorMsg.GetValue());
    }

    // No wait lies between this check and the three setters, so no other work on this thread can
    // come between them and leave a mixture of two loads.
    cancellation.ThrowIfCancellationRequested();
    const std::optional<std::vector<Game::PlatformData::StudentUser>>& friends = gameData.Data()->StudentFriendList;
    _stateContainer->SetCurrentStudent(student);
    _stateContainer->SetCurrentUser(details.Data()->User);
    // A missing friend list is stored as an empty one, while the event below is given the optional
    // as it was received.
    _stateContainer->SetFriends(friends.value_or(std::vector<Game::PlatformData::StudentUser>{}));

    auto loaded = std::make_shared<const GameStudentDataLoadedEventArgs>(student, friends, stack);
    // Finished before the event is published, so subscribers are not called while the stack is
    // still waiting for its processing.
    if (_stackProcessor) _stackProcessor->PostProcessStack(*stack);
    // A load cancelled by now announces nothing; what the setters stored stays in place.
    cancellation.ThrowIfCancellationRequested();
    Task<void> publishing = _loadedPublisher->PublishAsync(std::move(loaded), cancellation);
    // Success is returned only once publishing has completed. An exception from it reaches the
    // handler in DownloadUserDataWithMessagesAsync and makes the load a failure.
    co_await publishing;
    co_return APIResponse<>::FromSuccess();
}

}  // namespace Game::PlatformData
