/*
 * Wires the game-services module into the container: it loads the environment name first, then
 * registers a backend if none is there, then the adapters over it. The embedded backend is one
 * object behind many interfaces, and its settings are looked up only when the container builds it.
 * Those settings can be made by a separate static step, which groups the sign-in client ids by
 * provider name. Install does not call that step; it hands on whatever ServicesOptions holds at
 * that moment.
 */
#include "game/gameservices/api/GameServicesLifetimeScope.h"

#include <algorithm>
#include <filesystem>

#include "Platform/Di/Lifetime.h"
#include "Platform/Engine/Application.h"
#include "Platform/Http/IHttpClient.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "base/files/StandardFileReaderService.h"
#include "base/files/StreamingAssetsEnvironment.h"
#include "game/gameservices/api/CloudSave/GameServicesCloudSave.h"
#include "game/gameservices/api/Economy/GameServicesEconomyService.h"
#include "game/gameservices/api/GameServicesAuthenticationService.h"
#include "game/gameservices/api/GameServicesInitializer.h"
#include "game/gameservices/api/GameServicesPlayerNameService.h"
#include "game/gameservices/api/RemoteConfig/GameServicesRemoteConfigService.h"
#include "game/gameservices/api/ServerTime/GameServicesServerTimeService.h"
#include "game/logs/api/ErrorReporting.h"

