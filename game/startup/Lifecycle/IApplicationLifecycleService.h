#pragma once

namespace Game::Startup {

// The marker under which the lifecycle component of the loaded scenes is registered;
// resolving it makes the container find and inject that component.
class IApplicationLifecycleService {
public:
    virtual ~IApplicationLifecycleService() = default;
};

}  // namespace Game::Startup
