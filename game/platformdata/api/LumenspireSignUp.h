#pragma once

#include <optional>
#include <string>

#include "Platform/Json/EnumNames.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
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

KORVO_RECORD_JSON(LumenspireSignUpInput, Platform::Json::Member("email", &LumenspireSignUpInput::Email),
                  Platform::Json::Member("grade", &LumenspireSignUpInput::Grade),
                  Platform::Json::Member("password", &LumenspireSignUpInput::Password),
                  Platform::Json::Member("preferredName", &LumenspireSignUpInput::PreferredName),
                  Platform::Json::Member("subject", &LumenspireSignUpInput::Subject),
                  Platform::Json::Member("referredByUsername", &LumenspireSignUpInput::ReferredByUsername,
                                         {.NullValues = Platform::Json::Nulls::Omit}))

// The platform's answer to a sign-up.
enum class LumenspireSignUpResult { Success = 0, EmailAlreadyExists = 1, Inappropriate = 2 };

KORVO_JSON_ENUM(LumenspireSignUpResult, {LumenspireSignUpResult::Success, "success"},
                {LumenspireSignUpResult::EmailAlreadyExists, "email_already_exists"},
                {LumenspireSignUpResult::Inappropriate, "inappropriate"})

// The sign-up's answer; read from "result" in any letter case. None when the
// platform sent no result, which is no success.
class LumenspireSignUpOutput {
public:
    std::optional<Game::PlatformData::LumenspireSignUpResult> Result;
};

KORVO_RECORD_JSON(LumenspireSignUpOutput, Platform::Json::Member("Result", &LumenspireSignUpOutput::Result))

// Variables of the sign-up mutation.
class LumenspireSignUpParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::LumenspireSignUpInput> Input;
};

KORVO_RECORD_JSON(LumenspireSignUpParameters, Platform::Json::Member("input", &LumenspireSignUpParameters::Input))

// Response data of the sign-up mutation.
class LumenspireSignUpQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<Game::PlatformData::LumenspireSignUpOutput> Output;
};

KORVO_RECORD_JSON(LumenspireSignUpQueryData,
                  Platform::Json::Member("lumenspireSignUp", &LumenspireSignUpQueryData::Output))

}  // namespace Game::PlatformData
