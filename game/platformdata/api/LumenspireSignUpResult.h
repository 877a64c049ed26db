/*
 * Ties each outcome of a sign-up to its wire text.
 */
#pragma once

#include "Platform/Json/EnumNames.h"

namespace Game::PlatformData {

// The platform's answer to a sign-up.
enum class LumenspireSignUpResult { Success = 0, EmailAlreadyExists = 1, Inappropriate = 2 };

// These texts are the wire contract, while the enumerators' names can change without affecting it.
KORVO_JSON_ENUM(LumenspireSignUpResult,
                {LumenspireSignUpResult::Success, "success"},
                {LumenspireSignUpResult::EmailAlreadyExists, "email_already_exists"},
                {LumenspireSignUpResult::Inappropriate, "inappropriate"})

}  // namespace Game::PlatformData
