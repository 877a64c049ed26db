#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"
#include "Platform/Testing/FrameStepping.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "Platform/Ui/Label.h"
#include "app/GameContent.h"
#include "app/GameProgram.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "base/requests/IRegisterableAsyncAllRequestsHandler.h"
#include "base/retry/IRetryService.h"
#include "base/utils/StringUtils.h"
#include "game/auth/Cognito/ICognitoApiService.h"
#include "game/auth/Federated/IFederatedProviderAuthService.h"
#include "game/auth/api/IAuthenticationService.h"
#include "game/auth/api/IAuthenticationServiceCollection.h"
#include "game/auth/api/IAuthenticationStore.h"
#include "game/auth/api/IGameAuthStateContainer.h"
#include "game/auth/api/Validation/SignUpGradeValidator.h"
#include "game/economy/api/IGameEconomyService.h"
#include "game/economy/api/IGameEconomyServiceCollection.h"
#include "game/economy/api/PlatformEconomyService.h"
#include "game/gameservices/api/Economy/GameServicesEconomyService.h"
#include "game/loading/ScenesLoadingScreen.h"
#include "game/questions/api/IMcqChestSpawnService.h"
#include "game/startup/Experimental/IExperimentalFeatureManager.h"
#include "game/startup/Lifecycle/IAdminControlService.h"
#include "game/startup/api/GameLoad/GameLoadRequests.h"
#include "game/startup/api/GameLoad/IAppUpdateService.h"
#include "game/startup/api/GameLoad/IGameLoadingContextService.h"
#include "game/startup/api/GameLoad/IGameManager.h"
#include "game/startup/api/GameLoad/IGameServices.h"
#include "game/startup/api/GameLoad/IStateContainer.h"
#include "game/startup/api/Lifecycle/IApplicationUrlService.h"
#include "game/startup/api/Settings/GameSettingChangedEventArgs.h"
#include "game/startup/api/Settings/IGameSettings.h"
#include "game/startup/api/Startup/GameScenesConfig.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"
#include "tests/HudChecks.h"
#include "tests/ProgramContent.h"
#include "tests/StandinEnvironment.h"
#include "tests/StandinProgram.h"
#include "tests/SteppedProgramOptions.h"
#include "tests/TempDirectory.h"
#include "tools/standin/src/StandinServer.h"

namespace App::Testing {
namespace {

using Platform::Engine::Application;

// The game time one step advances, so 30 steps are half a second of game time, however long they
// really take.
constexpr double FrameSeconds = 1.0 / 60;

using PrepareHandler =
    Base::Requests::IRegisterableAsyncAllRequestsHandler<Game::Startup::GameLoadPrepareRequestInput,
                                                         Game::Startup::GameLoadPrepareRequestOutput>;

// What the run logged as an error or an exception, less the server's own lines for the
// user pool that never answers it (UnansweredUserPool): its game load reaches the sign-in
// once the game services have started.
std::vector<std::string> UnexpectedErrors(const Platform::Testing::RecordingLogHandler& console,
                                          std::vector<Platform::Log::LogType> types) {
    // Endings of messages that are tolerated. Adding one here hides it from every test that uses
    // this function.
    const std::vector<std::string> expected = {"Couldn't connect to server"};
    std::vector<std::string> unexpected;
    for (const auto& entry : console.Entries()) {
        // Entries of a type the caller did not ask for are passed over, whatever they say.
        if (std::find(types.begin(), types.end(), entry.Type) == types.end()) continue;
        // The game's log handler puts its time and prefix before an error's text.
        const bool known = std::any_of(expected.begin(), expected.end(), [&entry](const std::string& text) {
            // Compares only the end of the message. The expected text has 26 characters, so in a
            // message of 40 the comparison starts at 14. The size check must come first: for a
            // shorter message the unsigned subtraction would wrap round to a huge position and
            // compare would throw.
            return entry.Message.size() >= text.size() &&
                   entry.Message.compare(entry.Message.size() - text.size(), text.size(), text) == 0;
        });
        if (!known) unexpected.push_back(entry.Message);
    }
    return unexpected;
}

// Gives null as long as no scene holds a root scope, which is normal in the first frames. The
// pointer does not own the scope.
RuntimeMainLifetimeScope* FindRootScope(Platform::Engine::Engine& engine) {
    const auto scopes = engine.Scenes().FindObjectsOfType<RuntimeMainLifetimeScope>();
    return scopes.empty() ? nullptr : scopes.front();
}

// The server program on a stepped clock with the shipped content, run until its root
// scope is built.
class StartedProgram : public ::testing::Test {
protected:
    void SetUp() override {
        program.emplace(SteppedProgramOptions(UnansweredServerArguments(), data.Path(), clock));
        // Done before the first frame is stepped, so that the start-up already runs with it.
        WithoutUserPoolPauses(*program);
        Platform::Engine::Engine& engine = program->Engine();
        Platform::Testing::StepFramesUntil([&engine] { engine.Step(FrameSeconds); },
                                           [this, &engine] {
                                               // Looks the scope up anew at each check and leaves
                                               // the last result in the fixture, where the tests
                                               // find it.
                                               scope = FindRootScope(engine);
                                               return scope && scope->IsBuilt();
                                           },
                                           300);
        // The two assertions tell the failures apart: no root scope ever appeared, or one appeared
        // but was never built. Being fatal, they also keep the test bodies from using a null
        // scope.
        ASSERT_NE(scope, nullptr);
        ASSERT_TRUE(scope->IsBuilt()) << "the start-up did not finish";
    }

