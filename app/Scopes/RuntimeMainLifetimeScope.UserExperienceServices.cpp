#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "core/Update/ForceUpdateService.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;

// Its other brokers and services join here when their subsystems arrive.
void RuntimeMainLifetimeScope::ConfigureUserExperienceServices(ContainerBuilder& builder,
                                                               const Platform::Bus::MessageBusOptions&) {
    builder.RegisterEntryPoint<Runtime::Update::ForceUpdateService>().As<Runtime::GameLoad::IAppUpdateService>();
}

}  // namespace Runtime::App
