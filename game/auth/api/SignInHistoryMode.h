#pragma once

namespace Game::Auth {

// How the last sign-in on this device ended; stored as its number.
enum class SignInHistoryMode : int {
    None = 0,              // never signed in on this device
    SignedOut = 1,         // the user signed out
    AttemptedToLogin = 2,  // a password or federated sign-in started
    LoggedIn = 3,          // a password or federated sign-in succeeded
};

}  // namespace Game::Auth
