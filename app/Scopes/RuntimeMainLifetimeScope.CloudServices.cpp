#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Http/IHttpClient.h"
#include "backend/Auth/AuthenticationServiceCollection.h"
#include "backend/Auth/LocalPrefsAuthenticationStore.h"
#include "backend/GraphQl/GraphQlClient.h"
#include "backend/GraphQl/GraphQlHttpClient.h"
#include "contracts/Auth/AuthServiceEventArgs.h"

namespace Runtime::App {

using Platform::Bus::RegisterMessageBroker;
using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureCloudServices(ContainerBuilder& builder,
                                                      const Platform::Bus::MessageBusOptions& options) {
    builder.RegisterInstance(HttpClient).As<Platform::Http::IHttpClient>();
    builder.Register<Runtime::Backend::GraphQlHttpClient>(Lifetime::Singleton).As<Runtime::Backend::IGraphQlHttpClient>();
    builder.Register<Runtime::Backend::GraphQlClient>(Lifetime::Singleton).As<Runtime::Backend::IGraphQlClient>();
    RegisterMessageBroker<Runtime::Auth::AuthServiceEventArgs>(builder, options);
    builder.Register<Runtime::Auth::AuthenticationServiceCollection>(Lifetime::Singleton)
        .As<Runtime::Auth::IAuthenticationServiceCollection>()
        .As<Runtime::Auth::IGameAuthStateContainer>();
    builder.Register<Runtime::Auth::LocalPrefsAuthenticationStore>(Lifetime::Singleton)
        .As<Runtime::Auth::IAuthenticationStore>();
    // The store's protected half: sealed files in the data folder (in memory without one).
    builder.RegisterFactory<Platform::SecureStore::ISecureStore>(
        [](Platform::Di::IObjectResolver&) { return Runtime::Auth::LocalPrefsAuthenticationStore::CreateSecureStore(); });
}

}  // namespace Runtime::App
