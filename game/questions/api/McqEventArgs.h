#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectHandle.h"
#include "base/results/UtcDateTime.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/questions/api/GeneratedContent.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/QuestionEnums.h"
#include "game/questions/api/UpsertLumenspireQuestion.h"

namespace Game::Questions {

class ICustomMcqHandler;
struct ChestData;

// The base of every question message: SourceId is the McqId of the trigger that owns the
// question run.
class BaseMcqEventArgs {
public:
    explicit BaseMcqEventArgs(std::string sourceId) : SourceId(std::move(sourceId)) {}
    virtual ~BaseMcqEventArgs() = default;

    std::string SourceId;
};

// A question run's phase changed. The start and end kinds travel on one broker; receivers
// tell them apart by their dynamic type (a start is any McqStartEventArgs).
class McqPhaseChangeEventArgs : public BaseMcqEventArgs {
public:
    McqPhaseChangeEventArgs(std::string sourceId, Game::Questions::McqPhase phase)
        : BaseMcqEventArgs(std::move(sourceId)), McqPhase(phase) {}

    Game::Questions::McqPhase McqPhase = Game::Questions::McqPhase::None;
};

// A question run begins (published once per run by its trigger) or goes on with new
// settings (handed to the popup only, after an answer).
class McqStartEventArgs : public McqPhaseChangeEventArgs {
public:
    explicit McqStartEventArgs(std::string sourceId)
        : McqPhaseChangeEventArgs(std::move(sourceId), Game::Questions::McqPhase::InProgress) {}

    // A copy of the same kind, for a receiver that keeps the message past its publication.
    virtual std::shared_ptr<const McqStartEventArgs> Clone() const {
        return std::make_shared<const McqStartEventArgs>(*this);
    }

    // The run's handler while the component that owns it lives; none once it is destroyed.
    // A handler that is no component counts as living for as long as the run.
    ICustomMcqHandler* LiveCustomBehaviour() const {
        if (_behaviourIsComponent && !_behaviourComponent) return nullptr;
        return CustomBehaviour;
    }
    void SetCustomBehaviour(ICustomMcqHandler* handler, Platform::Engine::Component* owner) {
        CustomBehaviour = handler;
        _behaviourComponent = owner;
        _behaviourIsComponent = owner != nullptr;
    }

    std::string Subject;
    std::string ContentTypeId;
    std::string PlatformStandardId;
    std::string ThirdPartyLevelId;
    Game::PlatformData::StandardBasedStudentRecommendationsIntent Intent =
        Game::PlatformData::StandardBasedStudentRecommendationsIntent::Learn;
    // Set through SetCustomBehaviour; read through LiveCustomBehaviour.
    ICustomMcqHandler* CustomBehaviour = nullptr;
    std::string CustomTitle;
    std::string McqTriggerInternalName;

private:
    Platform::Engine::ObjectHandle<Platform::Engine::Component> _behaviourComponent;
    bool _behaviourIsComponent = false;
};

// A run of a block popup's learning row, about that row's block.
class LessonMcqStartEventArgs : public McqStartEventArgs {
public:
    using McqStartEventArgs::McqStartEventArgs;
    std::shared_ptr<const McqStartEventArgs> Clone() const override {
        return std::make_shared<const LessonMcqStartEventArgs>(*this);
    }

    std::string BlockStandardId;
};

// A run of a clickable world entity, with its progress when the message was built.
class WorldEntityMcqStartEventArgs : public McqStartEventArgs {
public:
    using McqStartEventArgs::McqStartEventArgs;
    std::shared_ptr<const McqStartEventArgs> Clone() const override {
        return std::make_shared<const WorldEntityMcqStartEventArgs>(*this);
    }

    int AnsweredCount = 0;
    int RequiredCount = 0;
};

// A treasure chest's run; ChestData is the chest's kind in the chest configuration.
class TreasureChestMcqStartEventArgs : public WorldEntityMcqStartEventArgs {
public:
    using WorldEntityMcqStartEventArgs::WorldEntityMcqStartEventArgs;
    std::shared_ptr<const McqStartEventArgs> Clone() const override {
        return std::make_shared<const TreasureChestMcqStartEventArgs>(*this);
    }

