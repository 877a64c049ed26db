/*
 * Renames the signed-in user in steps that each build on the one before: find the user's id,
 * generate a user name from the preferred name, store both in the database, then update the state
 * container. A step that reports failure ends the method with an unsuccessful result, and the
 * local state is changed only after the database has reported success.
 */
#include "game/account/Auth/UserDetailsService.h"

#include <optional>
#include <string>
#include <utility>

#include "Platform/Log/Debug.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/platformdata/api/UpdateUserDetails.h"

namespace Game::Account {

using Platform::Async::CancellationToken;
using Platform::Async::Task;

UserDetailsService::UserDetailsService(Platform::Di::IObjectResolver& resolver)
    : _database(resolver.Resolve<Game::PlatformData::IDatabaseService>()),
      _authService(resolver.Resolve<Game::Auth::IAuthenticationServiceCollection>()->GetMainAuthService()),
      _signUpService(resolver.Resolve<ISignUpService>()),
      _stateContainer(resolver.Resolve<Game::Startup::IStateContainer>()),
      _texts(resolver.Resolve<Game::UI::LocalizationDatabase>()) {}

Task<UserDetailsChangeResult> UserDetailsService::ChangeUsernameAsync(std::string preferredName,
                                                                      CancellationToken cancellationToken) {
    const auto user = _authService ? _authService->CurrentUser() : nullptr;
    std::optional<std::string> userId;
    // A missing service, a missing user and a user without an id all end alike. The optional is
    // tested as well as the call's return value because it is dereferenced further down.
    if (!user || !user->TryGetUserId(userId) || !userId)
        co_return UserDetailsChangeResult{false, _texts->UsernameUpdateErrorMessage.GetValue()};

    const GeneratedUsername generated =
        co_await _signUpService->GenerateUsernameAsync(preferredName, cancellationToken);
    // An empty user name is the sign of failure here; the generator's own error text is passed on
    // unchanged.
    if (generated.Username.empty()) co_return UserDetailsChangeResult{false, generated.Error};
    Platform::Log::Debug::Log("Generated username: " + generated.Username);

    const auto response =
        co_await _database->UpdateUserDetailsAsync(*userId, preferredName, generated.Username, cancellationToken);
    if (!response.Success()) {
        const std::optional<std::string>& error = response.Error();
        co_return UserDetailsChangeResult{
            false, error && !error->empty() ? *error : _texts->UsernameUpdateErrorMessage.GetValue()};
    }
    // The student's name changes even when the answer carries no user; with no current student
    // there is nothing to change.
    if (const auto student = _stateContainer->CurrentStudent()) student->PreferredName = preferredName;
    // An answer without the user keeps the one the game holds rather than none.
    if (response.Data() && response.Data()->User) _stateContainer->SetCurrentUser(response.Data()->User);
    co_return UserDetailsChangeResult{true, ""};
}

}  // namespace Game::Account
