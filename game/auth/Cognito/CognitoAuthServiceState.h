#pragma once

namespace Game::Auth {

// The Cognito session's own state; SignedOut at first.
//   state        IsSignedIn  IsAuthorized
//   SignedOut    false       false
//   SigningIn    false       false
//   Authorized   true        true
//   Refreshing   true        true
//   Expired      true        false
enum class CognitoAuthServiceState : int {
    SignedOut = 0,
    SigningIn = 1,
    Authorized = 2,
    Refreshing = 3,
    Expired = 4,
};

}  // namespace Game::Auth
