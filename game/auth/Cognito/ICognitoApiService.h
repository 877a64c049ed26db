#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "game/auth/Cognito/CognitoUser.h"
#include "game/auth/Cognito/GetUserCommand.h"
#include "game/auth/Cognito/InitiateAuthCommand.h"

namespace Game::Auth {

// The door through which the Cognito session talks to the user pool. Each operation
// completes on success and fails by raising: CognitoApiException with the failure text,
// OperationCanceledException when the token was cancelled. The user is written only after
// a successful exchange, on the main thread.
class ICognitoApiService {
public:
    virtual ~ICognitoApiService() = default;

    // The signed-in user's password; sent once, never repeated (a repeat would fail with
    // the old password although the first one went through).
    virtual Platform::Async::Task<void> ChangePasswordAsync(std::shared_ptr<CognitoUser> user, std::string oldPassword,
                                                            std::string newPassword,
                                                            Platform::Async::CancellationToken cancellationToken) = 0;
    // Asks the pool to send the user a reset code; sent once.
    virtual Platform::Async::Task<void> ForgotPasswordAsync(std::shared_ptr<CognitoUser> user,
                                                            Platform::Async::CancellationToken cancellationToken) = 0;
    // The user's name and attributes, read with its access token.
    virtual Platform::Async::Task<GetUserResponse> GetUserAsync(
        std::shared_ptr<CognitoUser> user, Platform::Async::CancellationToken cancellationToken) = 0;
    // The password sign-in; on success the user's session tokens are set.
    virtual Platform::Async::Task<void> InitiateUserSrpAuthAsync(
        std::shared_ptr<CognitoUser> user, InitiateSrpAuthRequest initiateSrpAuthRequest,
        Platform::Async::CancellationToken cancellationToken) = 0;
    // New ID and access tokens for the user's refresh token; on success the session is
    // replaced and keeps its refresh token.
    virtual Platform::Async::Task<void> InitiateRefreshTokenAuthAsync(
        std::shared_ptr<CognitoUser> user, Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Auth
