/*
 * Passes question requests to the content cache and sends answers to the platform, keeping a
 * mastery figure per standard in step with both. A question handed out sets that figure from the
 * tower's active stack; a learning answer then moves it to the percentage the platform returns,
 * and reaching 100 may publish an event. Test answers and view records are sent without waiting,
 * so their failures reach only the log. A learning answer is awaited, and its result counts only
 * if the student and stack captured before sending are still current. The tracked figures and the
 * set of announced masteries share one lock, which is not held across an await or a publish.
 */
#include "game/questions/Answers/McqGeneratedContentService.h"

#include <utility>

#include "Platform/Log/Debug.h"

namespace Game::Questions {

using Game::PlatformData::StandardBasedStudentRecommendationsIntent;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Log::Debug;

namespace {

// Background records are only logged when they fail: their exception, else the fixed line
// with the error text. Cancellations are silent.
template <typename TData>
Task<void> LogIfFailedAsync(Task<McqResponse<TData>> call, std::string failureLine) {
    // The task and the failure line are by-value parameters, so the coroutine frame owns them and
    // they outlive the caller that forgot this task.
    const McqResponse<TData> result = co_await call;
    if (result.Success() || result.Cancelled()) co_return;
    if (result.Exception()) {
        Debug::LogException(result.Exception());
        co_return;
    }
    Debug::LogError(failureLine + result.Error().value_or(""));
}

}  // namespace

McqGeneratedContentService::McqGeneratedContentService(Platform::Di::IObjectResolver& resolver)
    : _resolver(&resolver),
      _database(resolver.Resolve<IMcqDatabaseService>()),
      _cache(resolver.Resolve<IMcqContentCacheService>()),
      _config(resolver.Resolve<MCQConfig>()),
      _stateContainer(resolver.Resolve<Game::Startup::IStateContainer>()),
      _levelMastered(resolver.Resolve<Platform::Bus::IPublisher<LevelMasteredEventArgs>>()) {}

// A missing part becomes empty but the underscore stays: course "c1" with standard "s2" gives
// "c1_s2", and without a course it gives "_s2".
std::string McqGeneratedContentService::LevelIdOf(const GeneratedContent& content) {
    return content.PlatformCourseId.value_or("") + "_" + content.PlatformStandardId.value_or("");
}

// Returns a copy of the figure made under the lock, so the caller holds no reference into the map.
// A standard tracked at 0 returns 0, which differs from an untracked one.
std::optional<float> McqGeneratedContentService::TrackedMastery(const std::string& platformStandardId) const {
    std::lock_guard lock(_trackedLock);
    const auto found = _tracked.find(platformStandardId);
    if (found == _tracked.end()) return std::nullopt;
    return found->second.Mastery;
}

std::shared_ptr<Game::PlatformData::LumenspireStack> McqGeneratedContentService::ActiveStack() {
    // The lookup is repeated on each call until it finds a tower, which is then kept. Callers must
    // expect null, both before that and when the tower has no active stack.
    if (!_playerTower) _playerTower = _resolver->TryResolve<Game::Tower::IPlayerTower>();
    return _playerTower ? _playerTower->ActiveStack() : nullptr;
}

Task<ContentResponse> McqGeneratedContentService::GenerateContentAsync(std::string contentTypeId,
                                                                       std::string standardId,
                                                                       CancellationToken cancellationToken) {
    Task<ContentResponse> getting =
        _cache->GetContentAsync(std::move(contentTypeId), std::move(standardId), cancellationToken);
    ContentResponse response = co_await getting;
    // A failed or cancelled request records no view and leaves the tracked figure as it was.
    if (response.Success()) {
        RecordView(response.Data());
        TakeBaselineFromTower(response.Data());
    }
    co_return response;
}

void McqGeneratedContentService::RecordView(std::shared_ptr<const GeneratedContent> content) {
    if (!content) return;
    // The view is sent with no cancellation token, so cancelling the question request afterwards
    // does not cancel its record.
    auto call =
        _database->RecordGeneratedContentViewAsync(content->GeneratedContentId.value_or(""), CancellationToken::None());
    Platform::Async::Forget(LogIfFailedAsync(std::move(call), "RecordGeneratedContentViewAsync failed with error: "));
}

// The tower's figure replaces the tracked one whenever a question is handed out, so a
// standard the tower shows below 100 can announce its mastery again (once per student).
void McqGeneratedContentService::TakeBaselineFromTower(const std::shared_ptr<const GeneratedContent>& content) {
    const auto stack = ActiveStack();
    if (!content || !stack) return;
    const std::string standardId = content->PlatformStandardId.value_or("");
    const float mastery = stack->GetMasteryPercentage(standardId).first;
    std::lock_guard lock(_trackedLock);
    // An existing record keeps its first content and only its figure is overwritten, downwards
    // too. With 100 tracked and 80 on the tower it becomes 80, which lets UpdateTrackedMastery
    // accept answers for this standard again.
    auto [record, created] = _tracked.try_emplace(standardId);
    if (created) record->second.Content = content;
    record->second.Mastery = mastery;
}

McqGeneratedContentService::AnswerOwner McqGeneratedContentService::CurrentOwner() {
    AnswerOwner owner;
    owner.Student = _stateContainer->CurrentStudent();
    if (owner.Student) owner.StudentId = owner.Student->StudentId;
    owner.Stack = ActiveStack();
    return owner;
}

// Compares the id as well as the pointers, which also catches an id changed inside the same
// student object. The owner's shared pointers keep the old objects alive, so a new student or
// stack cannot reuse their addresses and pass as the old one.
bool McqGeneratedContentService::IsStillOwner(const AnswerOwner& owner) {
    const auto student = _stateContainer->CurrentStudent();
    const std::optional<std::string> studentId = student ? student->StudentId : std::nullopt;
    return student == owner.Student && studentId == owner.StudentId && ActiveStack() == owner.Stack;
}

// Returns a successful response with no output before the platform has answered. Test answers
// therefore never touch the tracked mastery, and the caller cannot learn from the response that
// the send failed.
MasteryResponse McqGeneratedContentService::SendMasteryTest(const std::shared_ptr<const GeneratedContent>& content,
                                                            MasteryTestQuestionResult testResult,
                                                            Base::Results::UtcDateTime timestamp) {
    const auto student = _stateContainer->CurrentStudent();
    const std::string studentId = student ? student->StudentId.value_or("") : std::string();
    UpsertLumenspireMasteryTestInput input;
    // The platform takes the student id as the test's id as well.
    input.PlatformStudentId = studentId;
    input.StudentAccountId = studentId;
    input.MasteryTestId = studentId;
    input.Subject = _config->Subject;
    input.AcademicCourseName = content->CourseName.value_or("");
    input.PlatformStandardId = content->PlatformStandardId.value_or("");
    input.QuestionId = content->GeneratedContentId.value_or("");
    input.Result = testResult;
    input.Timestamp = timestamp;
    auto call = _database->UpsertLumenspireMasteryTestAsync(std::move(input), CancellationToken::None());
    Platform::Async::Forget(LogIfFailedAsync(std::move(call), "UpsertLumenspireMasteryTestAsync failed with error: "));
    return MasteryResponse::FromResult(nullptr);
}

Task<MasteryResponse> McqGeneratedContentService::UpsertLumenspireQuestionAsync(
    Base::Results::UtcDateTime shownAt, std::string triggerId, MasteryTestQuestionResult testResult,
    std::shared_ptr<const GeneratedContent> generatedContent, StandardBasedStudentRecommendationsIntent intent,
    CancellationToken cancellationToken) {
    // Taken before anything is awaited, so the answer time excludes the time spent sending.
    const Base::Results::UtcDateTime timestamp = Base::Results::UtcNow();
    if (!generatedContent) co_return MasteryResponse::FromError("No question to answer.");
    if (intent == StandardBasedStudentRecommendationsIntent::Test) {
        co_return SendMasteryTest(generatedContent, testResult, timestamp);
    }

    LearningAppActivity activity;
    activity.Id = generatedContent->GeneratedContentId.value_or("");
    activity.ShownAt = shownAt;
    activity.Correct = testResult == MasteryTestQuestionResult::Correct;
    activity.Attempts = 1;
    activity.AnsweredAt = timestamp;

    // The owner and the recommended flag are both captured before the await, because the student,
    // the stack or its recommendation may change while the answer is out.
    const AnswerOwner owner = CurrentOwner();
    bool recommended = false;
    if (owner.Stack) {
        const auto& current = owner.Stack->Recommendation.CurrentRecommendedStandard();
        // Both ids must be present to match; two missing ids do not count as recommended.
        recommended = current && current->PlatformStandardId && generatedContent->PlatformStandardId &&
                      *current->PlatformStandardId == *generatedContent->PlatformStandardId;
    }
    const std::string studentId = owner.StudentId.value_or("");
    Task<McqResponse<UpsertLumenspireQuestionAPIResponse>> sending = _database->UpsertLumenspireQuestionAsync(
        std::move(activity), timestamp, studentId, studentId, LevelIdOf(*generatedContent), cancellationToken);
    const McqResponse<UpsertLumenspireQuestionAPIResponse> response = co_await sending;
    if (response.Cancelled()) co_return MasteryResponse::FromCancelled();
    if (!response.Success()) co_return MasteryResponse::FromException(response.Exception());
    // Checked right after the await and before anything is tracked. The platform has already
    // accepted the answer here; only its local effect is dropped.
    if (!IsStillOwner(owner)) {
        Debug::LogWarning("Answer dropped: the student or the game load changed while it was sent.");
        co_return MasteryResponse::FromCancelled();
    }

    std::shared_ptr<const UpsertMasteryOutput> output;
    if (response.Data() && response.Data()->UpsertLumenspireQuestionOutput) {
        output = std::make_shared<const UpsertMasteryOutput>(*response.Data()->UpsertLumenspireQuestionOutput);
    }
    // No level progress or no percentage counts as 0.
    const float percentage =
        output && output->LevelProgress ? output->LevelProgress->MasteryPercentage.value_or(0.0f) : 0.0f;
    // Passes the captured student id rather than reading the current one again, so the
    // announcement is filed under whoever answered.
    UpdateTrackedMastery(triggerId, generatedContent, percentage, recommended, owner.StudentId);
    co_return MasteryResponse::FromResult(std::move(output));
}

void McqGeneratedContentService::UpdateTrackedMastery(const std::string& triggerId,
                                                      const std::shared_ptr<const GeneratedContent>& content,
                                                      float percentage, bool recommended,
                                                      const std::optional<std::string>& studentId) {
    if (!content) return;
    const std::string standardId = content->PlatformStandardId.value_or("");
    bool announce = false;
    {
        // The lock covers the check, the update and the announced set together, so two answers
        // reaching 100 cannot both announce.
        std::lock_guard lock(_trackedLock);
        auto [record, created] = _tracked.try_emplace(standardId);
        if (created) record->second.Content = content;
        // Mastered before, or shown as learned when the question was handed out.
        if (record->second.IsMastered()) return;
        // Below 100 the platform's figure is taken as it comes, even when lower: 60 followed by 40
        // leaves 40. Once 100 is stored, the return above ignores further answers until
        // TakeBaselineFromTower lowers it.
        record->second.Mastery = percentage;
        // The insert runs only at 100 or more and yields true only for a new pair. If a student
        // goes 100, 80, 100, the second rise finds the pair present and stays silent.
        if (percentage >= 100.0f) announce = _announced.emplace(studentId.value_or(""), standardId).second;
    }
    // Published after the lock is released: the mutex is not recursive, so a handler calling
    // TrackedMastery on this thread would otherwise lock it twice.
    if (announce) _levelMastered->Publish(LevelMasteredEventArgs(content, triggerId, recommended));
}

}  // namespace Game::Questions
