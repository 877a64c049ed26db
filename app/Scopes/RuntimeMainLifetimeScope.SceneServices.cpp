#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "core/GameLoad/GameLoadPrepareRequestInput.h"
#include "core/GameLoad/GameLoadPrepareRequestOutput.h"
#include "core/GameLoad/PrepareLocalPlayerRequestInput.h"
#include "core/GameLoad/PrepareLocalPlayerRequestOutput.h"
#include "core/Requests/BaseAsyncAllRequestsHandler.h"

namespace Runtime::App {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureSceneServices(ContainerBuilder& builder) {
    using namespace Runtime::Requests;
    builder
        .Register<BaseAsyncAllRequestsHandler<PrepareLocalPlayerRequestInput, PrepareLocalPlayerRequestOutput>>(
            Lifetime::Singleton)
        .As<IRegisterableAsyncAllRequestsHandler<PrepareLocalPlayerRequestInput, PrepareLocalPlayerRequestOutput>>();
    builder.Register<BaseAsyncAllRequestsHandler<GameLoadPrepareRequestInput, GameLoadPrepareRequestOutput>>(
               Lifetime::Singleton)
        .As<IRegisterableAsyncAllRequestsHandler<GameLoadPrepareRequestInput, GameLoadPrepareRequestOutput>>();
}

}  // namespace Runtime::App
