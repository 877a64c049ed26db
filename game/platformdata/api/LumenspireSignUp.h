#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// A new student: built by the sign-up dialog (grade: the chosen grade's wire value,
// subject: GameConfig.Subject). Holds a password: never logged.
class LumenspireSignUpInput {
public:
    std::optional<std::string> Email;
    std::optional<std::string> Grade;
    std::optional<std::string> Password;
    std::optional<std::string> PreferredName;
    std::optional<std::string> Subject;
    std::optional<std::string> ReferredByUsername;
};

KORVO_RECORD_JSON(LumenspireSignUpInput,
    Platform::Json::Member("email", &LumenspireSignUpInput::Email),
    Platform::Json::Member("grade", &LumenspireSignUpInput::Grade),
    Platform::Json::Member("password", &LumenspireSignUpInput::Password),
    Platform::Json::Member("preferredName", &LumenspireSignUpInput::PreferredName),
    Platform::Json::Member("subject", &LumenspireSignUpInput::Subject),
    Platform::Json::Member("referredByUsername", &LumenspireSignUpInput::ReferredByUsername, {.NullValues = Platform::Json::Nulls::Omit}))

}  // namespace Game::PlatformData