    // The console behind the game's log handler.
    Platform::Testing::ScopedRecordingLogHandler console;
    // Members are destroyed in reverse order, so the program goes first, while its clock, its data
    // folder, this environment and the recording console still exist. Keep `program` declared
    // after them.
    ScopedEnvironment unansweredPool{UnansweredUserPool()};
    TempDirectory data;
    Platform::Engine::SteppedClock clock;
    // Optional because it can only be made in SetUp, once the members above are ready.
    std::optional<GameProgram> program;
    // Points into the program's scene and is valid only as long as `program` is.
    RuntimeMainLifetimeScope* scope = nullptr;
};

TEST_F(StartedProgram, HasTheConfiguredModeKeepsTickingAndQuitsWhenAsked) {
    Platform::Engine::Engine& engine = program->Engine();
    EXPECT_THAT(UnexpectedErrors(console, {Platform::Log::LogType::Error, Platform::Log::LogType::Exception}),
                ::testing::IsEmpty());

    // The configured mode's scenes and the ones of every mode, not the other mode's.
    const auto& config = *program->Content().GameScenesConfig;
    // The loop walks the configured list and holds each entry against the loaded scenes: a usable
    // one must be there, any other must not.
    const auto& scenes = engine.Scenes();
    int skipped = 0;
    std::string activated;
    for (const auto& entry : config.AdditiveScenes) {
        SCOPED_TRACE(entry.ScenePath);
        const bool usable = entry.IsUsable(config.GameSocialMode);
        EXPECT_EQ(scenes.GetSceneByPath(entry.ScenePath) != nullptr, usable);
        // Counts the entries left out. Were there none, the check for absent scenes would have
        // proved nothing, which is why the count must be above zero.
        skipped += usable ? 0 : 1;
        // A later usable entry overwrites an earlier one, so the last scene marked for activation
        // is the one expected to be active.
        if (usable && entry.AutoActivatePostLoad) activated = entry.GetSceneName();
    }
    EXPECT_GT(skipped, 0) << "the shipped list has scenes of the other mode";
    ASSERT_NE(scenes.GetActiveScene(), nullptr);
    // With no scene marked for activation, it is enough that some scene is active.
    if (!activated.empty()) {
        EXPECT_EQ(scenes.GetActiveScene()->GetName(), activated);
    }

    // The screen is expected to be hidden by now, as the last check on it says, so this lookup has
    // to reach inactive objects too.
    const auto* loading = scenes.FindObjectOfType<Game::Loading::ScenesLoadingScreen>(true);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->Text(), program->Content().LocalizationDatabase->InitializingGame.GetValue());
    EXPECT_EQ(loading->Progress(), 1.0f);
    EXPECT_FALSE(loading->GetGameObject().IsActiveInHierarchy()) << "the loading screen is hidden";

