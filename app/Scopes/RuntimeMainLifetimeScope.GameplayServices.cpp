#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "game/platformdata/StudentData/KorvoStudentDataLoader.h"
#include "base/files/BasicImageDownloadService.h"
#include "game/startup/api/GameLoad/GameLoadingContextService.h"
#include "game/startup/Lifecycle/DeepLinkHandlerService.h"
#include "base/retry/RetryService.h"
#include "game/world/World/WorldEntityRegistry.h"
#include "game/world/World/WorldGridService.h"
#include "game/economy/ProfileCompletionService.h"
#include "game/economy/StudentAttributesService.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureGameplayServices(ContainerBuilder& builder) {
    builder.Register<Runtime::StudentData::KorvoStudentDataLoader>(Lifetime::Singleton)
        .As<Runtime::GameLoad::IStudentDataLoader>();
    builder.RegisterEntryPoint<Runtime::Files::BasicImageDownloadService>().As<Runtime::Files::IImageDownloadService>();
    builder.RegisterEntryPoint<Runtime::Lifecycle::DeepLinkHandlerService>()
        .As<Runtime::Lifecycle::IDeepLinkHandlerService>();
    builder.Register<Runtime::World::WorldEntityRegistry>(Lifetime::Singleton)
        .As<Runtime::World::IWorldEntityRegistry>();
    builder.Register<Runtime::World::WorldGridService>(Lifetime::Singleton).As<Runtime::World::IWorldGridService>();
    builder.Register<Runtime::Retry::RetryService>(Lifetime::Singleton).As<Runtime::Retry::IRetryService>();
    builder.Register<Runtime::GameLoad::GameLoadingContextService>(Lifetime::Singleton)
        .As<Runtime::GameLoad::IGameLoadingContextService>();
    // Made at start-up, so it has joined the load's preparation before the first load.
    builder.RegisterEntryPoint<Runtime::Profile::ProfileCompletionService>()
        .As<Runtime::Profile::IProfileCompletionService>();
    builder.Register<Runtime::Profile::StudentAttributesService>(Lifetime::Singleton)
        .As<Runtime::Profile::IStudentAttributesService>();
}

}  // namespace Runtime::App
