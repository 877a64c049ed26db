#pragma once

namespace Game::Auth {

// The overall sign-in state, set only by the sign-in collection.
enum class GameAuthState : int {
    None = 0,            // nothing decided yet (before StartAsync)
    LoadingSession = 1,  // an automatic sign-in from the remembered session runs
    SigningIn = 2,       // a sign-in the user started runs
    SignedOut = 3,       // not signed in, also after any failure, expiry or sign-out
    SignedIn = 4,        // every service is authorised
};

// How the last sign-in on this device ended; stored as its number.
enum class SignInHistoryMode : int {
    None = 0,              // never signed in on this device
    SignedOut = 1,         // the user signed out
    AttemptedToLogin = 2,  // a password or federated sign-in started
    LoggedIn = 3,          // a password or federated sign-in succeeded
};

// The provider a user signed in with; None for an e-mail and password user. Stored as
// a number in the content.
enum class FederatedProvider : int { None = 0, Apple = 1, Google = 2 };

}  // namespace Game::Auth
