#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Http/CurlHttpClient.h"
#include "Platform/SecureStore/MemorySecureStore.h"
#include "Platform/Services/EmbeddedGameServices.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/auth/api/AuthServiceEventArgs.h"
#include "game/auth/api/AuthenticationServiceCollection.h"
#include "game/auth/api/GameAuthStateChangeEventArgs.h"
#include "game/auth/api/LocalPrefsAuthenticationStore.h"
#include "game/auth/api/testing/ScriptedAuthService.h"
#include "game/economy/api/CurrencyRemoteChangeEventArgs.h"
#include "game/economy/api/PlayerCurrencyBalanceChangedEventArgs.h"
#include "game/gameservices/api/GameServicesLifetimeScope.h"
#include "game/gameservices/api/testing/GameServicesTestSupport.h"
#include "game/platformdata/api/CloudConfig.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/startup/api/GameLoad/GameLoadStateChangeEventArgs.h"
#include "game/world/api/GameEnvironmentInitializedEventArgs.h"
#include "game/world/api/PlayerEventArgs.h"

namespace Game::GameServices::Testing {

// What a program is made with.
struct ProgramSetup {
    bool Server = false;
    // Written to the environment file; none: no file at all.
    std::optional<std::string> EnvironmentFile = R"({"Environment": "local"})";
    std::string AppVersion = "1.0.0";
    // The data folder's name, under the program's folder ("_clone_" makes a clone).
    std::string DataFolderName = "data";
    // Registrations made before the module's (fakes that replace the backend).
    std::function<void(Platform::Di::ContainerBuilder&)> Before;
    // Changes to the embedded backend's settings.
    std::function<void(Platform::Services::EmbeddedServicesOptions&)> Services;
};

// The sign-in and the game-services module as the root scope wires them: an engine on a
// stepped clock, the real brokers, store and collection, the fake Cognito service first,
// then everything the module's scope installs over the embedded backend (data in a
// folder of this program, the stand-in's fixture, the stand-in's issuer).
class GameServicesProgram {
    // First, so they go last: the data outlives the engine, the engine everything on it.
    std::unique_ptr<TempFolder> _folder;
    std::filesystem::path _root;
    std::unique_ptr<Platform::Testing::SteppedEngine> _engine;

public:
    explicit GameServicesProgram(ProgramSetup setup = {}, const TempFolder* sharedFolder = nullptr)
        : _folder(sharedFolder ? nullptr : std::make_unique<TempFolder>()),
          _root(sharedFolder ? sharedFolder->Path() : _folder->Path()) {
        Platform::Engine::EngineOptions engine;
        engine.BatchMode = setup.Server;
        engine.StreamingAssetsPath = _root / "StreamingAssets";
        engine.PersistentDataPath = _root / setup.DataFolderName;
        _engine = std::make_unique<Platform::Testing::SteppedEngine>(engine);
        if (setup.EnvironmentFile) {
            WriteFile(engine.StreamingAssetsPath / "UntrackedConfigurations/MultiplayerUntrackedConfiguration.json",
                      *setup.EnvironmentFile);
        }

        Options = std::make_shared<Platform::Services::EmbeddedServicesOptions>();
        Options->DataFolder = _root / "services";
        Options->FixturePath = std::filesystem::path(KORVO_STANDIN_FIXTURES) / "gameservices.json";
        for (const char* name : {"oidc-brightmantle", "oidc-brightmantle-google"}) {
            Options->Providers.push_back({name, Standin().Issuer(), {ClientId}});
        }
        if (setup.Services) setup.Services(*Options);

        auto cloud = std::make_shared<Game::PlatformData::CloudConfig>();
        cloud->Authentication = std::make_shared<Game::Auth::AuthenticationConfig>();
        Game::Auth::FederatedProviderConfig google;
        google.Provider = Game::Auth::FederatedProvider::Google;
        google.GameServicesOpenIdProviderName = "oidc-brightmantle-google";
        cloud->Authentication->FederatedProviders.push_back(google);
        auto appUpdate = std::make_shared<Game::Startup::AppUpdateConfig>();
        appUpdate->SetAppVersion(setup.AppVersion);

        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<Game::Auth::AuthServiceEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Auth::GameAuthStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::GameEnvironmentInitializedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Startup::GameLoadStateChangeEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::World::PlayerInfoUpdateEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Economy::PlayerCurrencyBalanceChangedEventArgs>(builder, bus);
        Platform::Bus::RegisterMessageBroker<Game::Economy::CurrencyRemoteChangeEventArgs>(builder, bus);
        builder.RegisterInstance(cloud);
        builder.RegisterInstance(appUpdate);
        builder.RegisterInstance(std::make_shared<Platform::SecureStore::MemorySecureStore>())
            .As<Platform::SecureStore::ISecureStore>();
        builder.RegisterInstance(
            std::shared_ptr<Platform::Http::IHttpClient>(std::make_shared<Platform::Http::CurlHttpClient>()));
        builder.RegisterInstance(Options);
        builder.Register<Game::Auth::AuthenticationServiceCollection>(Platform::Di::Lifetime::Singleton)
            .As<Game::Auth::IAuthenticationServiceCollection>()
            .As<Game::Auth::IGameAuthStateContainer>();
        builder.Register<Game::Auth::Testing::ScriptedAuthService>(Platform::Di::Lifetime::Singleton)
            .As<Game::Auth::IAuthenticationService>();
        builder.Register<Game::Auth::LocalPrefsAuthenticationStore>(Platform::Di::Lifetime::Singleton)
            .As<Game::Auth::IAuthenticationStore>();
        if (setup.Before) setup.Before(builder);

        auto& scene = _engine->Get().Scenes().LoadScene(RegisterModuleScene());
        Scope = scene.CreateGameObject("GameServicesLifetimeScope").AddComponent<GameServicesLifetimeScope>();
        Scope->Install(builder, bus);
        Container = builder.Build();
        Collection = Container->Resolve<Game::Auth::IAuthenticationServiceCollection>();
        Cognito = std::dynamic_pointer_cast<Game::Auth::Testing::ScriptedAuthService>(
            Container->ResolveAll<Game::Auth::IAuthenticationService>().at(0));
        Cognito->NextIdToken = MintIdToken("ada");
        Cognito->User->StudentId = "student-ada";
        Cognito->User->PreferredName = "Ada";
    }

