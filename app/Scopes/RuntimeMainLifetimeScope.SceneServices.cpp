#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "Platform/Di/SceneRegistrations.h"
#include "Platform/Engine/Terrain.h"
#include "core/GameLoad/GameLoadPrepareRequestInput.h"
#include "core/Graphics/GraphicsService.h"
#include "core/GameLoad/GameLoadPrepareRequestOutput.h"
#include "core/GameLoad/PrepareLocalPlayerRequestInput.h"
#include "core/GameLoad/PrepareLocalPlayerRequestOutput.h"
#include "core/Requests/BaseAsyncAllRequestsHandler.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureSceneServices(ContainerBuilder& builder) {
    using namespace Runtime::Requests;
    Platform::Di::RegisterComponentInHierarchy<Platform::Engine::Terrain>(builder, true);
    builder.RegisterEntryPoint<Runtime::Graphics::GraphicsService>();
    builder
        .Register<BaseAsyncAllRequestsHandler<PrepareLocalPlayerRequestInput, PrepareLocalPlayerRequestOutput>>(
            Lifetime::Singleton)
        .As<IRegisterableAsyncAllRequestsHandler<PrepareLocalPlayerRequestInput, PrepareLocalPlayerRequestOutput>>();
    builder.Register<BaseAsyncAllRequestsHandler<GameLoadPrepareRequestInput, GameLoadPrepareRequestOutput>>(
               Lifetime::Singleton)
        .As<IRegisterableAsyncAllRequestsHandler<GameLoadPrepareRequestInput, GameLoadPrepareRequestOutput>>();
}

}  // namespace Runtime::App
