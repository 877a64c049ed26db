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

}  // namespace Game::Auth
