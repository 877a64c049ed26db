#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Di/IObjectResolver.h"
#include "game/questions/Answers/MasteryTrackRecord.h"
#include "game/questions/api/IMcqContentCacheService.h"
#include "game/questions/api/IMcqDatabaseService.h"
#include "game/questions/api/IMcqGeneratedContentService.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/McqEventArgs.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/tower/api/IPlayerTower.h"

namespace Game::Questions {

// Hands out questions, records views and answers, and tracks each standard's mastery.
//
// A learning answer is for the student, and the tower stack, current when it was sent: when
// either changed by the time the platform answered (a sign-out, another student, a new
// game load), the answer is dropped as cancelled and tracks nothing, so no mastery, event
// or reward lands on whoever is signed in then. A standard announces its mastery with
// LevelMasteredEventArgs once per student: a later demotion below 100 and a second rise do
// not announce it again, so its reward is paid once.
//
// The own tower is looked up on first use: the root scope is built before the world scene.
class McqGeneratedContentService final : public IMcqGeneratedContentService {
public:
    explicit McqGeneratedContentService(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<ContentResponse> GenerateContentAsync(
        std::string contentTypeId, std::string standardId,
        Platform::Async::CancellationToken cancellationToken) override;
    Platform::Async::Task<MasteryResponse> UpsertLumenspireQuestionAsync(
        Base::Results::UtcDateTime shownAt, std::string triggerId, MasteryTestQuestionResult testResult,
        std::shared_ptr<const GeneratedContent> generatedContent,
        Game::PlatformData::StandardBasedStudentRecommendationsIntent intent,
        Platform::Async::CancellationToken cancellationToken) override;

    // The tracked mastery of a standard; none when nothing was tracked for it.
    std::optional<float> TrackedMastery(const std::string& platformStandardId) const;

    // "<PlatformCourseId>_<PlatformStandardId>".
    static std::string LevelIdOf(const GeneratedContent& content);

private:
    // Whom an answer is for: the student and the tower stack current when it was sent.
    struct AnswerOwner {
        std::optional<std::string> StudentId;
        std::shared_ptr<const Game::PlatformData::LumenspireStudent> Student;
        std::shared_ptr<const Game::PlatformData::LumenspireStack> Stack;
    };

    void RecordView(std::shared_ptr<const GeneratedContent> content);
    void TakeBaselineFromTower(const std::shared_ptr<const GeneratedContent>& content);
    void UpdateTrackedMastery(const std::string& triggerId, const std::shared_ptr<const GeneratedContent>& content,
                              float percentage, bool recommended, const std::optional<std::string>& studentId);
    MasteryResponse SendMasteryTest(const std::shared_ptr<const GeneratedContent>& content,
                                    MasteryTestQuestionResult testResult, Base::Results::UtcDateTime timestamp);
    AnswerOwner CurrentOwner();
    bool IsStillOwner(const AnswerOwner& owner);
    std::shared_ptr<Game::PlatformData::LumenspireStack> ActiveStack();

    Platform::Di::IObjectResolver* _resolver;
    std::shared_ptr<IMcqDatabaseService> _database;
    std::shared_ptr<IMcqContentCacheService> _cache;
    std::shared_ptr<const MCQConfig> _config;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Platform::Bus::IPublisher<LevelMasteredEventArgs>> _levelMastered;
    std::shared_ptr<Game::Tower::IPlayerTower> _playerTower;

    // Main thread only in practice; locked all the same, as the map may be read elsewhere.
    mutable std::mutex _trackedLock;
    std::map<std::string, MasteryTrackRecord, std::less<>> _tracked;
    // (student id, platform standard id) of every mastery announced.
    std::set<std::pair<std::string, std::string>> _announced;
};

}  // namespace Game::Questions
