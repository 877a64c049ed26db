/*
 * Carries the access token that identifies the session together with the old and the new password,
 * and maps each to the JSON key of the same name for the ChangePassword call.
 */
#pragma once

#include <string>

#include "Platform/Json/Members.h"

namespace Game::Auth {

// Both passwords are secrets: the request is never logged.
struct ChangePasswordRequest {
    std::string AccessToken;
    std::string PreviousPassword;
    std::string ProposedPassword;
};

KORVO_JSON_MEMBERS(ChangePasswordRequest, Platform::Json::Member("AccessToken", &ChangePasswordRequest::AccessToken),
                   Platform::Json::Member("PreviousPassword", &ChangePasswordRequest::PreviousPassword),
                   Platform::Json::Member("ProposedPassword", &ChangePasswordRequest::ProposedPassword))

}  // namespace Game::Auth
