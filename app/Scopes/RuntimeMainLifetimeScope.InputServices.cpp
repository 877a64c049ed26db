#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "core/Lifecycle/AdminControlService.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureInputServices(ContainerBuilder& builder) {
    builder.Register<Runtime::Lifecycle::AdminControlService>(Lifetime::Singleton)
        .As<Runtime::Lifecycle::IAdminControlService>();
}

}  // namespace Runtime::App
