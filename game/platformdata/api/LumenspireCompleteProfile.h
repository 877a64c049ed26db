#pragma once

#include <optional>
#include <string>

#include "Platform/Json/EnumNames.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The rest of a student's profile, given after a federated sign-in.
class LumenspireCompleteProfileInput {
public:
    std::optional<std::string> StudentId;
    std::optional<std::string> Grade;
    std::optional<std::string> PreferredName;
    std::optional<std::string> Subject;
    std::optional<std::string> ReferredByUsername;
};

KORVO_RECORD_JSON(LumenspireCompleteProfileInput,
                  Platform::Json::Member("studentId", &LumenspireCompleteProfileInput::StudentId),
                  Platform::Json::Member("grade", &LumenspireCompleteProfileInput::Grade),
                  Platform::Json::Member("preferredName", &LumenspireCompleteProfileInput::PreferredName),
                  Platform::Json::Member("subject", &LumenspireCompleteProfileInput::Subject),
                  Platform::Json::Member("referredByUsername", &LumenspireCompleteProfileInput::ReferredByUsername,
                                         {.NullValues = Platform::Json::Nulls::Omit}))

// The platform's answer to a profile completion.
enum class LumenspireCompleteProfileResult { Success = 0, ProfileAlreadyComplete = 1, Inappropriate = 2 };

KORVO_JSON_ENUM(LumenspireCompleteProfileResult, {LumenspireCompleteProfileResult::Success, "success"},
                {LumenspireCompleteProfileResult::ProfileAlreadyComplete, "profile_already_complete"},
                {LumenspireCompleteProfileResult::Inappropriate, "inappropriate"})

// The profile completion's answer; read from "result" in any letter case. None
// when the platform sent no result, which is no success.
class LumenspireCompleteProfileOutput {
public:
    std::optional<Game::PlatformData::LumenspireCompleteProfileResult> Result;
};

KORVO_RECORD_JSON(LumenspireCompleteProfileOutput,
                  Platform::Json::Member("Result", &LumenspireCompleteProfileOutput::Result))

// Variables of the profile-completion mutation.
class LumenspireCompleteProfileParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::LumenspireCompleteProfileInput> Input;
};

KORVO_RECORD_JSON(LumenspireCompleteProfileParameters,
                  Platform::Json::Member("input", &LumenspireCompleteProfileParameters::Input))

// Response data of the profile-completion mutation.
class LumenspireCompleteProfileQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<Game::PlatformData::LumenspireCompleteProfileOutput> Output;
};

KORVO_RECORD_JSON(LumenspireCompleteProfileQueryData,
                  Platform::Json::Member("lumenspireCompleteProfile", &LumenspireCompleteProfileQueryData::Output))

}  // namespace Game::PlatformData
