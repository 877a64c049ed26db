#pragma once

#include <string>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "base/results/APIResponse.h"
#include "game/auth/api/ISignUpService.h"
#include "game/platformdata/api/LumenspireSignUp.h"

namespace Game::Account {

// A generated user name, or an empty name and the text that says why there is none.
struct GeneratedUsername {
    std::string Username;
    std::string Error;
};

// The sign-up service of the account dialogs: it creates a learning-platform account, turns
// the platform's answer into the text the sign-up dialog shows, and generates the school
// user name that goes with a display name. Its announcing half (NotifySignUp) is the sign-in
// area's ISignUpService, which the profile completion calls too.
class ISignUpService : public Game::Auth::ISignUpService {
public:
    // A failed call or a refused sign-up is a failed response whose error is the text to
    // show; either way the sign-up is announced, with an error unless it succeeded.
    virtual Platform::Async::Task<Base::Results::APIResponse<>> SignUpAsync(
        Game::PlatformData::LumenspireSignUpInput input, Platform::Async::CancellationToken cancellationToken) = 0;
    // A user name free at the sign-up school, or the fallback with a random suffix once
    // the checks are used up; an empty name and an error text otherwise.
    virtual Platform::Async::Task<GeneratedUsername> GenerateUsernameAsync(
        std::string preferredName, Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Account
