#pragma once

#include <memory>

#include "Platform/Di/IObjectResolver.h"
#include "game/account/api/ISignUpService.h"
#include "game/account/api/IUserDetailsService.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/platformdata/api/Database/IDatabaseService.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::Account {

// Changes the signed-in student's display name on the learning platform together with a
// freshly generated user name, and keeps the game's copy of the student and the user in
// step with the platform's answer.
class UserDetailsService final : public IUserDetailsService {
public:
    // Takes the main sign-in service once, here.
    explicit UserDetailsService(Platform::Di::IObjectResolver& resolver);

    Platform::Async::Task<UserDetailsChangeResult> ChangeUsernameAsync(
        std::string preferredName, Platform::Async::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<Game::PlatformData::IDatabaseService> _database;
    std::shared_ptr<Game::Auth::IAuthenticationService> _authService;
    std::shared_ptr<ISignUpService> _signUpService;
    std::shared_ptr<Game::Startup::IStateContainer> _stateContainer;
    std::shared_ptr<Game::UI::LocalizationDatabase> _texts;
};

}  // namespace Game::Account