    ~GameServicesProgram() {
        if (Container) Container->Dispose();
        Cognito.reset();
        Collection.reset();
        Container.reset();
    }

    Platform::Testing::SteppedEngine& Engine() { return *_engine; }
    const std::filesystem::path& Root() const { return _root; }

    // Waits for the task, stepping frames that take no time while the backend's worker
    // and the sockets answer.
    template <typename T>
    T Await(Platform::Async::Task<T> task) {
        if (!_engine->PumpUntil([&task] { return task.IsCompleted(); }, 0.0)) throw std::runtime_error("not completed");
        return task.GetResult();
    }
    void Await(Platform::Async::Task<void> task) {
        if (!_engine->PumpUntil([&task] { return task.IsCompleted(); }, 0.0)) throw std::runtime_error("not completed");
        task.GetResult();
    }

    // The Cognito password sign-in, which signs the game-services player in after it.
    Base::Results::APIResponse<> SignIn() {
        return Await(Cognito->LoginWithEmailPasswordAsync("ada@example.org", "pw", {}));
    }

    // The sign-in and the player-name write it starts in the background: before another
    // process takes the database's lock, or that write would meet the lock instead.
    bool SignInAndSettle() {
        if (!SignIn().Success()) return false;
        return _engine->PumpUntil(
            [this] { return Log.Contains(Platform::Log::LogType::Log, "Game services player name updated to "); }, 0.0);
    }

    template <typename T>
    std::shared_ptr<T> Resolve() {
        return Container->Resolve<T>();
    }

    Platform::Testing::ScopedRecordingLogHandler Log;
    std::shared_ptr<Platform::Services::EmbeddedServicesOptions> Options;
    GameServicesLifetimeScope* Scope = nullptr;
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<Game::Auth::IAuthenticationServiceCollection> Collection;
    std::shared_ptr<Game::Auth::Testing::ScriptedAuthService> Cognito;

private:
    std::string RegisterModuleScene() {
        const std::string path = "Scenes/GameServices.scene";
        _engine->Get().Scenes().RegisterScene(path, [](Platform::Engine::Scene&) {});
        return path;
    }
};

}  // namespace Game::GameServices::Testing
