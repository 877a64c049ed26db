#pragma once

#include <string>
#include <utility>

#include "Platform/Json/Members.h"
#include "game/auth/Cognito/BaseCognitoCommand.h"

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

// Sent once: a repeat after a lost answer would fail with the old password while the new
// one is already in force.
class ChangePasswordCommand final : public BaseCognitoCommand<ChangePasswordRequest> {
public:
    ChangePasswordCommand(std::shared_ptr<CognitoUser> user, std::string oldPassword, std::string newPassword)
        : BaseCognitoCommand(std::move(user)),
          _oldPassword(std::move(oldPassword)),
          _newPassword(std::move(newPassword)) {}

    std::string Name() const override { return "ChangePassword"; }
    ChangePasswordRequest CreateRequest() const override { return {AccessToken(), _oldPassword, _newPassword}; }
    bool MaySendAgain() const override { return false; }

private:
    std::string _oldPassword;
    std::string _newPassword;
};

}  // namespace Game::Auth
