#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Members.h"
#include "game/auth/Cognito/AttributeType.h"

namespace Game::Auth {

// The user's name in the pool and its attributes, in the pool's order.
struct GetUserResponse {
    std::optional<std::string> Username;
    std::optional<std::vector<AttributeType>> UserAttributes;
};

KORVO_JSON_MEMBERS(GetUserResponse, Platform::Json::Member("Username", &GetUserResponse::Username),
                   Platform::Json::Member("UserAttributes", &GetUserResponse::UserAttributes))

}  // namespace Game::Auth
