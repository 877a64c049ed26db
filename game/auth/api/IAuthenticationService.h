#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/EntryPoints.h"
#include "base/results/APIResponse.h"
#include "game/auth/api/AuthEnums.h"
#include "game/auth/api/FederatedSignInResult.h"
#include "game/auth/api/Fwd.h"
#include "game/auth/api/IAuthUser.h"

namespace Game::Auth {

// One sign-in service (Cognito, the game-services backend). A failed sign-in never
// raises: it comes back as a failed APIResponse.
class IAuthenticationService : public Platform::Di::IDisposable {
public:
    // "Cognito" for the Cognito service.
    virtual std::string ServiceId() const = 0;
    // Has a user session, valid or expired.
    virtual bool IsSignedIn() const = 0;
    // The session may be used now.
    virtual bool IsAuthorized() const = 0;
    virtual bool IsExpired() const = 0;
    // The token dependent services and GraphQL calls use; none without one.
    virtual std::optional<std::string> IdToken() const = 0;
    virtual bool UseInAuthForms() const = 0;
    virtual bool UseInGraphQL() const = 0;
    virtual std::shared_ptr<IAuthUser> CurrentUser() const = 0;
    virtual void SignOut(bool isAutoSignOut) = 0;

    virtual Platform::Async::Task<Base::Results::APIResponse<>> AutoLoginAsync(
        Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<Base::Results::APIResponse<>> LoginUsingDependencyTokenAsync(
        FederatedProvider provider, std::string dependencyToken,
        Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<Base::Results::APIResponse<>> LoginWithEmailPasswordAsync(
        std::string email, std::string password, Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<Base::Results::APIResponse<>> UpdatePasswordAsync(
        std::string newPassword, Platform::Async::CancellationToken cancellationToken) = 0;
    virtual Platform::Async::Task<Base::Results::APIResponse<>> RequestResetPasswordAsync(
        std::string email, Platform::Async::CancellationToken cancellationToken) = 0;

    // Ids of the services that must be signed in before this one.
    virtual std::vector<std::string> DependsOn() const = 0;
    // The collection that holds this service; it outlives the service's use of it.
    virtual void SetSourceCollection(IAuthenticationServiceCollection* authServiceCollection) = 0;
    virtual Platform::Async::Task<FederatedSignInResult> FederatedSignInAsync(
        FederatedProvider provider, Platform::Async::CancellationToken cancellationToken) = 0;
    // Re-reads the current user's details.
    virtual Platform::Async::Task<void> RefreshUserAsync(Platform::Async::CancellationToken cancellationToken) = 0;
};

}  // namespace Game::Auth
