/*
 * Checks how the game services start and with which options. The initializer is called through its
 * interface: concurrent callers share one start, a success is kept, an ordinary failure is
 * returned as a result and may be retried, and an unusable database ends the program. The other
 * tests look at what is handed to the backend, namely the environment, the profile, and the list
 * of sign-in providers with the clients whose tokens each accepts.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Application.h"
#include "Platform/Services/IServicesCore.h"
#include "game/gameservices/api/GameServicesInitializer.h"
#include "game/gameservices/api/testing/GameServicesProgram.h"

namespace Game::GameServices::Testing {
namespace {

using Game::Startup::GameInitializationResult;
using Game::Startup::IGameServices;
using Game::World::GameEnvironmentInitializedEventArgs;
using Platform::Log::LogType;

// Without an environment file the program's constructor already throws; no start is needed to find
// out.
TEST(EnvironmentFileTest, TheModuleDoesNotStartWithoutAnEnvironment) {
    ProgramSetup setup;
    setup.EnvironmentFile = std::nullopt;
    // The braces matter: with parentheses this statement would declare a new variable called setup
    // instead of building a program from the one above.
    EXPECT_THROW(GameServicesProgram{setup}, std::runtime_error);
}

// Two callers before the start completes: one start, one result, one announcement, and
// the environment name known by the time the result is.
TEST(GameServicesInitializerTest, CallersShareOneStartAndItsAnnouncement) {
    ProgramSetup setup;
    setup.EnvironmentFile = R"({"Environment": "production"})";
    GameServicesProgram program(setup);
    auto services = program.Resolve<IGameServices>();
    std::vector<std::string> announced;
    // Subscribed before the first call, so that no announcement can be missed. The handler writes
    // into the list above, which therefore has to outlive the subscription.
    auto subscription =
        program.Resolve<Platform::Bus::IAsyncSubscriber<GameEnvironmentInitializedEventArgs>>()->Subscribe(
            [&announced](std::shared_ptr<const GameEnvironmentInitializedEventArgs> args,
                         Platform::Async::CancellationToken) -> Platform::Async::Task<void> {
                announced.push_back(args->GameInitializationResult().EnvironmentName());
                co_return;
            });
    EXPECT_EQ(services->InitializedEnvironmentName(), "");
    // Both calls are made before either is awaited. Awaiting the first at once would only test
    // that a finished result is kept, not that a running start is shared.
    auto first = services->InitializeAsync();
    auto second = services->InitializeAsync();
    const GameInitializationResult one = program.Await(std::move(first));
    const GameInitializationResult two = program.Await(std::move(second));
    EXPECT_TRUE(one.Success());
    EXPECT_EQ(one.EnvironmentName(), "production");
    EXPECT_EQ(two.EnvironmentName(), "production");
    EXPECT_EQ(services->InitializedEnvironmentName(), "production");
    EXPECT_TRUE(program.Await(services->InitializeAsync()).Success()) << "a success is kept";
    // Three calls by now, two during the start and one after it, but a single announcement.
    EXPECT_EQ(announced, std::vector<std::string>{"production"});
    // The name from the environment file also reaches the backend's own options.
    EXPECT_EQ(program.Resolve<Platform::Services::IServicesCore>()->Options().EnvironmentName, "production");
}

// A failed start is not the result for good: once the cause is gone, the next call
// starts again (a total restart of the game load recovers).
TEST(GameServicesInitializerTest, AFailedStartIsTriedAgain) {
    ProgramSetup setup;
    setup.Services = [](Platform::Services::EmbeddedServicesOptions& options) {
        options.FixturePath = options.DataFolder.parent_path() / "fixture.json";
    };
    GameServicesProgram program(setup);
    auto services = program.Resolve<IGameServices>();
    // The failure comes back as a result and not as an exception, and the environment name stays
    // empty, so a non-empty name always means a completed start in this test.
    const GameInitializationResult failed = program.Await(services->InitializeAsync());
    EXPECT_FALSE(failed.Success());
    EXPECT_EQ(services->InitializedEnvironmentName(), "");
    EXPECT_TRUE(program.Log.Contains(LogType::Error, "environment 'local' with profile 'MainPlayer'"));
    // One failed start logs one exception, not one for each layer it passes through.
    EXPECT_EQ(program.Log.Exceptions().size(), 1u);

    WriteFile(program.Root() / "fixture.json", R"({"Economy": {"Currencies": [{"Id": "COINS"}]}})");
    // The same service object is asked again, so the retry needs no new program.
    const GameInitializationResult again = program.Await(services->InitializeAsync());
    EXPECT_TRUE(again.Success());
    EXPECT_EQ(services->InitializedEnvironmentName(), "local");
}

// A database the backend cannot use is no failure a later start mends: the start-up ends
// with its failure code and one error line naming the file, which is left as it was.
TEST(GameServicesInitializerTest, ADatabaseTheBackendCannotUseEndsTheStartUp) {
    GameServicesProgram program;
    const auto file = program.Resolve<Platform::Services::EmbeddedGameServices>()->DatabasePath("local");
    // 2048 bytes of 'x' lack the header every SQLite database begins with, so SQLite does not
    // accept the file as a database. It is put in place before the start that tries to use it.
    const std::string damaged(2048, 'x');
    WriteFile(file, damaged);
    const GameInitializationResult failed = program.Await(program.Resolve<IGameServices>()->InitializeAsync());
    EXPECT_FALSE(failed.Success());
    // The quit is only requested, so the test goes on and can read the exit code and the log.
    EXPECT_TRUE(Platform::Engine::Application::IsQuitRequested());
    EXPECT_EQ(Platform::Engine::Application::ExitCode(), 1);
    const auto errors = program.Log.Lines(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    const std::string& line = errors[0].Message;
    // Position 0: the line has to begin with this text. The reason after the colon is left open,
    // and the ending is looked for separately.
    EXPECT_EQ(line.find("The game-services database " + file.string() + " cannot be used: "), 0u) << line;
    EXPECT_NE(line.find("; the program ends"), std::string::npos) << line;
    // Read in binary and compared byte for byte: the unusable file must be neither repaired nor
    // replaced, so that its content is not lost.
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), damaged);
}

TEST(GameServicesLifetimeScopeTest, EveryProviderNameOfTheSignInMapsToTheUserPool) {
    // Needed although only a static function is tested: the data folder in the options is not an
    // argument but comes from the running program, as the check of its root below shows.
    GameServicesProgram program;
    Game::Auth::AuthenticationConfig authentication;
    authentication.ClientId = "app-client";
    // The plain name is given last but is expected first in the result. None of the three sets a
    // client of its own, so each ends up with the main "app-client".
    for (const char* name : {"oidc-brightmantle-apple", "oidc-brightmantle-google", "oidc-brightmantle"}) {
        Game::Auth::FederatedProviderConfig federated;
        federated.GameServicesOpenIdProviderName = name;
        authentication.FederatedProviders.push_back(federated);
    }
    const auto options =
        GameServicesLifetimeScope::MakeServicesOptions(authentication, "https://pool.example/p1", "/f.json");
    ASSERT_EQ(options.Providers.size(), 3u);
    EXPECT_EQ(options.Providers[0].Name, "oidc-brightmantle");
    EXPECT_EQ(options.Providers[1].Name, "oidc-brightmantle-apple");
    for (const auto& provider : options.Providers) {
        EXPECT_EQ(provider.Issuer, "https://pool.example/p1");
        EXPECT_EQ(provider.ClientIds, std::vector<std::string>{"app-client"});
    }
    EXPECT_EQ(options.DataFolder, program.Root() / "data" / "GameServices");
    EXPECT_EQ(options.FixturePath, "/f.json");
}

// A federated user's ID token is its provider's app client's ("aud"): the provider name it
// signs in under takes that client, and a name two clients share takes both.
TEST(GameServicesLifetimeScopeTest, AFederatedProvidersNameTakesItsOwnClientsTokens) {
    GameServicesProgram program;
    Game::Auth::AuthenticationConfig authentication;
    authentication.ClientId = "app-client";
    authentication.GameServicesOpenIdProviderName = "oidc-brightmantle";
    // The second entry shares the main configuration's provider name but has another client, which
    // is the case where two clients meet under one name.
    const std::pair<const char*, const char*> federated[] = {{"oidc-brightmantle-google", "google-client"},
                                                             {"oidc-brightmantle", "apple-client"}};
    for (const auto& [name, client] : federated) {
        Game::Auth::FederatedProviderConfig provider;
        provider.GameServicesOpenIdProviderName = name;
        provider.ClientId = client;
        authentication.FederatedProviders.push_back(provider);
    }
    const auto options =
        GameServicesLifetimeScope::MakeServicesOptions(authentication, "https://pool.example/p1", "/f.json");
    // Three clients but two names. The plain name collects "app-client" and then "apple-client",
    // while the Google name has "google-client" alone: the main client is not added to a provider
    // that names its own.
    ASSERT_EQ(options.Providers.size(), 2u);
    EXPECT_EQ(options.Providers[0].ClientIds, (std::vector<std::string>{"app-client", "apple-client"}));
    EXPECT_EQ(options.Providers[1].Name, "oidc-brightmantle-google");
    EXPECT_EQ(options.Providers[1].ClientIds, std::vector<std::string>{"google-client"});
}

// Each row differs from the player's in one thing only: the server in its flag, the clone in the
// name of its data folder. So each of the two is shown to decide the profile by itself.
TEST(GameServicesInitializerTest, TheProfileTellsServerCloneAndPlayerApart) {
    struct Case {
        const char* Name;
        bool Server;
        const char* DataFolder;
        const char* Profile;
    };
    const Case cases[] = {
        {"server", true, "data", "Server"},
        {"clone", false, "korvo_clone_0", "ClonePlayer"},
        {"player", false, "data", "MainPlayer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ProgramSetup setup;
        setup.Server = c.Server;
        setup.DataFolderName = c.DataFolder;
        GameServicesProgram program(setup);
        // Static and without arguments: it reads the state of the running program, so it has to be
        // called while the program of this case is alive.
        EXPECT_EQ(GameServicesInitializer::GetProfileName(), c.Profile);
        ASSERT_TRUE(program.Await(program.Resolve<IGameServices>()->InitializeAsync()).Success());
        // The same name has to arrive in the backend's options after the start, not just be
        // computed.
        EXPECT_EQ(program.Resolve<Platform::Services::IServicesCore>()->Options().ProfileName, c.Profile);
    }
}

}  // namespace
}  // namespace Game::GameServices::Testing
