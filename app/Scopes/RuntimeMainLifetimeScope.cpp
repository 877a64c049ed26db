#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "core/Logging/LoggerFactory.h"

namespace Runtime::App {

void RuntimeMainLifetimeScope::OnPostBuild(Platform::Di::IObjectResolver& resolver) {
    BaseLifetimeScope::OnPostBuild(resolver);
    // The run's log handler gets the resolver only now: before the build, the server
    // variant cannot listen for the environment name.
    if (Loggers) Loggers->Logger()->Construct(resolver);
}

}  // namespace Runtime::App
