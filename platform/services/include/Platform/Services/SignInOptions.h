#pragma once

namespace Platform::Services {

struct SignInOptions {
    // Creates the player when the token's identity has none yet; otherwise a sign-in
    // of an unknown identity fails with NotFound.
    bool CreateAccount = false;
};

}  // namespace Platform::Services
