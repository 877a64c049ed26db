#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/auth/Cognito/CognitoUser.h"

namespace Game::Auth {

// One command of the user pool's JSON API for one user: its name on the wire and the
// request record built from the command's own fields and the user.
template <typename TRequest>
class BaseCognitoCommand {
public:
    using Request = TRequest;

    explicit BaseCognitoCommand(std::shared_ptr<CognitoUser> user) : _user(std::move(user)) {}
    virtual ~BaseCognitoCommand() = default;

    const std::shared_ptr<CognitoUser>& User() const { return _user; }

    // "InitiateAuth", "GetUser", ... after "AWSCognitoIdentityProviderService.".
    virtual std::string Name() const = 0;
    // Throws std::logic_error when the user lacks what the command needs (a session).
    virtual TRequest CreateRequest() const = 0;
    // Whether the command may go out again after a failure that another attempt could
    // mend. A command that changes something in the pool must not: its failed answer does
    // not prove the change was not made.
    virtual bool MaySendAgain() const { return true; }

protected:
    // The user's access token; std::logic_error without a session.
    std::string AccessToken() const {
        if (!_user || !_user->SessionTokens()) throw std::logic_error("The user has no session.");
        return _user->SessionTokens()->AccessToken;
    }

private:
    std::shared_ptr<CognitoUser> _user;
};

// An answer whose members the game does not read (ChangePassword, ForgotPassword): any
// JSON is accepted.
struct EmptyResponse {};

template <typename BasicJson>
void from_json(const BasicJson&, EmptyResponse&) {}

}  // namespace Game::Auth
