#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Bus/Subscription.h"
#include "Platform/Di/EntryPoints.h"
#include "game/auth/api/IAuthenticationService.h"

namespace Game::Auth {

// The ordered list of sign-in services; the only place that sets the overall state.
class IAuthenticationServiceCollection : public Platform::Di::IDisposable {
public:
    // Work that must end while the player is still signed in, such as writing the
    // student's changed records. Given a token that is cancelled when the collection goes.
    using SignOutStep = std::function<Platform::Async::Task<void>(Platform::Async::CancellationToken)>;

    virtual bool TryGetService(std::string_view serviceId, std::shared_ptr<IAuthenticationService>& service) const = 0;
    virtual bool TryGetPlayerId(std::optional<std::string>& playerId) const = 0;
    virtual std::vector<std::shared_ptr<IAuthenticationService>> GetServiceDependencies(
        std::string_view serviceId) const = 0;
    virtual Platform::Async::Task<void> StartAsync(Platform::Async::CancellationToken cancellationToken) = 0;
    // Signs every service out in order, then sets the overall state SignedOut. The steps
    // added with AddBeforeSignOutStep run first, one after another, the last added first;
    // while one is still running the sign-out waits for it (the call returns at once and
    // the services sign out when the last step ends). A step's failure is logged and the
    // sign-out goes on. A sign-out asked for while one waits joins it.
    virtual void SignOut(bool isAutoSignOut) = 0;
    // Adds a step to every sign-out through the collection; the handle removes it. A
    // service adds its step after resolving the services it builds on, so its step ends
    // before theirs begin. Each step bounds its own wait.
    virtual Platform::Bus::Subscription AddBeforeSignOutStep(SignOutStep step) = 0;
    // The service of the sign-in forms.
    virtual std::shared_ptr<IAuthenticationService> GetMainAuthService() const = 0;
    // The service whose ID token authorises GraphQL.
    virtual std::shared_ptr<IAuthenticationService> GetGraphQLAuthService() const = 0;
};

}  // namespace Game::Auth
