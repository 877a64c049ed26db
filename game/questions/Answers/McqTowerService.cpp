/*
 * Applies the outcome of one answered question to the active stack of the player's tower. After a
 * check that the stack and its owner fit the current student, a test answer moves the stack to its
 * next queued recommendation, or asks the refresh service for a new step when none is queued. Any
 * other intent writes the reported mastery, then either refreshes the step, when the standard has
 * just reached 100, or starts a stack update that nobody waits for.
 */
#include "game/questions/Answers/McqTowerService.h"

#include <utility>

#include "Platform/Log/Debug.h"
#include "game/platformdata/api/LumenspireStudent.h"

namespace Game::Questions {

using Game::PlatformData::StandardBasedStudentRecommendationsIntent;
using Platform::Async::CancellationToken;
using Platform::Async::Task;

McqTowerService::McqTowerService(Platform::Di::IObjectResolver& resolver)
    : _resolver(&resolver), _stateContainer(resolver.Resolve<Game::Startup::IStateContainer>()) {}

std::optional<std::string> McqTowerService::CurrentStudentId() const {
    const auto student = _stateContainer->CurrentStudent();
    return student ? student->StudentId : std::nullopt;
}

bool McqTowerService::IsStillCurrent(const std::shared_ptr<Game::PlatformData::LumenspireStack>& stack,
                                     const std::optional<std::string>& studentId) const {
    // Stacks are compared by pointer, so a replacement with the same contents still counts as
    // another stack.
    if (!_playerTower || !stack || _playerTower->ActiveStack() != stack) return false;
    if (CurrentStudentId() != studentId) return false;
    // A tower without an owner yet belongs to whoever is signed in.
    const auto owner = _playerTower->Owner();
    return !owner || owner->StudentId == studentId;
}

Task<void> McqTowerService::RefreshTowerAsync(std::shared_ptr<const GeneratedContent> generatedContent,
                                              StandardBasedStudentRecommendationsIntent intent,
                                              std::shared_ptr<const UpsertMasteryOutput> masteryOutput,
                                              CancellationToken cancellationToken) {
    // A lookup that finds nothing leaves the member null, so the next answer tries again.
    if (!_playerTower) _playerTower = _resolver->TryResolve<Game::Tower::IPlayerTower>();
    if (!_refresh) _refresh = _resolver->TryResolve<Game::Tower::ITowerRefreshService>();
    if (!_playerTower || !_refresh || !generatedContent) co_return;
    const auto stack = _playerTower->ActiveStack();
    const std::optional<std::string> studentId = CurrentStudentId();
    // Turns away a tower with no active stack and one whose owner is another student.
    if (!IsStillCurrent(stack, studentId)) {
        Platform::Log::Debug::LogWarning("Tower not refreshed after an answer: the tower is not the student's.");
        co_return;
    }

    if (intent == StandardBasedStudentRecommendationsIntent::Test) {
        if (stack->Recommendation.HasNextRecommendations()) {
            stack->ProcessNextRecommendation();
            co_return;
        }
        Task<bool> refreshing = _refresh->RefreshRecommendedStepAsync(cancellationToken);
        co_await refreshing;
        co_return;
    }

    // Without level progress the stack stays as it is: no mastery is written and no refresh
    // starts.
    if (!masteryOutput || !masteryOutput->LevelProgress) co_return;
    const LevelProgress& progress = *masteryOutput->LevelProgress;
    const std::string standardId = generatedContent->PlatformStandardId.value_or("");
    // Read before the update so that it holds the old value: 90 then 100 takes the refresh branch
    // below, while 100 then 100 goes on to the stack update.
    const float previous = stack->GetMasteryPercentage(standardId).first;
    _playerTower->UpdateStandardCompletion(standardId, progress.MasteredAt, progress.MasteryPercentage);
    if (previous < 100.0f && progress.MasteryPercentage.value_or(0.0f) >= 100.0f) {
        Task<bool> refreshing = _refresh->RefreshRecommendedStepAsync(cancellationToken);
        co_await refreshing;
        co_return;
    }
    const bool isDefault = _playerTower->GetDefaultStack() == stack;
    // Not awaited, so the returned task can complete while this update is still running.
    Platform::Async::Forget(_refresh->UpdateTowerWithNewStackAsync(stack, isDefault, cancellationToken));
}

}  // namespace Game::Questions
