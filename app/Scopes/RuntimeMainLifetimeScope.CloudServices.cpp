#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Http/IHttpClient.h"
#include "Platform/WebSocket/BeastWebSocketFactory.h"
#include "app/ContentPaths.h"
#include "backend/Auth/AuthenticationServiceCollection.h"
#include "backend/Auth/Cognito/CognitoEndpoint.h"
#include "backend/Auth/Cognito/CognitoHttpApiService.h"
#include "backend/Auth/Cognito/NativeSDKCognitoAuthService.h"
#include "backend/Auth/Federated/FederatedProviderAuthService.h"
#include "backend/Auth/LocalPrefsAuthenticationStore.h"
#include "backend/Database/AwsDatabase.h"
#include "backend/GameServices/GameServicesLifetimeScope.h"
#include "backend/GraphQl/GraphQlClient.h"
#include "backend/GraphQl/GraphQlHttpClient.h"
#include "backend/Realtime/GraphQlWebSocketClient.h"
#include "backend/Storage/S3Storage.h"
#include "contracts/Auth/AuthServiceEventArgs.h"
#include "contracts/Cloud/CloudConfig.h"

namespace Runtime::App {

using Platform::Bus::RegisterMessageBroker;
using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureCloudServices(ContainerBuilder& builder,
                                                      const Platform::Bus::MessageBusOptions& options) {
    builder.RegisterInstance(HttpClient).As<Platform::Http::IHttpClient>();
    builder.Register<Runtime::Backend::AwsDatabase>(Lifetime::Singleton).As<Runtime::Backend::IDatabaseService>();
    builder.Register<Runtime::Storage::S3Storage>(Lifetime::Singleton).As<Runtime::Storage::IStorageService>();
    builder.Register<Runtime::Backend::GraphQlHttpClient>(Lifetime::Singleton)
        .As<Runtime::Backend::IGraphQlHttpClient>();
    builder.Register<Platform::WebSocket::BeastWebSocketFactory>(Lifetime::Singleton)
        .As<Platform::WebSocket::IWebSocketFactory>();
    // Ticked every frame: the socket's events reach the game on the main thread.
    builder.RegisterEntryPoint<Runtime::Backend::GraphQlWebSocketClient>()
        .As<Runtime::Backend::IGraphQlWebSocketClient>();
    builder.Register<Runtime::Backend::GraphQlClient>(Lifetime::Singleton).As<Runtime::Backend::IGraphQlClient>();
    RegisterMessageBroker<Runtime::Auth::AuthServiceEventArgs>(builder, options);
    builder.Register<Runtime::Auth::AuthenticationServiceCollection>(Lifetime::Singleton)
        .As<Runtime::Auth::IAuthenticationServiceCollection>()
        .As<Runtime::Auth::IGameAuthStateContainer>();
    builder.Register<Runtime::Auth::NativeSDKCognitoAuthService>(Lifetime::Singleton)
        .As<Runtime::Auth::IAuthenticationService>();
    builder.Register<Runtime::Auth::LocalPrefsAuthenticationStore>(Lifetime::Singleton)
        .As<Runtime::Auth::IAuthenticationStore>();
    // The store's protected half: sealed files in the data folder (in memory without one).
    builder.RegisterFactory<Platform::SecureStore::ISecureStore>([](Platform::Di::IObjectResolver&) {
        return Runtime::Auth::LocalPrefsAuthenticationStore::CreateSecureStore();
    });
    builder.Register<Runtime::Auth::FederatedProviderAuthService>(Lifetime::Singleton)
        .As<Runtime::Auth::IFederatedProviderAuthService>();
    // Every platform speaks the user pool's JSON API over HTTP.
    builder.RegisterFactory<Runtime::Auth::ICognitoApiService>([](Platform::Di::IObjectResolver& resolver) {
        return std::make_shared<Runtime::Auth::CognitoHttpApiService>(resolver);
    });
    // The embedded game-services backend trusts the user pool's ID tokens; a fresh database
    // is seeded from the stand-in's fixture (FindGameServicesFixture).
    builder.RegisterFactory<Platform::Services::EmbeddedServicesOptions>([](Platform::Di::IObjectResolver& resolver) {
        const auto& authentication = *resolver.Resolve<Runtime::Backend::CloudConfig>()->Authentication;
        const auto fixture = FindGameServicesFixture();
        return std::make_shared<Platform::Services::EmbeddedServicesOptions>(
            Runtime::GameServices::GameServicesLifetimeScope::MakeServicesOptions(
                authentication, Runtime::Auth::CognitoEndpoint::Issuer(authentication), fixture));
    });
}

}  // namespace Runtime::App
