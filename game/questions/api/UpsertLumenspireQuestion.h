/*
 * Describes the JSON for reporting one answered question and for the level progress returned with
 * it. The activity carries the question's own facts, and the input around it adds the student, the
 * level and a timestamp. The response nests optional objects: output, then level progress, then
 * the single values. A reader has to check each layer on the way down, since any of them may be
 * absent.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/results/UtcDateTime.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UtcDateTimeJson.h"

namespace Game::Questions {

// One answered question as a learning activity.
struct LearningAppActivity {
    std::string Id;
    // Shown and answered times are sent as two separate instants, not as a duration, so the caller
    // has to take both from the same clock for the difference to mean anything.
    Base::Results::UtcDateTime ShownAt{};
    bool Correct = false;
    // Starts at 0, so the caller must set the count even for a question answered at the first try.
    std::int32_t Attempts = 0;
    Base::Results::UtcDateTime AnsweredAt{};
};

KORVO_RECORD_JSON(LearningAppActivity, Platform::Json::Member("id", &LearningAppActivity::Id),
                  Platform::Json::Member("shownAt", &LearningAppActivity::ShownAt),
                  Platform::Json::Member("correct", &LearningAppActivity::Correct),
                  Platform::Json::Member("attempts", &LearningAppActivity::Attempts),
                  Platform::Json::Member("answeredAt", &LearningAppActivity::AnsweredAt))

struct UpsertLumenspireQuestionInput {
    LearningAppActivity Activity;
    // Separate from the two times inside Activity; setting those does not fill this one.
    Base::Results::UtcDateTime Timestamp{};
    std::string StudentAccountId;
    std::string PlatformStudentId;
    // Sent as "levelId". The response's LevelProgress has an optional field of the same name.
    std::string LevelId;
};

KORVO_RECORD_JSON(UpsertLumenspireQuestionInput,
                  Platform::Json::Member("activity", &UpsertLumenspireQuestionInput::Activity),
                  Platform::Json::Member("timestamp", &UpsertLumenspireQuestionInput::Timestamp),
                  Platform::Json::Member("studentAccountId", &UpsertLumenspireQuestionInput::StudentAccountId),
                  Platform::Json::Member("platformStudentId", &UpsertLumenspireQuestionInput::PlatformStudentId),
                  Platform::Json::Member("levelId", &UpsertLumenspireQuestionInput::LevelId))

class UpsertLumenspireQuestionMutationParameters : public Game::PlatformData::GraphQlParameters {
public:
    UpsertLumenspireQuestionInput Input;
};

KORVO_RECORD_JSON(UpsertLumenspireQuestionMutationParameters,
                  Platform::Json::Member("input", &UpsertLumenspireQuestionMutationParameters::Input))

// A level's progress after an answer. Absent members stay absent: what an absent mastery
// means is the reader's decision.
struct LevelProgress {
    std::optional<std::string> LevelId;
    std::optional<std::string> LevelName;
    std::optional<std::string> StudentGrade;
    // Keep the difference between no value and 0: an unset optional means that no percentage was
    // reported, while 0 is a reported lack of progress. Reading it through value_or(0) would merge
    // the two.
    std::optional<float> MasteryPercentage;
    std::optional<Base::Results::UtcDateTime> MasteredAt;
};

// The last three entries leave their keys out when unset, so progress with only an id and a name
// is written without studentGrade, masteryPercentage or masteredAt. levelId and levelName do not
// ask for this.
KORVO_RECORD_JSON(LevelProgress, Platform::Json::Member("levelId", &LevelProgress::LevelId),
                  Platform::Json::Member("levelName", &LevelProgress::LevelName),
                  Platform::Json::Member("studentGrade", &LevelProgress::StudentGrade,
                                         {.NullValues = Platform::Json::Nulls::Omit}),
                  Platform::Json::Member("masteryPercentage", &LevelProgress::MasteryPercentage,
                                         {.NullValues = Platform::Json::Nulls::Omit}),
                  Platform::Json::Member("masteredAt", &LevelProgress::MasteredAt,
                                         {.NullValues = Platform::Json::Nulls::Omit}))

struct UpsertMasteryOutput {
    // Qualified because the member has the same name as its type. It can be empty even when the
    // output object around it is present.
    std::optional<Game::Questions::LevelProgress> LevelProgress;
};

KORVO_RECORD_JSON(UpsertMasteryOutput, Platform::Json::Member("levelProgress", &UpsertMasteryOutput::LevelProgress))

class UpsertLumenspireQuestionAPIResponse : public Game::PlatformData::GraphQlQueryData {
public:
    // The outermost of the optional layers. To reach a mastery percentage, check this, then its
    // LevelProgress, then MasteryPercentage; dereferencing an empty optional is undefined
    // behaviour.
    std::optional<UpsertMasteryOutput> UpsertLumenspireQuestionOutput;
};

KORVO_RECORD_JSON(UpsertLumenspireQuestionAPIResponse,
                  Platform::Json::Member("upsertLumenspireQuestion",
                                         &UpsertLumenspireQuestionAPIResponse::UpsertLumenspireQuestionOutput))

}  // namespace Game::Questions
