#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Http/IHttpClient.h"
#include "Platform/WebSocket/BeastWebSocketFactory.h"
#include "app/ContentPaths.h"
#include "game/auth/api/AuthenticationServiceCollection.h"
#include "game/auth/Cognito/CognitoEndpoint.h"
#include "game/auth/Cognito/CognitoHttpApiService.h"
#include "game/auth/Cognito/NativeSDKCognitoAuthService.h"
#include "game/auth/Federated/FederatedProviderAuthService.h"
#include "game/auth/api/LocalPrefsAuthenticationStore.h"
#include "game/platformdata/api/Database/AwsDatabase.h"
#include "game/gameservices/api/GameServicesLifetimeScope.h"
#include "game/platformdata/api/GraphQl/GraphQlClient.h"
#include "game/platformdata/api/GraphQl/GraphQlHttpClient.h"
#include "game/platformdata/Realtime/GraphQlWebSocketClient.h"
#include "game/gameservices/api/Storage/S3Storage.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/platformdata/api/CloudConfig.h"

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
