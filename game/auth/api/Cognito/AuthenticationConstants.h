#pragma once

namespace Game::Auth {

struct AuthenticationConstants {
    // The Cognito service's id: the services that sign in with its ID token name it as
    // their dependency.
    static constexpr const char* CognitoServiceId = "Cognito";
};

}  // namespace Game::Auth