namespace Game::GameServices {

namespace {

using Platform::Di::ContainerBuilder;
using Platform::Di::Lifetime;
using Platform::Services::EmbeddedGameServices;

// The factory holds its own shared pointer to the settings, so they outlive the scope object that
// passed them in.
void RegisterEmbeddedBackend(ContainerBuilder& builder,
                             std::shared_ptr<Platform::Services::EmbeddedServicesOptions> wired) {
    builder
        .RegisterFactory<EmbeddedGameServices>([wired](Platform::Di::IObjectResolver& resolver) {
            // Wired settings win; the container is asked only when none were given. The lookup
            // runs at resolve time, so the settings may be registered after this factory.
            auto options = wired ? wired : resolver.TryResolve<Platform::Services::EmbeddedServicesOptions>();
            // Without settings from either source the error comes from the first resolve of the
            // backend, not from Install.
            if (!options) {
                throw std::runtime_error("The game services have no settings (EmbeddedServicesOptions) to start with");
            }
            // The HTTP client is optional here: TryResolve lets the backend be built when none is
            // registered.
            return std::make_shared<EmbeddedGameServices>(*options, resolver.TryResolve<Platform::Http::IHttpClient>());
        })
        .As<Platform::Services::IServicesCore>()
        .As<Platform::Services::IPlayerAuthentication>()
        .As<Platform::Services::ICloudSave>()
        .As<Platform::Services::IRemoteConfig>()
        .As<Platform::Services::ICloudCode>()
        .As<Platform::Services::IEconomy>()
        .As<Platform::Services::IMatchmaker>()
        .As<Platform::Services::ISessionDirectory>()
        .As<Platform::Services::IJoinTickets>()
        .As<Platform::Services::IServerEconomy>();
}

}  // namespace

Platform::Services::EmbeddedServicesOptions GameServicesLifetimeScope::MakeServicesOptions(
    const Game::Auth::AuthenticationConfig& authentication, const std::string& userPoolIssuer,
    const std::filesystem::path& fixturePath) {
    Platform::Services::EmbeddedServicesOptions options;
    // One database for a server and its players: their own folders are apart.
    options.DataFolder = std::filesystem::path(Platform::Engine::Application::SharedDataPath()) / "GameServices";
    options.FixturePath = fixturePath;
    // A provider name takes the ID tokens of each app client that signs in under it: the
    // e-mail users' client, and each federated provider's own (its ID token's "aud").
    auto add = [&options, &userPoolIssuer](const std::string& name, const std::string& clientId) {
        // An empty name means this sign-in has no game-services provider, so no entry is made for
        // it.
        if (name.empty()) return;
        // Names stay unique in the list. With "p" and client "1" already added, adding "p" with
        // "2" gives one entry holding "1" and "2"; adding "p" with "1" again changes nothing.
        for (auto& known : options.Providers) {
            if (known.Name != name) continue;
            if (std::find(known.ClientIds.begin(), known.ClientIds.end(), clientId) == known.ClientIds.end())
                known.ClientIds.push_back(clientId);
            return;
        }
        options.Providers.push_back({name, userPoolIssuer, {clientId}});
    };
    // The e-mail users' provider goes in first, so a federated provider sharing its name joins
    // that entry instead of making a second one.
    add(authentication.GameServicesOpenIdProviderName, authentication.ClientId);
    for (const auto& federated : authentication.FederatedProviders) {
        // A federated provider without a client id of its own signs in through the e-mail users'
        // client, so that id is listed under its name.
        add(federated.GameServicesOpenIdProviderName,
            federated.ClientId.empty() ? authentication.ClientId : federated.ClientId);
    }
    return options;
}

std::shared_ptr<MultiplayerUntrackedConfiguration> GameServicesLifetimeScope::LoadMultiplayerUntrackedConfigAsset(
    const Base::Files::FileReaderConfig& readerConfig) {
    Base::Files::StandardFileReaderService reader(readerConfig);
    auto configuration = std::make_shared<MultiplayerUntrackedConfiguration>();
    // A failure to read the name leaves by exception from here, before the breadcrumb is added or
    // the configuration handed out.
    configuration->Environment = Base::Files::StreamingAssetsEnvironment::ReadEnvironmentName(
        reader, Platform::Engine::Application::StreamingAssetsPath());
    // Error reporting may have no current client; the breadcrumb is then skipped and the load goes
    // on as usual.
    if (const auto client = Game::Logs::ErrorReporting::CurrentClient()) {
        Game::Logs::Breadcrumb breadcrumb;
        breadcrumb.Message = "Environment loaded: " + configuration->Environment;
        breadcrumb.Level = Game::Logs::BreadcrumbLevel::Info;
        breadcrumb.Category = "info";
        client->AddBreadcrumb(std::move(breadcrumb));
    }
    return configuration;
}

// The bus options are not needed here. The file is read while registering, not at first resolve,
// so a bad environment stops Install before it has registered anything.
void GameServicesLifetimeScope::Install(ContainerBuilder& builder, const Platform::Bus::MessageBusOptions&) {
    builder.RegisterInstance(LoadMultiplayerUntrackedConfigAsset(ReaderConfig));
    // Only IServicesCore is checked. A backend registered earlier under it keeps the whole
    // embedded one out, so it has to bring the other interfaces the adapters resolve, such as
    // IPlayerAuthentication.
    if (!builder.IsRegistered(typeid(Platform::Services::IServicesCore)))
        RegisterEmbeddedBackend(builder, ServicesOptions);
    builder.Register<GameServicesAuthenticationService>(Lifetime::Singleton).As<Game::Auth::IAuthenticationService>();
    builder.Register<GameServicesCloudSave>(Lifetime::Singleton).As<IDataPersistence>();
    builder.Register<GameServicesInitializer>(Lifetime::Singleton).As<Game::Startup::IGameServices>();
    builder.Register<GameServicesRemoteConfigService>(Lifetime::Singleton).As<IRemoteConfigService>();
    builder.Register<GameServicesServerTimeService>(Lifetime::Singleton).As<IServerTimeService>();
    // AsSelf beside the interface lets callers reach the same singleton by its concrete type as
    // well.
    builder.Register<GameServicesEconomyService>(Lifetime::Singleton).AsSelf().As<Game::Economy::IGameEconomyService>();
    builder.RegisterEntryPoint<GameServicesPlayerNameService>().AsSelf();
}

}  // namespace Game::GameServices
