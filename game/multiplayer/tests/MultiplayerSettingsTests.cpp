/*
 * Checks the multiplayer settings from command line to container. A simulated program run supplies
 * the command line, and the settings service reads it together with a set of configurations to
 * produce a server and a client build configuration, one of which is selected. Other tests parse
 * JSON text, both inline and as shipped, into the same configuration types. The last test installs
 * the module into a container and resolves what it registered. An engine has to exist before a
 * settings service is made, because the service is not handed the command line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/EngineOptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Testing/SteppedEngine.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "base/utils/ApplicationUtility.h"
#include "game/auth/api/testing/FakeAuthCollection.h"
#include "game/auth/api/testing/FakeAuthService.h"
#include "game/multiplayer/Session/GameClientGameServicesService.h"
#include "game/multiplayer/Session/MultiplayerApplicationSettingsService.h"
#include "game/multiplayer/Session/MultiplayerModuleLifetimeScope.h"
#include "game/multiplayer/api/GameServerRetryConfig.h"
#include "game/multiplayer/api/IGameServicesService.h"
#include "game/multiplayer/api/MultiplayerErrorCodes.h"
#include "game/multiplayer/api/MultiplayerLocalizationDatabase.h"
#include "game/multiplayer/api/NetworkRunnerReadyEventArgs.h"
#include "game/startup/api/Config/AppUpdateConfig.h"
#include "game/world/api/testing/FakeWorldGridService.h"

namespace Game::Multiplayer {
namespace {

using Platform::Net::GameMode;

// Hands out a fresh object per call, so a test may change its own without touching another's.
// Matchmaking and server hosting are on here, while the server configuration built without flags
// has them off. That difference shows that the server takes both from the command line and not
// from this asset.
std::shared_ptr<MultiplayerConfigurations> Configurations() {
    auto configurations = std::make_shared<MultiplayerConfigurations>();
    // Differs from the fallback name "OpenWorldHelloWorld", so a test can tell which of the two a
    // result came from.
    configurations->buildConfig.SessionName = "ClientSession";
    configurations->buildConfig.UseMatchMaking = true;
    configurations->buildConfig.UseServerHosting = true;
    // Serves both as the player count when none is given and as the upper bound for "-maxPlayers".
    configurations->MaxPlayersLimit = 64;
    return configurations;
}

// A run of the program with a command line, as a server (batch mode) or a player.
struct ProgramRun {
    // Leaving out the second argument gives a batch mode run, so a player's run has to pass false.
    // The options are put together in a static function because the engine needs them complete
    // when it is constructed.
    explicit ProgramRun(std::vector<std::string> arguments, bool batchMode = true)
        : engine(Options(arguments, batchMode)) {}
    static Platform::Engine::EngineOptions Options(std::vector<std::string> arguments, bool batchMode) {
        Platform::Engine::EngineOptions options;
        // The program's name takes the first place, as in argv, so the tests list nothing but the
        // options themselves.
        arguments.insert(arguments.begin(), "korvo");
        options.CommandLine = std::move(arguments);
        options.BatchMode = batchMode;
        // Comes back as the end of the expected lobby name, "korvo-1.2.3".
        options.Version = "1.2.3";
        return options;
    }
    // The command line reaches the service through this engine, so a run must be declared before
    // the service and outlive it.
    Platform::Testing::SteppedEngine engine;
};

// Each row is a whole run: a new engine, a new log and a new service. The expectations cover the
// result, whether a warning was given, and which configuration is selected at the start.
TEST(MultiplayerApplicationSettingsTest, BuildsTheDedicatedServerConfigurationFromTheCommandLine) {
    struct Case {
        const char* Name;
        std::vector<std::string> Arguments;
        GameMode Mode;
        int MaxPlayers;
        const char* Region;
        const char* SessionName;
        bool Dedicated, MatchMaking, ServerHosting;
        // Whether a refused value is reported. A missing or unreadable number falls back silently,
        // a number out of range does not.
        bool Warned;
    };
    // With a limit of 64, the player counts 12 and 64 are taken as given. The values 0, -3, 65 and
    // 100000 are refused with a warning and give 64. It is a fallback and not a clamp to the
    // nearest bound: 0 becomes 64, not 1. "-maxPlayers" in last place has no value to read, and
    // "many" is no number, so both leave 64 without a warning. "-envName prod" changes none of the
    // checked fields.
    const std::vector<Case> cases = {
        {"server flags alone",
         {"-dedicatedServer", "-serverHosting", "-matchmaking"},
         GameMode::Server,
         64,
         "us",
         "ClientSession",
         true,
         true,
         true,
         false},
        {"nothing", {}, GameMode::Client, 64, "us", "ClientSession", false, false, false, false},
        {"a player count",
         {"-maxPlayers", "12"},
         GameMode::Client,
         12,
         "us",
         "ClientSession",
         false,
         false,
         false,
         false},
        {"the limit itself",
         {"-maxPlayers", "64"},
         GameMode::Client,
         64,
         "us",
         "ClientSession",
         false,
         false,
         false,
         false},
        {"player count last",
         {"-dedicatedServer", "-maxPlayers"},
         GameMode::Server,
         64,
         "us",
         "ClientSession",
         true,
         false,
         false,
         false},
        {"player count not a number",
         {"-maxPlayers", "many"},
         GameMode::Client,
         64,
         "us",
         "ClientSession",
         false,
         false,
         false,
         false},
        {"no players", {"-maxPlayers", "0"}, GameMode::Client, 64, "us", "ClientSession", false, false, false, true},
        {"negative players",
         {"-maxPlayers", "-3"},
         GameMode::Client,
         64,
         "us",
         "ClientSession",
         false,
         false,
         false,
         true},
        {"past the limit",
         {"-maxPlayers", "65"},
         GameMode::Client,
         64,
         "us",
         "ClientSession",
         false,
         false,
         false,
         true},
        {"far past the limit",
         {"-maxPlayers", "100000"},
         GameMode::Client,
         64,
         "us",
         "ClientSession",
         false,
         false,
         false,
         true},
        {"session, region and environment",
         {"-sessionName", "Arena", "-region", "eu", "-envName", "prod"},
         GameMode::Client,
         64,
         "eu",
         "Arena",
         false,
         false,
         false,
         false},
        {"options are case-sensitive",
         {"-DedicatedServer", "-MATCHMAKING"},
         GameMode::Client,
         64,
         "us",
         "ClientSession",
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ProgramRun run(c.Arguments);
        // Stands before the service, so warnings raised while the service is constructed are
        // counted too.
        Platform::Testing::ScopedRecordingLogHandler log;
        MultiplayerApplicationSettingsService service(Configurations());
        const MultiplayerBuildConfiguration& server = service.DedicatedServerConfiguration();
        EXPECT_EQ(server.GameMode, c.Mode);
        EXPECT_EQ(server.MaxPlayers, c.MaxPlayers);
        EXPECT_EQ(server.Region, c.Region);
        EXPECT_EQ(server.SessionName, c.SessionName);
        // The same in each row, as no option used here changes the lobby.
        EXPECT_EQ(server.LobbyName, "korvo-1.2.3");
        EXPECT_EQ(server.IsDedicatedServer, c.Dedicated);
        EXPECT_EQ(server.UseMatchMaking, c.MatchMaking);
        EXPECT_EQ(server.UseServerHosting, c.ServerHosting);
        // Asks whether there was a warning at all, so the number of messages may change without
        // breaking the test.
        EXPECT_EQ(log.Count(Platform::Log::LogType::Warning) > 0, c.Warned);
        // A server build starts with it.
        EXPECT_EQ(&service.SelectedBuildConfiguration(), &service.DedicatedServerConfiguration());
    }
}

// The same options that shape a server are given to a run outside batch mode. They still go into
// the server configuration, but the selection stays with the client's.
TEST(MultiplayerApplicationSettingsTest, APlayerStartsWithTheShippedBuildConfigurationWhateverItsCommandLine) {
    ProgramRun run({"-dedicatedServer", "-serverHosting", "-matchmaking", "-maxPlayers", "4", "-sessionName", "Mine"},
                   false);
    MultiplayerApplicationSettingsService service(Configurations());
    const MultiplayerBuildConfiguration& selected = service.SelectedBuildConfiguration();
    // Compares addresses: the selected configuration is the client one itself, not an equal copy.
    EXPECT_EQ(&selected, &service.ClientBuildConfiguration());
    EXPECT_EQ(selected.GameMode, GameMode::Client);
    EXPECT_EQ(selected.SessionName, "ClientSession");
    // The command line asked for 4, so 64 shows that the player's configuration ignored it.
    EXPECT_EQ(selected.MaxPlayers, 64);
    // Built all the same, never selected here.
    EXPECT_EQ(service.DedicatedServerConfiguration().SessionName, "Mine");
}

TEST(MultiplayerApplicationSettingsTest, APlayerLooksForSessionsInTheLobbyOfItsVersionUnlessTheAssetNamesOne) {
    ProgramRun run({}, false);
    auto configurations = Configurations();
    // An empty lobby name is what lets the name made from the version take its place.
    configurations->buildConfig.LobbyName.clear();
    // The temporary service lives until the comparison is done, so the reference into it stays
    // valid that long.
    EXPECT_EQ(MultiplayerApplicationSettingsService(configurations).SelectedBuildConfiguration().LobbyName,
              "korvo-1.2.3");
    // A second service is made after the change, so the result does not depend on when the first
    // one read the asset.
    configurations->buildConfig.LobbyName = "Rehearsal";
    EXPECT_EQ(MultiplayerApplicationSettingsService(configurations).SelectedBuildConfiguration().LobbyName,
              "Rehearsal");
}

// The server's session name is looked for in three places: the "-sessionName" option, then the
// client build's name, then a fixed default. Here the first two are missing, so the default is
// left.
TEST(MultiplayerApplicationSettingsTest, AClientBuildWithoutASessionNameLeavesTheServerTheDefaultOne) {
    ProgramRun run({"-dedicatedServer"});
    auto configurations = Configurations();
    configurations->buildConfig.SessionName.clear();
    MultiplayerApplicationSettingsService service(configurations);
    EXPECT_EQ(service.DedicatedServerConfiguration().SessionName, "OpenWorldHelloWorld");
}

// Both ends belong to the group. Testing 2999 and 3100 beside them catches a bound that is off by
// one.
TEST(MultiplayerErrorCodesTest, TheGroupRunsFrom3000To3099) {
    EXPECT_FALSE(MultiplayerErrorCodes::IsMultiplayerErrorCode(2999));
    EXPECT_TRUE(MultiplayerErrorCodes::IsMultiplayerErrorCode(3000));
    EXPECT_TRUE(MultiplayerErrorCodes::IsMultiplayerErrorCode(3099));
    EXPECT_FALSE(MultiplayerErrorCodes::IsMultiplayerErrorCode(3100));
    // A shutdown reason is turned into a code of the same group, as 3060 lies between 3000 and
    // 3099.
    EXPECT_EQ(MultiplayerErrorCodes::ShutdownReasonStartError(Platform::Net::SessionShutdownReason::GameIsFull), 3060);
}

// Two loads of one text stand for two starts of a host. Each must get its own session name, while
// a configuration in another mode keeps the name written in the asset.
TEST(MultiplayerConfigurationsTest, AHostConfigurationGetsANewSessionNameAtEachLoad) {
    // Mode 4 reads as Host, as checked below. Both entries carry the name "Fixed", so the mode is
    // the difference that decides which name is replaced.
    const std::string text = R"({"editorConfig": {"GameMode": 4, "SessionName": "Fixed"},
                                 "buildConfig": {"GameMode": 5, "SessionName": "Fixed"}})";
    std::vector<std::string> hostNames;
    for (int load = 0; load < 2; ++load) {
        auto parsed = Base::Serialization::ConfigAssetLoader::Parse<MultiplayerConfigurations>(text, "test");
        // An assertion and not an expectation, because the value may be taken only from a
        // successful parse.
        ASSERT_TRUE(parsed) << parsed.Error();
        MultiplayerConfigurations configurations = std::move(parsed).Value();
        // Called by hand on each parsed object, before its names are looked at.
        configurations.OnEnable();
        EXPECT_EQ(configurations.buildConfig.SessionName, "Fixed");
        EXPECT_EQ(configurations.editorConfig.GameMode, GameMode::Host);
        // The usual text form of a GUID: 32 hexadecimal digits and 4 hyphens make 36 characters,
        // with the first hyphen after 8 digits, at index 8. "Fixed" has 5 characters, so an
        // unreplaced name fails here.
        EXPECT_EQ(configurations.editorConfig.SessionName.size(), 36u);
        EXPECT_EQ(configurations.editorConfig.SessionName[8], '-');
        hostNames.push_back(configurations.editorConfig.SessionName);
    }
    EXPECT_NE(hostNames[0], hostNames[1]);
}

// Reads the real content files, so an edit to an asset that changes how players start shows up as
// a failed test.
TEST(MultiplayerConfigurationsTest, TheShippedAssetsReadAsThePlayersAreToStart) {
    auto configurations = Base::Serialization::ConfigAssetLoader::Parse<MultiplayerConfigurations>(
        Platform::Testing::ReadSourceFile("content/config/MultiplayerConfigurations.json"), "shipped");
    ASSERT_TRUE(configurations) << configurations.Error();
    const MultiplayerBuildConfiguration& build = configurations.Value().buildConfig;
    EXPECT_EQ(build.GameMode, GameMode::Client);
    EXPECT_EQ(build.MaxPlayers, 64);
    // The same name that a server falls back to when neither its options nor the client build
    // gives one.
    EXPECT_EQ(build.SessionName, "OpenWorldHelloWorld");
    EXPECT_TRUE(build.UseServerHosting);
    EXPECT_TRUE(build.UseMatchMaking);
    EXPECT_GT(configurations.Value().TicketPollTimeoutSeconds, 0.0);

    auto retry = Base::Serialization::ConfigAssetLoader::Parse<GameServerRetryConfig>(
        Platform::Testing::ReadSourceFile("content/config/GameServerRetryConfig.json"), "shipped");
    ASSERT_TRUE(retry) << retry.Error();
    // An empty list would leave no interval to wait between attempts.
    EXPECT_FALSE(retry.Value().ServerRetryIntervals.empty());
    auto texts = Base::Serialization::ConfigAssetLoader::Parse<MultiplayerLocalizationDatabase>(
        Platform::Testing::ReadSourceFile("content/localization/MultiplayerLocalizationDatabase.json"), "shipped");
    ASSERT_TRUE(texts) << texts.Error();
    // The message must keep its "{0}" placeholder, or there is no place to put a value into the
    // text. A translation or rewording that drops it fails here.
    EXPECT_NE(texts.Value().WaitMessage.GetValue().find("{0}"), std::string::npos);
}

// Everything the module takes from outside is registered first, then the module installs itself,
// then the container is built. The scope is a component, so it needs a scene and a game object to
// live on.
TEST(MultiplayerModuleLifetimeScopeTest, InstallsTheSettingsTheGameServicesStepAndTheReadyEvent) {
    ProgramRun run({});
    Platform::Di::ContainerBuilder builder;
    // Kept because Install needs the bus to register the ready event on it.
    const auto bus = Platform::Bus::RegisterMessageBus(builder);
    auto appUpdate = std::make_shared<Game::Startup::AppUpdateConfig>();
    appUpdate->SetAppVersion("1.2.3");
    builder.RegisterInstance(appUpdate);
    auto authentication = std::make_shared<Game::Auth::Testing::FakeAuthCollection>(
        std::make_shared<Game::Auth::Testing::FakeAuthService>());
    // Registered under its interface, so that whoever asks for the interface gets the fake.
    builder.RegisterInstance(authentication).As<Game::Auth::IAuthenticationServiceCollection>();
    builder.RegisterInstance(std::make_shared<Game::World::Testing::FakeWorldGridService>())
        .As<Game::World::IWorldGridService>();
    run.engine.Get().Scenes().RegisterScene("Multiplayer", [](Platform::Engine::Scene&) {});
    auto& scope = *run.engine.Get()
                       .Scenes()
                       .LoadScene("Multiplayer")
                       .CreateGameObject("Multiplayer")
                       .AddComponent<MultiplayerModuleLifetimeScope>();
    // The assets are set before Install, which registers them. The checks below compare pointers,
    // so the container must hand out these very objects.
    scope.multiplayerConfiguration = Configurations();
    scope.multiplayerLocalizationDatabase = std::make_shared<MultiplayerLocalizationDatabase>();
    scope.serverRetryConfig = std::make_shared<GameServerRetryConfig>();
    scope.towerSpawnPositions = std::make_shared<TowerSpawnPositions>();
    // Has to come before Build, since the container is made from what the builder holds by then.
    scope.Install(builder, bus);
    auto container = builder.Build();

    auto settings = container->Resolve<IMultiplayerApplicationSettingsService>();
    // Resolving twice gives one shared object, so a selection made through it is seen by others
    // that resolve it.
    EXPECT_EQ(settings, container->Resolve<IMultiplayerApplicationSettingsService>());
    EXPECT_EQ(settings->ClientBuildConfiguration().SessionName, "ClientSession");
    EXPECT_EQ(container->Resolve<MultiplayerConfigurations>(), scope.multiplayerConfiguration);
    EXPECT_EQ(container->Resolve<GameServerRetryConfig>(), scope.serverRetryConfig);
    EXPECT_EQ(container->Resolve<MultiplayerLocalizationDatabase>(), scope.multiplayerLocalizationDatabase);
    EXPECT_EQ(container->Resolve<TowerSpawnPositions>(), scope.towerSpawnPositions);
    // Asks for the interface and looks at the concrete type behind it. The run is in batch mode
    // but has no "-dedicatedServer" option, and the client's step is what gets installed.
    EXPECT_NE(std::dynamic_pointer_cast<GameClientGameServicesService>(container->Resolve<IGameServicesService>()),
              nullptr);
    // Both ends of the event must be there, one to publish the ready runner and one to hear of it.
    EXPECT_NE(container->TryResolve<Platform::Bus::ISubscriber<NetworkRunnerReadyEventArgs>>(), nullptr);
    EXPECT_NE(container->TryResolve<Platform::Bus::IPublisher<NetworkRunnerReadyEventArgs>>(), nullptr);
    container->Dispose();
}

}  // namespace
}  // namespace Game::Multiplayer
