/*
 * Holds back the game load until the student's profile is complete. The load calls the prepare
 * handler, which asks the platform for the student's record and, if the preferred name is blank,
 * publishes a request and waits on a shared waiter. A dialog that registered as answerer sends the
 * student's input to the completion method, which updates the platform, refreshes the user and
 * then releases the waiter. Dialogs must register before the load asks, or the load fails at once.
 */
#include "game/profile/ProfileCompletion/ProfileCompletionService.h"

#include <stdexcept>

#include "Platform/Async/CancellableWait.h"
#include "Platform/Log/Debug.h"
#include "base/utils/StringUtils.h"
#include "game/platformdata/api/GetLumenspireStudent.h"
#include "game/platformdata/api/LumenspireCompleteProfile.h"
#include "game/platformdata/api/LumenspireStudent.h"

namespace Game::Profile {

namespace {

// The one error for both cases in which nobody can end the wait: no answerer when the load asks,
// and the last answerer leaving while it waits.
std::exception_ptr NoAnswerer() {
    return std::make_exception_ptr(
        std::runtime_error("The student's profile must be completed in the game's window before the game can load."));
}

}  // namespace

using Base::Results::APIResponse;
using Game::PlatformData::LumenspireCompleteProfileResult;
using Game::Startup::GameLoadPrepareRequestInput;
using Game::Startup::GameLoadPrepareRequestOutput;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

// Registration comes last, in the body, because it hands out this object: by then the members a
// handler call uses are set.
ProfileCompletionService::ProfileCompletionService(Platform::Di::IObjectResolver& resolver)
    : _authServices(resolver.Resolve<Game::Auth::IAuthenticationServiceCollection>()),
      _database(resolver.Resolve<Game::PlatformData::IDatabaseService>()),
      _gameConfig(resolver.Resolve<Game::Startup::GameConfig>()),
      _texts(resolver.Resolve<Game::UI::LocalizationDatabase>()),
      _requests(resolver.Resolve<Platform::Bus::IPublisher<Game::Startup::CompleteProfileRequestedEventArgs>>()),
      _signUp(resolver.Resolve<Game::Auth::ISignUpService>()),
      _prepareHandlers(resolver.Resolve<PrepareHandlers>()) {
    // Not owned by the fan-out: it only points back at this service while it lives.
    _prepareHandlers->RegisterHandler(std::shared_ptr<PrepareHandlers::Handler>(std::shared_ptr<void>(), this));
}

ProfileCompletionService::~ProfileCompletionService() {
    // This new pointer equals the registered one, as shared_ptr compares the stored address; it
    // owns nothing, so dropping it deletes nothing.
    _prepareHandlers->UnregisterHandler(std::shared_ptr<PrepareHandlers::Handler>(std::shared_ptr<void>(), this));
}

// Folds a missing auth service, a missing user, a failed lookup and an empty id into none, so
// callers have one case to test.
std::optional<std::string> ProfileCompletionService::SignedInStudentId() const {
    const auto auth = _authServices->GetGraphQLAuthService();
    const auto user = auth ? auth->CurrentUser() : nullptr;
    std::optional<std::string> studentId;
    if (!user || !user->TryGetStudentId(studentId) || !studentId || studentId->empty()) return std::nullopt;
    return studentId;
}

Task<bool> ProfileCompletionService::IsProfileCompleteAsync(CancellationToken cancellation) {
    // A load without a student id stops at its own check, with its own error code.
    const std::optional<std::string> studentId = SignedInStudentId();
    if (!studentId) co_return true;
    const auto response = co_await _database->GetLumenspireStudentAsync(*studentId, cancellation);
    // The exception goes up to InvokeAsync, which turns it into a failed output for the load.
    if (!response.Success()) std::rethrow_exception(response.Exception());
    const auto& data = response.Data();
    if (!data || !data->LumenspireStudent)
        throw std::runtime_error("The learning platform sent no record of student " + *studentId);
    // A name that is missing, empty or made of white space, such as "  ", means the profile is
    // still incomplete.
    co_return !Base::Utils::StringUtils::IsNullOrWhiteSpace(data->LumenspireStudent->PreferredName.value_or(""));
}

// Reports failure through its output: whatever is thrown inside, cancellation included, is caught
// and handed to the load as the output's error. A default output lets the load go on.
Task<GameLoadPrepareRequestOutput> ProfileCompletionService::InvokeAsync(GameLoadPrepareRequestInput,
                                                                         CancellationToken cancellation) {
    std::exception_ptr failure;
    try {
        if (co_await IsProfileCompleteAsync(cancellation)) co_return GameLoadPrepareRequestOutput();
        if (_answerers->count == 0) {
            Platform::Log::Debug::LogError(
                "The student's profile needs completing, and no complete-profile dialog is there to ask");
            co_return GameLoadPrepareRequestOutput(true, NoAnswerer());
        }
        auto waiter = std::make_shared<Platform::Async::TaskCompletionSource<bool>>();
        // The waiter must be in place before the request is published: a dialog could answer
        // during Publish, and its completion would otherwise find nothing to release.
        _answerers->waiter = waiter;
        Platform::Log::Debug::Log("The student's profile needs completing; the game load waits for it");
        _requests->Publish(Game::Startup::CompleteProfileRequestedEventArgs{});
        co_await Platform::Async::WaitWithCancellation(waiter->GetTask(), cancellation);
        // If the completion and a cancellation arrive together, the cancellation wins and the load
        // gets a failed output.
        cancellation.ThrowIfCancellationRequested();
        co_return GameLoadPrepareRequestOutput();
    } catch (...) {
        failure = std::current_exception();
    }
    co_return GameLoadPrepareRequestOutput(true, failure);
}

// Counts the caller as an answerer until the returned subscription ends. With two registered, the
// first to leave brings the count to 1 and changes nothing; the second brings it to 0 and fails
// the waiter, if a load has made one.
Platform::Bus::Subscription ProfileCompletionService::RegisterAnswerer() {
    ++_answerers->count;
    // The lambda holds the shared state and not this service, so a subscription may end after the
    // service is gone.
    return Platform::Bus::Subscription([answerers = _answerers] {
        if (--answerers->count > 0 || !answerers->waiter) return;
        answerers->waiter->TrySetException(NoAnswerer());
    });
}

Task<APIResponse<>> ProfileCompletionService::TryCompleteProfileAsync(std::string preferredName, std::string grade,
                                                                      std::optional<std::string> referrerUsername,
                                                                      CancellationToken cancellationToken) {
    const std::optional<std::string> studentId = SignedInStudentId();
    // Without a student id nothing is sent to the platform and nothing is reported to the sign-up
    // service.
    if (!studentId) co_return APIResponse<>::FromError(_texts->StudentIdNotFoundErrorMessage.GetValue());

    Game::PlatformData::LumenspireCompleteProfileInput input;
    input.StudentId = studentId;
    input.Grade = std::move(grade);
    input.Subject = _gameConfig->Subject;
    input.PreferredName = std::move(preferredName);
    input.ReferredByUsername = referrerUsername;
    const auto response = co_await _database->LumenspireCompleteProfileAsync(std::move(input), cancellationToken);
    if (!response.Success()) {
        Report(referrerUsername, response.Exception());
        co_return APIResponse<>::FromException(response.Exception());
    }
    const auto& data = response.Data();
    // A response without data or output gives no result. An empty optional equals no enumerator,
    // so that case falls through to the default error text below.
    const std::optional<LumenspireCompleteProfileResult> result =
        data && data->Output ? data->Output->Result : std::nullopt;
    // Already complete on the platform: the student may play, so it counts as done.
    if (result == LumenspireCompleteProfileResult::Success ||
        result == LumenspireCompleteProfileResult::ProfileAlreadyComplete) {
        // The refresh comes before the release, so the load resumes with the refreshed user. If
        // the refresh throws or is cancelled, the waiter is not released here and the load keeps
        // waiting.
        co_await _authServices->GetGraphQLAuthService()->RefreshUserAsync(cancellationToken);
        cancellationToken.ThrowIfCancellationRequested();
        // There is no waiter when the profile is completed without a load having asked for it.
        if (_answerers->waiter) _answerers->waiter->TrySetResult(true);
        Report(referrerUsername, nullptr);
        co_return APIResponse<>::FromSuccess();
    }
    const std::string& message = result == LumenspireCompleteProfileResult::Inappropriate
                                     ? _texts->InappropriatePreferredNameErrorMsg.GetValue()
                                     : _texts->DefaultCompleteProfileError.GetValue();
    // A refusal leaves the waiter alone, so the student can try again with another name while the
    // load still waits.
    Report(referrerUsername, std::make_exception_ptr(std::runtime_error(message)));
    co_return APIResponse<>::FromError(message);
}

// Passes the outcome on through the sign-up notification, marked as a profile completion; a null
// error stands for success.
void ProfileCompletionService::Report(const std::optional<std::string>& referrerUsername, std::exception_ptr error) {
    _signUp->NotifySignUp(referrerUsername, std::move(error), "", "", Game::Auth::SignUpEventType::ProfileCompletion);
}

}  // namespace Game::Profile
