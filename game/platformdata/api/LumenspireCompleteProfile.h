#pragma once

#include <optional>
#include <string>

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
    Platform::Json::Member("referredByUsername", &LumenspireCompleteProfileInput::ReferredByUsername, {.NullValues = Platform::Json::Nulls::Omit}))

}  // namespace Game::PlatformData
