/*
 * The body of a reset-code request: which app client asks and for which user, mapped to JSON by
 * member name.
 */
#pragma once

#include <string>

#include "Platform/Json/Members.h"

namespace Game::Auth {

struct ForgotPasswordRequest {
    std::string ClientId;
    std::string Username;
};

KORVO_JSON_MEMBERS(ForgotPasswordRequest, Platform::Json::Member("ClientId", &ForgotPasswordRequest::ClientId),
                   Platform::Json::Member("Username", &ForgotPasswordRequest::Username))

}  // namespace Game::Auth
