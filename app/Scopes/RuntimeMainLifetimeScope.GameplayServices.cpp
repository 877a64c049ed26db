#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "core/GameLoad/GameLoadingContextService.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureGameplayServices(ContainerBuilder& builder) {
    builder.Register<Runtime::GameLoad::GameLoadingContextService>(Lifetime::Singleton)
        .As<Runtime::GameLoad::IGameLoadingContextService>();
}

}  // namespace Runtime::App
