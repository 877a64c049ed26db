#pragma once

#include <string>
#include <utility>

#include "game/auth/Cognito/BaseCognitoCommand.h"
#include "game/auth/Cognito/ChangePasswordRequest.h"

namespace Game::Auth {

// Sent once: a repeat after a lost answer would fail with the old password while the new
// one is already in force.
class ChangePasswordCommand final : public BaseCognitoCommand<ChangePasswordRequest> {
public:
    ChangePasswordCommand(std::shared_ptr<CognitoUser> user, std::string oldPassword, std::string newPassword)
        : BaseCognitoCommand(std::move(user)), _oldPassword(std::move(oldPassword)), _newPassword(std::move(newPassword)) {}

    std::string Name() const override { return "ChangePassword"; }
    ChangePasswordRequest CreateRequest() const override { return {AccessToken(), _oldPassword, _newPassword}; }
    bool MaySendAgain() const override { return false; }

private:
    std::string _oldPassword;
    std::string _newPassword;
};

}  // namespace Game::Auth
