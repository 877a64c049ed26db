#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "core/Lifecycle/DeepLinkHandlerService.h"
#include "core/GameLoad/GameLoadingContextService.h"
#include "core/Retry/RetryService.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureGameplayServices(ContainerBuilder& builder) {
    builder.RegisterEntryPoint<Runtime::Lifecycle::DeepLinkHandlerService>().As<Runtime::Lifecycle::IDeepLinkHandlerService>();
    builder.Register<Runtime::Retry::RetryService>(Lifetime::Singleton).As<Runtime::Retry::IRetryService>();
    builder.Register<Runtime::GameLoad::GameLoadingContextService>(Lifetime::Singleton)
        .As<Runtime::GameLoad::IGameLoadingContextService>();
}

}  // namespace Runtime::App
