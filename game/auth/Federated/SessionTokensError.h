#pragma once

#include <optional>
#include <string>

#include "Platform/Json/Members.h"

namespace Game::Auth {

// The token endpoint's error answer: an OAuth 2.0 error code ("invalid_grant", ...).
struct SessionTokensError {
    std::optional<std::string> Error;
};

KORVO_JSON_MEMBERS(SessionTokensError, Platform::Json::Member("error", &SessionTokensError::Error))

}  // namespace Game::Auth