    // The start-up takes no fixed number of frames, so the count is compared with its value here
    // and not with a constant.
    const int builtAt = Platform::Engine::Time::FrameCount();
    for (int frame = 0; frame < 30; ++frame) engine.Step(FrameSeconds);
    EXPECT_EQ(Platform::Engine::Time::FrameCount(), builtAt + 30);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_FALSE(engine.HasQuit());
    // The same pointer as before: the root scope has been neither replaced nor removed while the
    // frames went on.
    EXPECT_EQ(FindRootScope(engine), scope);
    EXPECT_TRUE(scope->IsBuilt());

    // This only asks for the quit; the frames that follow carry it out, and the loop stops at the
    // first one after which the engine has quit.
    Application::Quit();
    // The quit waits for the student's records to be written, a frame or two.
    for (int frame = 0; frame < 10 && !engine.HasQuit(); ++frame) engine.Step(FrameSeconds);
    // Fatal, because the call to Run below is meant for a program that has already quit.
    ASSERT_TRUE(engine.HasQuit());
    EXPECT_EQ(program->Run(), 0) << "a program that has quit returns its exit code at once";
    // The console keeps the whole run, so this second look adds whatever was logged during the
    // later frames and the quit.
    EXPECT_THAT(UnexpectedErrors(console, {Platform::Log::LogType::Error, Platform::Log::LogType::Exception}),
                ::testing::IsEmpty());
}

// Every row of the root scope that the start-up and the first frames resolve finds what
// it hands out: a scene component missing from every scene would be logged here.
TEST_F(StartedProgram, ItsStartLogsNoServiceThatCannotBeResolved) {
    Platform::Engine::Engine& engine = program->Engine();
    for (int frame = 0; frame < 60; ++frame) engine.Step(FrameSeconds);
    // Looks at entries of every type, since a failed lookup need not be logged as an error.
    for (const auto& entry : console.Entries()) {
        EXPECT_EQ(entry.Message.find("Cannot resolve"), std::string::npos) << entry.Message;
        EXPECT_EQ(entry.Message.find("not found in the loaded scenes"), std::string::npos) << entry.Message;
    }
}

// The rows of the root scope make working services that meet on the shared brokers.
TEST_F(StartedProgram, ItsServicesResolveAndMeetOnTheSharedBrokers) {
    // A reference into the scope, which the fixture keeps alive for the whole test.
    auto& container = *scope->Container();
    auto settings = container.Resolve<Game::Startup::IGameSettings>();
    auto state = container.Resolve<Game::Startup::IStateContainer>();
    auto context = container.Resolve<Game::Startup::IGameLoadingContextService>();
    // From here on most checks only ask that a service can be made at all; those that compare
    // values say more about how it is wired.
    EXPECT_NE(container.Resolve<PrepareHandler>(), nullptr);
    EXPECT_NE(container.Resolve<Base::Retry::IRetryService>(), nullptr);
    EXPECT_NE(container.Resolve<Game::Startup::IExperimentalFeatureManager>(), nullptr);
    EXPECT_NE(container.Resolve<Game::Startup::IApplicationUrlService>(), nullptr);
    EXPECT_NE(container.Resolve<Game::Startup::IAdminControlService>(), nullptr);
    EXPECT_NE(container.Resolve<Game::Auth::ICognitoApiService>(), nullptr);
    EXPECT_NE(container.Resolve<Game::Auth::IFederatedProviderAuthService>(), nullptr);
    // The order is part of what is checked, since the services are told apart by their index. The
    // size check is fatal so that the indexing below stays within the list.
    const auto authServices = container.ResolveAll<Game::Auth::IAuthenticationService>();
    ASSERT_EQ(authServices.size(), 2u) << "the Cognito session, then the game services' sign-in";
    EXPECT_EQ(authServices[0]->ServiceId(), "Cognito");
    EXPECT_EQ(authServices[1]->ServiceId(), "GameServicesAuthenticationService");
    const auto economies = container.ResolveAll<Game::Economy::IGameEconomyService>();
    ASSERT_EQ(economies.size(), 2u) << "the learning platform's currencies, then the game services'";
    // The cast gives null for any other class, so each line checks both the type and its place in
    // the list.
    EXPECT_NE(std::dynamic_pointer_cast<Game::Economy::PlatformEconomyService>(economies[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Game::GameServices::GameServicesEconomyService>(economies[1]), nullptr);
    EXPECT_NE(container.Resolve<Game::Startup::IGameManager>(), nullptr) << "the game load is registered";
    EXPECT_NE(container.Resolve<Game::Startup::IAppUpdateService>(), nullptr);
    EXPECT_NE(container.Resolve<Game::Startup::IGameServices>(), nullptr);
    EXPECT_NE(container.Resolve<Game::Auth::IAuthenticationStore>(), nullptr);
    EXPECT_NE(container.Resolve<Game::Auth::SignUpGradeValidator>(), nullptr);
    // Casts across from one interface to the other and compares the pointers; two separate
    // instances would fail here even if they were of the same class.
    EXPECT_EQ(container.Resolve<Game::Auth::IAuthenticationServiceCollection>(),
              std::dynamic_pointer_cast<Game::Auth::IAuthenticationServiceCollection>(
                  container.Resolve<Game::Auth::IGameAuthStateContainer>()))
        << "one collection answers both contracts";
    // No game load has set a context yet at this point.
    EXPECT_EQ(context->GameLoadingContext(), std::nullopt);
    EXPECT_FALSE(state->IsMultiplayer()) << "the shipped mode is single player";

    // Declared before the subscriptions, whose handlers write to them by reference, so that they
    // are destroyed after them.
    std::vector<Game::Startup::GameSetting> changed;
    std::vector<Game::Startup::GameState> states;
    auto settingsSubscription =
        container.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameSettingChangedEventArgs>>()->Subscribe(
            [&changed](std::shared_ptr<const Game::Startup::GameSettingChangedEventArgs> args,
                       Platform::Async::CancellationToken) {
                // Each handler notes the event and returns a finished task, so it gives the
                // publisher nothing to wait for.
                changed.push_back(args->ChangedSetting());
                return Platform::Async::CompletedTask();
            });
    auto stateSubscription =
        container.Resolve<Platform::Bus::IAsyncSubscriber<Game::Startup::GameLoadStateChangeEventArgs>>()->Subscribe(
            [&states](std::shared_ptr<const Game::Startup::GameLoadStateChangeEventArgs> args,
                      Platform::Async::CancellationToken) {
                states.push_back(args->GameState());
                return Platform::Async::CompletedTask();
            });

    Platform::Async::Task<bool> viewMode =
        settings->SetGameViewModeAsync(Game::Startup::GameViewMode::Tower, std::nullopt);
    // No frame is stepped between the call and this check, so the change and its notice must both
    // be complete when the call returns.
    ASSERT_TRUE(viewMode.IsCompleted());
    EXPECT_TRUE(viewMode.GetResult());
    // Compares the whole list, so a second notice or one for another setting fails as well.
    EXPECT_EQ(changed, std::vector{Game::Startup::GameSetting::GameViewMode});

    // Sets the state directly, without a game load, to show that the state container and this
    // test's subscriber share a broker.
    Platform::Async::Task<void> ready = state->SetGameStateAsync(
        std::make_shared<Game::Startup::GameReadyEventArgs>("s1"), Platform::Async::CancellationToken());
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_EQ(states, std::vector{Game::Startup::GameState::GameReady});
    EXPECT_EQ(state->GameState(), Game::Startup::GameState::GameReady);
    EXPECT_THAT(UnexpectedErrors(console, {Platform::Log::LogType::Error}), ::testing::IsEmpty());
}

// The whole load against the stand-in on loopback, in this process: once the server is
// ready with the fixture student, the HUD is live (its counters show the balances the
// economy holds) and nothing the program resolves was missing on the way.
TEST(LoadedProgram, TheHudIsLiveAfterTheLoadWithTheStandin) {
    GameProgramOptions options;
    options.Arguments = {"korvo", "-batchmode", "-userName", "ada.student@example.org"};
    options.ContentDirectory = SinglePlayerContentDirectory();
    // The password goes in through the environment, while the account's name is on the command
    // line.
    StandinProgram game(options, {{"KORVO_SERVER_PASSWORD", "Tower-Blocks-42"}});
    Platform::Engine::Engine& engine = game.Engine();
    const Platform::Testing::RecordingLogHandler& console = game.console;
    // Everything below reads the loaded game, so a failed load ends the test here and prints the
    // log.
    ASSERT_TRUE(game.LoadToGameReady()) << ::testing::PrintToString(console.Messages());
    // Gives the HUD half a second of game time after the load before it is looked at.
    for (int frame = 0; frame < 30; ++frame) engine.Step(FrameSeconds);

    EXPECT_THAT(HudElementsNotLive(engine.Scenes()), ::testing::IsEmpty());
    // Plain messages and exceptions are recorded apart; they are joined because a missing
    // dependency may show up in either.
    std::vector<std::string> lines = console.Messages();
    for (std::string& line : console.ExceptionMessages()) lines.push_back(std::move(line));
    EXPECT_THAT(UnresolvedDependencies(lines), ::testing::IsEmpty());

    auto economy = FindRootScope(engine)->Container()->Resolve<Game::Economy::IGameEconomyServiceCollection>();
    std::int64_t diamonds = 0;
    // Fatal, because otherwise the counter would be compared with the 0 set above and not with a
    // real balance.
    ASSERT_TRUE(economy->TryGetCachedBalance(Game::Economy::GameCurrencyType::Diamond, diamonds))
        << "the student's platform balance is in";
    Platform::Engine::Transform* counter = nullptr;
    for (auto* label : engine.Scenes().FindObjectsOfType<Platform::Ui::Label>(true)) {
        const Platform::Engine::Transform* parent = label->GetGameObject().GetTransform().GetParent();
        // Several labels may be named "Value", so the parent's name decides. A label at the top of
        // a scene has no parent, hence the null check before it is used.
        if (label->GetGameObject().GetName() == "Value" && parent && parent->GetGameObject().GetName() == "Diamonds") {
            counter = &label->GetGameObject().GetTransform();
            // Formats the balance with the game's own function, so the test depends on the number
            // shown and not on how it is written.
            EXPECT_EQ(label->GetText(), Base::Utils::StringUtils::FormatNumberForDisplay(diamonds));
        }
    }
    // Without this, a HUD with no such label would pass, since the comparison in the loop would
    // never run.
    EXPECT_NE(counter, nullptr) << "the HUD's diamond counter";

    // The treasure chests come to stand on the world's ground round the character. Their
    // places are searched on the world's navigation mesh, which is built on the thread pool:
    // on a busy machine it comes after many quick frames, so the wait is the fixture's real
    // time guard, not a count of frames.
    auto chests = FindRootScope(engine)->Container()->Resolve<Game::Questions::IMcqChestSpawnService>();
    // The result is not used: if the wait ends early, the next check fails with the number of
    // chests found and the log.
    game.StepUntil([&chests] { return chests->GetSpawnedChests().size() == 10; });
    EXPECT_EQ(chests->GetSpawnedChests().size(), 10u) << ::testing::PrintToString(console.Messages());
}

}  // namespace
}  // namespace App::Testing
