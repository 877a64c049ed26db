#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/EntryPoints.h"
#include "game/auth/api/IAuthenticationService.h"

namespace Game::Auth {

// The ordered list of sign-in services; the only place that sets the overall state.
class IAuthenticationServiceCollection : public Platform::Di::IDisposable {
public:
    virtual bool TryGetService(std::string_view serviceId, std::shared_ptr<IAuthenticationService>& service) const = 0;
    virtual bool TryGetPlayerId(std::optional<std::string>& playerId) const = 0;
    virtual std::vector<std::shared_ptr<IAuthenticationService>> GetServiceDependencies(
        std::string_view serviceId) const = 0;
    virtual Platform::Async::Task<void> StartAsync(Platform::Async::CancellationToken cancellationToken) = 0;
    virtual void SignOut(bool isAutoSignOut) = 0;
    // The service of the sign-in forms.
    virtual std::shared_ptr<IAuthenticationService> GetMainAuthService() const = 0;
    // The service whose ID token authorises GraphQL.
    virtual std::shared_ptr<IAuthenticationService> GetGraphQLAuthService() const = 0;
};

}  // namespace Game::Auth