    const Game::Questions::ChestData* ChestData = nullptr;
};

// A question run ended.
class McqEndEventArgs : public McqPhaseChangeEventArgs {
public:
    explicit McqEndEventArgs(std::string sourceId)
        : McqPhaseChangeEventArgs(std::move(sourceId), Game::Questions::McqPhase::Completed) {}
};

// The student chose an answer (published asynchronously by the answer button, which waits
// for every subscriber). Question: the question text as shown.
class McqChoiceSelectEventArgs : public BaseMcqEventArgs {
public:
    McqChoiceSelectEventArgs(std::string sourceId, McqOption option,
                             std::shared_ptr<const Game::Questions::GeneratedContent> generatedContent,
                             std::string question)
        : BaseMcqEventArgs(std::move(sourceId)),
          Option(std::move(option)),
          GeneratedContent(std::move(generatedContent)),
          Question(std::move(question)) {}

    McqOption Option;
    std::shared_ptr<const Game::Questions::GeneratedContent> GeneratedContent;
    std::string Question;
};

// A quest item's progress of correct answers.
class MCQItemAnswersChangedEventArgs : public BaseMcqEventArgs {
public:
    MCQItemAnswersChangedEventArgs(std::string sourceId, int correctAnswers, int requiredAnswers)
        : BaseMcqEventArgs(std::move(sourceId)), CorrectAnswers(correctAnswers), RequiredAnswers(requiredAnswers) {}

    int CorrectAnswers = 0;
    int RequiredAnswers = 0;
};

// One interval of the student's time on the server clock: playing (no level) or answering
// the questions of one level. StartTime equal to EndTime marks the start of an interval.
struct McqLearningSessionEventArgs {
    std::string StudentId;
    Base::Results::UtcDateTime StartTime;
    Base::Results::UtcDateTime EndTime;
    std::optional<std::string> LevelId;
};

// The next question of the popup belongs to another level.
struct McqLevelChangeEventArgs {
    std::string ThirdPartyLevelId;
};

// A question report: started from the question popup, completed by the report form. Both
// kinds travel on one broker.
class McqReportEventArgs {
public:
    explicit McqReportEventArgs(std::string generatedContentId) : GeneratedContentId(std::move(generatedContentId)) {}
    virtual ~McqReportEventArgs() = default;

    std::string GeneratedContentId;
};

class McqReportStartEventArgs : public McqReportEventArgs {
public:
    using McqReportEventArgs::McqReportEventArgs;
};

class McqReportCompleteEventArgs : public McqReportEventArgs {
public:
    McqReportCompleteEventArgs(std::string generatedContentId, Game::Questions::ReportReason reason)
        : McqReportEventArgs(std::move(generatedContentId)), ReportReason(std::move(reason)) {}

    Game::Questions::ReportReason ReportReason;
};

// A treasure chest was opened by its last required answer.
struct ChestClaimedEventArgs {
    const Game::Questions::ChestData* ChestData = nullptr;
};

// A standard reached full mastery through an answer. WasRecommended: the standard was the
// stack's recommended one when the answer was sent.
class LevelMasteredEventArgs : public BaseMcqEventArgs {
public:
    LevelMasteredEventArgs(std::shared_ptr<const Game::Questions::GeneratedContent> generatedContent,
                           std::string sourceId, bool wasRecommended)
        : BaseMcqEventArgs(std::move(sourceId)),
          GeneratedContent(std::move(generatedContent)),
          WasRecommended(wasRecommended) {}

    std::shared_ptr<const Game::Questions::GeneratedContent> GeneratedContent;
    bool WasRecommended = false;
};

// The rewards paid for a mastered standard, for the rewards popup.
class McqRewardsEarnedEventArgs {
public:
    McqRewardsEarnedEventArgs(std::shared_ptr<const Game::Questions::GeneratedContent> generatedContent,
                              std::vector<McqReward> rewards)
        : GeneratedContent(std::move(generatedContent)), Rewards(std::move(rewards)) {}

    std::shared_ptr<const Game::Questions::GeneratedContent> GeneratedContent;
    std::vector<McqReward> Rewards;
};

}  // namespace Game::Questions
