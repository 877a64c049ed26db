/*
 * Describes the JSON for sending one mastery test answer to the platform and for the ids that come
 * back. The caller fills the input, the parameters wrap it under "input", and the response unwraps
 * an optional output from "upsertLumenspireMasteryTest". Request fields are plain values, so one
 * left unset is still sent with its default, whereas response fields are optional and can show
 * that a value was absent.
 */
#pragma once

#include <optional>
#include <string>

#include "base/results/UtcDateTime.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UtcDateTimeJson.h"
#include "game/questions/api/QuestionEnums.h"

namespace Game::Questions {

// One answer of a mastery test; the caller fills every member.
struct UpsertLumenspireMasteryTestInput {
    // Two separate ids name the student, this one and StudentAccountId below. Both are plain
    // strings, so the compiler will not notice if they are swapped.
    std::string PlatformStudentId;
    std::string StudentAccountId;
    std::string Subject;
    std::string AcademicCourseName;
    std::string PlatformStandardId;
    std::string MasteryTestId;
    std::string QuestionId;
    // The default is a real result, not a neutral one: an input whose Result is never assigned
    // reports a correct answer. It is written in lower case, for example "incorrect" for
    // MasteryTestQuestionResult::Incorrect.
    MasteryTestQuestionResult Result = MasteryTestQuestionResult::Correct;
    // The braces value-initialise the time, so an unset one has a defined value, but that is not
    // the current time.
    Base::Results::UtcDateTime Timestamp{};
};

// The keys are camelCase and stand apart from the field names; changing one changes what the
// platform receives.
KORVO_RECORD_JSON(UpsertLumenspireMasteryTestInput,
                  Platform::Json::Member("platformStudentId", &UpsertLumenspireMasteryTestInput::PlatformStudentId),
                  Platform::Json::Member("studentAccountId", &UpsertLumenspireMasteryTestInput::StudentAccountId),
                  Platform::Json::Member("subject", &UpsertLumenspireMasteryTestInput::Subject),
                  Platform::Json::Member("academicCourseName", &UpsertLumenspireMasteryTestInput::AcademicCourseName),
                  Platform::Json::Member("platformStandardId", &UpsertLumenspireMasteryTestInput::PlatformStandardId),
                  Platform::Json::Member("masteryTestId", &UpsertLumenspireMasteryTestInput::MasteryTestId),
                  Platform::Json::Member("questionId", &UpsertLumenspireMasteryTestInput::QuestionId),
                  Platform::Json::Member("result", &UpsertLumenspireMasteryTestInput::Result),
                  Platform::Json::Member("timestamp", &UpsertLumenspireMasteryTestInput::Timestamp))

class UpsertLumenspireMasteryTestMutationParameters : public Game::PlatformData::GraphQlParameters {
public:
    UpsertLumenspireMasteryTestInput Input;
};

KORVO_RECORD_JSON(UpsertLumenspireMasteryTestMutationParameters,
                  Platform::Json::Member("input", &UpsertLumenspireMasteryTestMutationParameters::Input))

// The platform's ids of the stored result; the game reads none of them.
struct UpsertMasteryTestStudentActivityOutput {
    // Each id is optional on its own, so the presence of one says nothing about the others.
    std::optional<std::string> PlatformMasteryTestId;
    std::optional<std::string> PlatformMasteryTestQuestionId;
    std::optional<std::string> PlatformMasteryTestResultId;
    std::optional<std::string> PlatformMasteryTestQuestionResultId;
    std::optional<std::string> LevelMasteryId;
};

// Only levelMasteryId asks for its key to be omitted when it has no value; the other four keep the
// macro's default treatment of nulls.
KORVO_RECORD_JSON(UpsertMasteryTestStudentActivityOutput,
                  Platform::Json::Member("platformMasteryTestId",
                                         &UpsertMasteryTestStudentActivityOutput::PlatformMasteryTestId),
                  Platform::Json::Member("platformMasteryTestQuestionId",
                                         &UpsertMasteryTestStudentActivityOutput::PlatformMasteryTestQuestionId),
                  Platform::Json::Member("platformMasteryTestResultId",
                                         &UpsertMasteryTestStudentActivityOutput::PlatformMasteryTestResultId),
                  Platform::Json::Member("platformMasteryTestQuestionResultId",
                                         &UpsertMasteryTestStudentActivityOutput::PlatformMasteryTestQuestionResultId),
                  Platform::Json::Member("levelMasteryId", &UpsertMasteryTestStudentActivityOutput::LevelMasteryId,
                                         {.NullValues = Platform::Json::Nulls::Omit}))

class UpsertLumenspireMasteryTestAPIResponse : public Game::PlatformData::GraphQlQueryData {
public:
    // The member shares its type's name, so the type is written with its full namespace to keep
    // the two apart. It is empty when the response holds no output object.
    std::optional<Game::Questions::UpsertMasteryTestStudentActivityOutput> UpsertMasteryTestStudentActivityOutput;
};

KORVO_RECORD_JSON(
    UpsertLumenspireMasteryTestAPIResponse,
    Platform::Json::Member("upsertLumenspireMasteryTest",
                           &UpsertLumenspireMasteryTestAPIResponse::UpsertMasteryTestStudentActivityOutput))

}  // namespace Game::Questions
