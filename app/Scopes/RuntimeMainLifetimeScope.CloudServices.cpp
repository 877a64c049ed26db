#include "app/Scopes/RuntimeMainLifetimeScope.h"

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Http/IHttpClient.h"
#include "Platform/WebSocket/BeastWebSocketFactory.h"
#include "app/ContentPaths.h"
#include "game/account/Auth/SignUpAutoLoginHandler.h"
#include "game/auth/Cognito/CognitoEndpoint.h"
#include "game/auth/Cognito/CognitoHttpApiService.h"
#include "game/auth/Cognito/NativeSDKCognitoAuthService.h"
#include "game/auth/Federated/FederatedProviderAuthService.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/AuthenticationServiceCollection.h"
#include "game/auth/api/LocalPrefsAuthenticationStore.h"
#include "game/gameservices/api/GameServicesLifetimeScope.h"
#include "game/gameservices/api/Storage/S3Storage.h"
#include "game/multiplayer/api/IMultiplayerApplicationSettingsService.h"
#include "game/multiplayer/api/MultiplayerConfigurations.h"
#include "game/platformdata/Realtime/GraphQlWebSocketClient.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/platformdata/api/Database/AwsDatabase.h"
#include "game/platformdata/api/GraphQl/GraphQlClient.h"
#include "game/platformdata/api/GraphQl/GraphQlHttpClient.h"

namespace App {

using Platform::Bus::RegisterMessageBroker;
using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;

void RuntimeMainLifetimeScope::ConfigureCloudServices(ContainerBuilder& builder,
                                                      const Platform::Bus::MessageBusOptions& options) {
    builder.RegisterInstance(HttpClient).As<Platform::Http::IHttpClient>();
    builder.Register<Game::PlatformData::AwsDatabase>(Lifetime::Singleton).As<Game::PlatformData::IDatabaseService>();
    builder.Register<Game::GameServices::S3Storage>(Lifetime::Singleton).As<Game::GameServices::IStorageService>();
    builder.Register<Game::PlatformData::GraphQlHttpClient>(Lifetime::Singleton)
        .As<Game::PlatformData::IGraphQlHttpClient>();
    builder.Register<Platform::WebSocket::BeastWebSocketFactory>(Lifetime::Singleton)
        .As<Platform::WebSocket::IWebSocketFactory>();
    // Ticked every frame: the socket's events reach the game on the main thread.
    builder.RegisterEntryPoint<Game::PlatformData::GraphQlWebSocketClient>()
        .As<Game::PlatformData::IGraphQlWebSocketClient>();
    builder.Register<Game::PlatformData::GraphQlClient>(Lifetime::Singleton).As<Game::PlatformData::IGraphQlClient>();
    RegisterMessageBroker<Game::Auth::AuthServiceEventArgs>(builder, options);
    builder.Register<Game::Auth::AuthenticationServiceCollection>(Lifetime::Singleton)
        .As<Game::Auth::IAuthenticationServiceCollection>()
        .As<Game::Auth::IGameAuthStateContainer>();
    builder.Register<Game::Auth::NativeSDKCognitoAuthService>(Lifetime::Singleton)
        .As<Game::Auth::IAuthenticationService>();
    builder.Register<Game::Auth::LocalPrefsAuthenticationStore>(Lifetime::Singleton)
        .As<Game::Auth::IAuthenticationStore>();
    // The store's protected half: sealed files in the data folder (in memory without one).
    builder.RegisterFactory<Platform::SecureStore::ISecureStore>(
        [](Platform::Di::IObjectResolver&) { return Game::Auth::LocalPrefsAuthenticationStore::CreateSecureStore(); });
    // Made at start-up, so that it hears the first sign-up.
    builder.RegisterEntryPoint<Game::Account::SignUpAutoLoginHandler>();
    builder.Register<Game::Auth::FederatedProviderAuthService>(Lifetime::Singleton)
        .As<Game::Auth::IFederatedProviderAuthService>();
    // Every platform speaks the user pool's JSON API over HTTP.
    builder.RegisterFactory<Game::Auth::ICognitoApiService>([](Platform::Di::IObjectResolver& resolver) {
        return std::make_shared<Game::Auth::CognitoHttpApiService>(resolver);
    });
    // The embedded game-services backend trusts the user pool's ID tokens; a fresh database
    // is seeded from the stand-in's fixture (FindGameServicesFixture).
    builder.RegisterFactory<Platform::Services::EmbeddedServicesOptions>([](Platform::Di::IObjectResolver& resolver) {
        const auto& authentication = *resolver.Resolve<Game::PlatformData::CloudConfig>()->Authentication;
        const auto fixture = FindGameServicesFixture();
        auto services = std::make_shared<Platform::Services::EmbeddedServicesOptions>(
            Game::GameServices::GameServicesLifetimeScope::MakeServicesOptions(
                authentication, Game::Auth::CognitoEndpoint::Issuer(authentication), fixture));
        // A dedicated server that matchmakes files the ticket that opens its match; the
        // multiplayer module is there only when the world is shared.
        if (auto multiplayer = resolver.TryResolve<Game::Multiplayer::IMultiplayerApplicationSettingsService>()) {
            const auto& selected = multiplayer->SelectedBuildConfiguration();
            if (selected.IsDedicatedServer && selected.UseMatchMaking) {
                services->ServerBuild = Platform::Services::MatchmakerServerBuild{selected.MaxPlayers};
            }
        }
        return services;
    });
}

}  // namespace App
