#pragma once

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Services/RemoteConfigAttributes.h"
#include "Platform/Services/RemoteConfigValues.h"

namespace Platform::Services {

// The application configuration of the initialised environment, fetched anew at each call.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual Async::Task<RemoteConfigValues> FetchConfigsAsync(RemoteConfigAttributes attributes,
                                                              Async::CancellationToken cancellation) = 0;
};

}  // namespace Platform::Services
