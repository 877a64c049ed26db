#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/StudentIdQueryParameter.h"

namespace Game::PlatformData {

// The stack query's input: the student, the subject, the checksum of the stack held (none
// asks for the whole stack), what to include, and this build's version. The checksum and
// the version are left out when they have no value; the flags are always sent.
class GetLumenspireStackInput : public StudentIdQueryParameter {
public:
    GetLumenspireStackInput() = default;
    GetLumenspireStackInput(std::string studentId, std::optional<std::string> subject,
                            std::optional<std::string> checksum, std::optional<std::string> appVersion,
                            bool includeNextRecommendedSteps, bool includeRewards, bool includeStudentBalance)
        : StudentIdQueryParameter(std::move(studentId)),
          Subject(std::move(subject)),
          Checksum(std::move(checksum)),
          IncludeNextRecommendedSteps(includeNextRecommendedSteps),
          IncludeRewards(includeRewards),
          IncludeStudentBalance(includeStudentBalance),
          AppVersion(std::move(appVersion)) {}

    std::optional<std::string> Subject;
    std::optional<std::string> Checksum;
    bool IncludeNextRecommendedSteps = false;
    bool IncludeRewards = false;
    bool IncludeStudentBalance = false;
    std::optional<std::string> AppVersion;
};

KORVO_RECORD_JSON(GetLumenspireStackInput, Platform::Json::Member("studentId", &GetLumenspireStackInput::StudentId),
                  Platform::Json::Member("subject", &GetLumenspireStackInput::Subject),
                  Platform::Json::Member("checksum", &GetLumenspireStackInput::Checksum,
                                         {.NullValues = Platform::Json::Nulls::Omit}),
                  Platform::Json::Member("includeNextRecommendedSteps",
                                         &GetLumenspireStackInput::IncludeNextRecommendedSteps),
                  Platform::Json::Member("includeRewards", &GetLumenspireStackInput::IncludeRewards),
                  Platform::Json::Member("includeStudentBalance", &GetLumenspireStackInput::IncludeStudentBalance),
                  Platform::Json::Member("appVersion", &GetLumenspireStackInput::AppVersion,
                                         {.NullValues = Platform::Json::Nulls::Omit}))

// Variables of the stack queries (the whole stack and the next recommended steps).
class GetLumenspireStackParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::GetLumenspireStackInput> Input;
};

KORVO_RECORD_JSON(GetLumenspireStackParameters, Platform::Json::Member("input", &GetLumenspireStackParameters::Input))

// Response data of the stack queries.
class GetLumenspireStackQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::shared_ptr<Game::PlatformData::LumenspireStack> Stack;
};

KORVO_RECORD_JSON(GetLumenspireStackQueryData,
                  Platform::Json::Member("getLumenspireStack", &GetLumenspireStackQueryData::Stack))

}  // namespace Game::PlatformData
