/*
 * Plays the start-up sequence frame by frame and checks its outcome: which scenes end up loaded,
 * how many frames that takes, what the loading screen shows, and what happens on failure. A
 * harness registers fake scenes, LoadBoot hands the loader its config, and RunStartUp steps until
 * the sequence ends and returns the frame count. In a good run the scenes load first, then the
 * root scope is built, the listed objects are injected and the loading screen is hidden. These
 * steps write to one shared event trace, so their order can be compared directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "game/logs/api/ClientLogHandler.h"
#include "game/startup/api/Startup/AutoDependencyInjector.h"
#include "game/startup/api/Startup/GameScenesLoader.h"
#include "game/startup/tests/Startup/StartupTestSupport.h"

namespace Game::Startup {
namespace {

using Platform::Engine::Application;
using Platform::Engine::Scene;
using ::testing::ElementsAre;
using Testing::Entry;
using ::testing::IsEmpty;
using Testing::StartupHarness;

// The same constant serves for registering a scene and for listing it in a config; a listed path
// that is not registered makes the start-up fail.
constexpr const char* WorldPath = "Test/World.scene";
constexpr const char* UIPath = "Test/UI.scene";
constexpr const char* SinglePlayerPath = "Test/SinglePlayer.scene";
constexpr const char* MultiplayerPath = "Test/Multiplayer.scene";

// Position of a line in the trace, or -1.
long IndexOf(const Testing::Trace& trace, const std::string& line) {
    const auto found = std::find(trace.begin(), trace.end(), line);
    // Found positions count from 0, so -1 cannot be mistaken for a match.
    return found == trace.end() ? -1 : static_cast<long>(found - trace.begin());
}

// The three scenes of the mode tests: one for every mode and one per social mode, each
// social one with its module scope.
void RegisterModeScenes(StartupHarness& harness) {
    harness.RegisterScene(WorldPath);
    harness.RegisterModuleScene(SinglePlayerPath, {"SinglePlayer"});
    harness.RegisterModuleScene(MultiplayerPath, {"Multiplayer"});
}

// The order of the entries matters to callers: the test of the already loaded scene reaches the
// multiplayer entry as index 2.
GameScenesConfig ModeConfig(GameSocialMode mode) {
    GameScenesConfig config;
    config.GameSocialMode = mode;
    config.AdditiveScenes = {Entry(WorldPath, GameSocialMode::None, "Loading the world..."),
                             Entry(SinglePlayerPath, GameSocialMode::SinglePlayer, "Preparing your world..."),
                             Entry(MultiplayerPath, GameSocialMode::Multiplayer, "Connecting to other players...")};
    return config;
}

// Runs the same three entries once per social mode: the entry with mode None must load both times,
// and of the other two just the one that matches the config.
TEST(GameScenesLoaderModes, LoadsTheScenesOfEveryModeAndOfTheConfiguredOneOnly) {
    struct Case {
        GameSocialMode Mode;
        const char* Loaded;
        const char* Skipped;
        const char* Module;
    };
    const Case cases[] = {
        {GameSocialMode::SinglePlayer, SinglePlayerPath, MultiplayerPath, "Module:SinglePlayer"},
        {GameSocialMode::Multiplayer, MultiplayerPath, SinglePlayerPath, "Module:Multiplayer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Loaded);
        StartupHarness harness;
        RegisterModeScenes(harness);
        harness.LoadBoot(ModeConfig(c.Mode));

        ASSERT_GT(harness.RunStartUp(), 0);
        EXPECT_TRUE(harness.IsLoaded(WorldPath)) << "mode None is used in every mode";
        EXPECT_TRUE(harness.IsLoaded(c.Loaded));
        EXPECT_FALSE(harness.IsLoaded(c.Skipped));
        // The lookup uses count because operator[] would add an entry for the missing path.
        EXPECT_EQ(harness.Builds.count(c.Skipped), 0u) << "the other mode's scene is never built";
        EXPECT_THAT(harness.TraceStartingWith("Module:"), ElementsAre(c.Module));
        EXPECT_TRUE(harness.Scope->IsBuilt());
    }
}

// A scene of the wrong mode can already be open when the start-up begins. The loader must then
// unload it, not merely skip it, or its module scope would be found and installed with the rest.
TEST(GameScenesLoaderModes, AnAlreadyLoadedSceneOfTheOtherModeIsUnloadedAndNotActivated) {
    StartupHarness harness;
    RegisterModeScenes(harness);
    GameScenesConfig config = ModeConfig(GameSocialMode::SinglePlayer);
    // Index 2 is the multiplayer entry. With activation switched on, the unchanged active scene
    // below shows that the loader passed over the entry's activation as well.
    config.AdditiveScenes[2].AutoActivatePostLoad = true;
    harness.LoadBoot(config);
    // Opened together with the first scene.
    Scene& multiplayer = harness.Scenes().LoadScene(MultiplayerPath);

    ASSERT_GT(harness.RunStartUp(), 0);
    EXPECT_FALSE(harness.IsLoaded(MultiplayerPath));
    // The reference can still be asked after the unload; it reports that its scene is no longer
    // valid.
    EXPECT_FALSE(multiplayer.IsValid());
    EXPECT_EQ(harness.Scenes().GetActiveScene()->GetPath(), StartupHarness::BootPath);
    EXPECT_EQ(IndexOf(harness.Events, "Text:Connecting to other players..."), -1);
    EXPECT_THAT(harness.TraceStartingWith("Module:"), ElementsAre("Module:SinglePlayer"))
        << "the unloaded scene's module scope is not installed";
}

// Compares exact frame counts: entries of the other mode add nothing, so two of them take 1 frame
// like an empty list, and one in front of a real load takes 3 like the load alone.
TEST(GameScenesLoaderFrames, AnEntryOfTheOtherModeThatIsNotLoadedCostsNoFrame) {
    struct Case {
        const char* Name;
        std::vector<GameSceneDescriptor> Entries;
        int Frames;
    };
    // Auto-activation is on, so the waits before activation would also show in the count if the
    // entry were not skipped first.
    const auto other = [] { return Entry(MultiplayerPath, GameSocialMode::Multiplayer, "Connecting...", true); };
    const auto world = [] { return Entry(WorldPath, GameSocialMode::None, "Loading the world..."); };
    // A load takes three Update points; the one wait between scenes ends with that frame.
    const std::vector<Case> cases = {
        {"nothing to load", {}, 1},
        {"one entry of the other mode", {other()}, 1},
        {"two entries of the other mode", {other(), other()}, 1},
        {"one scene to load", {world()}, 3},
        {"the other mode, then a scene to load", {other(), world()}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartupHarness harness;
        RegisterModeScenes(harness);
        // The mode is left at the config's default; the cases rely on that default not being
        // Multiplayer.
        GameScenesConfig config;
        config.AdditiveScenes = c.Entries;
        harness.LoadBoot(config);

        EXPECT_EQ(harness.RunStartUp(), c.Frames);
    }
}

// For a scene that is open beforehand the loader leaves out the load, the text and the progress,
// but keeps the activation and the waits.
TEST(GameScenesLoaderFrames, AnAlreadyLoadedSceneIsNotLoadedAgainButStillActivatedAfterItsWaits) {
    struct Case {
        bool AutoActivate;
        int Frames;  // the waits before activation, then the ones between scenes
        const char* ActiveScene;
    };
    // With activation, 2 frames before it and 3 between scenes make 5; without it just the 3
    // remain, and the first scene stays active.
    const Case cases[] = {
        {true, 2 + 3, WorldPath},
        {false, 3, StartupHarness::BootPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.AutoActivate ? "activated" : "not activated");
        StartupHarness harness;
        harness.RegisterScene(WorldPath);
        GameScenesConfig config;
        config.AdditiveScenes = {Entry(WorldPath, GameSocialMode::None, "Loading the world...", c.AutoActivate)};
        // The two waits differ, so the count of 3 in the second case tells which of them was
        // applied.
        harness.LoadBoot(config, {.WaitFramesBetweenLoadingScenes = 3, .WaitFramesBeforeSceneActivation = 2});
        // Opened by the test before the start-up runs; this is the one build counted below.
        harness.Scenes().LoadScene(WorldPath);

        EXPECT_EQ(harness.RunStartUp(), c.Frames);
        EXPECT_EQ(harness.Builds[WorldPath], 1);
        EXPECT_EQ(harness.LoadedCount(WorldPath), 1);
        EXPECT_EQ(IndexOf(harness.Events, "Text:Loading the world..."), -1) << "its loading text is not shown";
        EXPECT_THAT(harness.Display->Progress, IsEmpty());
        EXPECT_EQ(harness.Scenes().GetActiveScene()->GetPath(), c.ActiveScene);
    }
}

TEST(GameScenesLoaderProgress, ShowsEachLoadingTextWithItsProgressThenTheInitializingText) {
    StartupHarness harness;
    harness.RegisterScene(WorldPath);
    harness.RegisterScene(UIPath);
    GameScenesConfig config;
    // Just the world entry asks for activation, so it is the active scene at the end although the
    // interface loads after it.
    config.AdditiveScenes = {Entry(WorldPath, GameSocialMode::None, "Loading the world...", true),
                             Entry(UIPath, GameSocialMode::None, "Loading the interface...")};
    harness.LoadBoot(config);

    ASSERT_GT(harness.RunStartUp(), 0);

    EXPECT_THAT(harness.TraceStartingWith("Text:"),
                ElementsAre("Text:Loading the world...", "Text:Loading the interface...", "Text:Initializing game..."));
    EXPECT_LT(IndexOf(harness.Events, "Text:Initializing game..."), IndexOf(harness.Events, "Cloud"))
        << "the initializing text is shown before the build";

    // Each load climbs from below 1 to exactly 1; a value only drops when the next load begins.
    const std::vector<float>& progress = harness.Display->Progress;
    // Must stop the test on an empty list, because front() and back() on an empty vector are
    // undefined.
    ASSERT_FALSE(progress.empty());
    EXPECT_LT(progress.front(), 1.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    // Two scenes are loaded, so exactly two values reach 1. A load that reported its end twice, or
    // stopped short of 1, would change the count.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0f), 2);
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], 0.0f);
        // In a run such as 0.5, 1, 0.2, 1 the single drop follows a 1 and passes; 0.5, 0.2 would
        // be a load going backwards and fails.
        if (progress[i] < progress[i - 1]) {
            EXPECT_EQ(progress[i - 1], 1.0f) << "at " << i;
        }
    }

    EXPECT_TRUE(harness.IsLoaded(WorldPath));
    EXPECT_TRUE(harness.IsLoaded(UIPath));
    EXPECT_EQ(harness.Scenes().GetActiveScene()->GetPath(), WorldPath);
}

// Compares the complete event trace of a start-up, once without scenes and once with one, so
// order, repeats and extra events are all checked.
TEST(GameScenesLoaderSequence, LeavesItsBreadcrumbsAroundTheLoadAndTheInjectionAndHidesTheLoadingScreen) {
    struct Case {
        const char* Name;
        bool WithScene;
        // Three frames have two gaps between them, so 250ms means 125ms per gap. The empty list
        // begins and ends within one frame, hence 0ms.
        const char* Elapsed;  // frames of StartupHarness::FrameSeconds between the first and the last
    };
    const Case cases[] = {
        {"an empty list builds at once", false, "Breadcrumb:Scene load took 0ms"},
        {"one scene over three frames", true, "Breadcrumb:Scene load took 250ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartupHarness harness;
        // The recorder writes into the harness's own event list, which places the breadcrumbs in
        // order among the texts and the build steps.
        const auto client = std::make_shared<Testing::BreadcrumbRecorder>(harness.Events);
        Game::Logs::ClientLogHandler gameLogHandler(client);
        harness.RegisterScene(WorldPath);
        GameScenesConfig config;
        if (c.WithScene) config.AdditiveScenes = {Entry(WorldPath, GameSocialMode::None, "Loading the world...")};
        harness.LoadBoot(config);

        const int frames = harness.RunStartUp();

        if (!c.WithScene) {
            EXPECT_EQ(frames, 1);
        }
        std::vector<std::string> expected = {"LoadingShown", "Breadcrumb:Starting scene load..."};
        if (c.WithScene) expected.push_back("Text:Loading the world...");
        // The elapsed time comes before the initializing text and the build, so it covers the
        // scene loads and not the container's work.
        expected.insert(expected.end(), {c.Elapsed, "Text:Initializing game...", "Cloud", "MessageBrokers", "Config",
                                         "State", "Scene", "Gameplay", "Data", "Input", "Logging", "UserExperience",
                                         "UI", "OnPostBuild", "Breadcrumb:Entering AutoInjectDependencies",
                                         "Breadcrumb:Exiting AutoInjectDependencies", "LoadingHidden"});
        // Equality over the whole list means that a step added to the start-up, or a new core
        // group, needs its line in the expected list as well.
        EXPECT_EQ(harness.Events, expected);
        EXPECT_FALSE(harness.LoadingObject->IsActiveSelf());
        EXPECT_TRUE(harness.Scope->IsBuilt());
    }
}

// Three injectable objects are created but just two are listed, one of them inactive, and the
// trace shows who was injected, when and how often.
TEST(GameScenesLoaderInjection, InjectsTheListedSceneObjectsWithTheBuiltRootBeforeTheEntryPointsStart) {
    StartupHarness harness;
    // The scene objects own these components; the plain pointers stay usable because the harness
    // keeps the scene loaded until the test ends.
    std::vector<Testing::RecordingInjectable*> injectables;
    Game::Startup::AutoDependencyInjector* injector = nullptr;
    // Captures the locals by reference, which holds because the scene is built during RunStartUp,
    // while they are still in scope.
    harness.RegisterScene(UIPath, [&](Scene& scene) {
        auto add = [&](const char* name) -> Platform::Engine::GameObject& {
            auto& object = scene.CreateGameObject(name);
            auto& injectable = *object.AddComponent<Testing::RecordingInjectable>();
            // The component reports its injection through this pointer, so it is set here, before
            // the injector runs.
            injectable.trace = &harness.Events;
            injectable.name = name;
            injectables.push_back(&injectable);
            return object;
        };
        auto& hud = add("Hud");
        auto& popup = add("Popup");
        popup.SetActive(false);
        // Carries the same component as the others but is left out of the list, so an injector
        // that searched the scene would give itself away.
        add("Unlisted");
        injector = scene.CreateGameObject("UILifetimeScope").AddComponent<Game::Startup::AutoDependencyInjector>();
        // The null in the middle must be passed over: Popup, listed after it, still has to be
        // injected.
        injector->autoInjectSceneObjects = {&hud, nullptr, &popup};
        // The entry point gives the trace a line that the injections must precede.
        harness.AddModule(scene, "Ui").withEntryPoint = true;
    });
    GameScenesConfig config;
    config.AdditiveScenes = {Entry(UIPath, GameSocialMode::None, "Loading the interface...")};
    harness.LoadBoot(config);

    ASSERT_GT(harness.RunStartUp(), 0);
    harness.Step();  // the container starts its entry points at the next frame

    const auto& events = harness.Events;
    EXPECT_LT(IndexOf(events, "Module:Ui"), IndexOf(events, "OnPostBuild"));
    EXPECT_LT(IndexOf(events, "OnPostBuild"), IndexOf(events, "Inject:Hud"));
    EXPECT_LT(IndexOf(events, "Inject:Hud"), IndexOf(events, "Inject:Popup")) << "in list order, inactive ones too";
    EXPECT_LT(IndexOf(events, "Inject:Popup"), IndexOf(events, "LoadingHidden"));
    EXPECT_LT(IndexOf(events, "Inject:Popup"), IndexOf(events, "EntryPoint:Start"));
    EXPECT_EQ(IndexOf(events, "Inject:Unlisted"), -1) << "only the listed objects are injected";
    EXPECT_EQ(harness.TraceStartingWith("Inject:").size(), 2u) << "each listed object once";

    // Guards the indexing below; all three components count here, the unlisted one included.
    ASSERT_EQ(injectables.size(), 3u);
    // Compares addresses: the object must receive the root scope's own container and not one
    // derived from it.
    EXPECT_EQ(injectables[0]->Resolver, harness.Scope->Container().get());
    EXPECT_THAT(injectables[0]->GreetersSeen, ElementsAre("core", "Ui")) << "the core and every module are registered";
    EXPECT_EQ(injector->Container(), harness.Scope->Container()) << "the injector keeps the container";
}

// The cases fail at different steps, namely loading a scene, showing a text and building the
// scopes, and all must end the same way: two log entries, a quit request with the failure exit
// code, and no built scope.
TEST(GameScenesLoaderFailure, LogsTheErrorAndTheExceptionThenAsksTheApplicationToQuit) {
    struct Case {
        const char* Name;
        std::vector<GameSceneDescriptor> Entries;
        bool WithProgressDisplay;
        std::string Message;  // empty: whatever the failing step says
    };
    const std::vector<Case> cases = {
        {"a scene path that is not registered",
         {Entry("Test/Missing.scene", GameSocialMode::None, "Loading...")},
         true,
         "Scene 'Test/Missing.scene' is not registered"},
        {"no progress display for the initializing text", {}, false, ""},
        {"a module scope that fails to install",
         {Entry(UIPath, GameSocialMode::None, "Loading the interface...")},
         true,
         "Module Broken cannot install"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartupHarness harness;
        // Registered in every case, but the failing module comes into being just in the case whose
        // config lists this scene.
        harness.RegisterScene(UIPath,
                              [&harness](Scene& scene) { harness.AddModule(scene, "Broken").failInstall = true; });
        GameScenesConfig config;
        config.AdditiveScenes = c.Entries;
        harness.LoadBoot(config, {.WithProgressDisplay = c.WithProgressDisplay});

        ASSERT_GT(harness.RunStartUp(), 0) << "the sequence still ends";

        const auto entries = harness.Log.Entries();
        // Skips entries that carry an exception, so that the match is the text line which should
        // come directly before one.
        const auto error = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
            return entry.Type == Platform::Log::LogType::Error && !entry.IsException();
        });
        ASSERT_NE(error, entries.end());
        // Checked before error + 1 is read, as the error line could be the last entry.
        ASSERT_NE(error + 1, entries.end());
        const auto& exception = *(error + 1);
        EXPECT_TRUE(exception.IsException()) << "the exception itself follows the error line";
        if (!c.Message.empty()) {
            EXPECT_EQ(exception.Message, c.Message);
        }
        EXPECT_FALSE(exception.Message.empty());
        // The text line repeats the message of the exception that follows, which ties the two
        // entries to the same failure, also where the case gives no message.
        EXPECT_EQ(error->Message, "Exception bootstrapping the game: " + exception.Message);

        EXPECT_TRUE(Application::IsQuitRequested());
        EXPECT_TRUE(harness.Engine().HasQuit());
        EXPECT_EQ(Application::ExitCode(), GameScenesLoader::StartUpFailedExitCode)
            << "a failed start is no clean stop";
        // Zero is the usual exit code for success, so the failure code has to differ from it.
        EXPECT_NE(GameScenesLoader::StartUpFailedExitCode, 0);
        EXPECT_FALSE(harness.Scope->IsBuilt());
        EXPECT_TRUE(harness.LoadingObject->IsActiveSelf()) << "the loading screen stays up on failure";
    }
}

// Takes one required field away from the loader at a time. The check has to come ahead of the
// loading, so a valid scene is listed and must still be unloaded at the end.
TEST(GameScenesLoaderFailure, AMissingFieldFailsTheStartUpBeforeAnySceneLoads) {
    struct Case {
        const char* Field;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*Clear)(GameScenesLoader&);
    };
    const Case cases[] = {
        {"parentContainer", [](GameScenesLoader& loader) { loader.parentContainer = nullptr; }},
        {"localizationDatabase", [](GameScenesLoader& loader) { loader.localizationDatabase.reset(); }},
        {"GameScenesConfig", [](GameScenesLoader& loader) { loader.GameScenesConfig.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field);
        StartupHarness harness;
        harness.RegisterScene(WorldPath);
        GameScenesConfig config;
        config.AdditiveScenes = {Entry(WorldPath, GameSocialMode::None, "Loading the world...")};
        harness.LoadBoot(config);
        c.Clear(*harness.Loader);  // the loader starts at the next frame

        ASSERT_GT(harness.RunStartUp(), 0) << "the sequence still ends";

        // Built from the case's field name, so that string must be spelled as the loader spells it
        // in its message.
        const std::string message = std::string("The scenes loader has no ") + c.Field;
        const auto entries = harness.Log.Entries();
        const auto error = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
            return entry.Type == Platform::Log::LogType::Error && !entry.IsException();
        });
        ASSERT_NE(error, entries.end());
        EXPECT_EQ(error->Message, "Exception bootstrapping the game: " + message);
        EXPECT_TRUE(harness.Engine().HasQuit());
        EXPECT_EQ(Application::ExitCode(), GameScenesLoader::StartUpFailedExitCode);
        EXPECT_FALSE(harness.IsLoaded(WorldPath));
        EXPECT_FALSE(harness.Scope->IsBuilt());
    }
}

// A shutdown cancels the pending load, and that cancellation must not take the failure path with
// its error and exception entries.
TEST(GameScenesLoaderFailure, AnEngineThatShutsDownDuringTheLoadIsNoStartUpFailure) {
    StartupHarness harness;
    harness.RegisterScene(WorldPath);
    GameScenesConfig config;
    config.AdditiveScenes = {Entry(WorldPath, GameSocialMode::None, "Loading the world...")};
    harness.LoadBoot(config);
    // A load needs three frames, so after a single step it is certain to be still under way when
    // the engine stops.
    harness.Step();  // the load has begun and waits for the next frames

    harness.ShutDown();

    // Goes through all entries and not just the errors, so the failure text is found whatever type
    // it was logged with.
    for (const auto& entry : harness.Log.Entries()) {
        EXPECT_EQ(entry.Message.find("Exception bootstrapping the game"), std::string::npos) << entry.Message;
        EXPECT_FALSE(entry.IsException()) << "a shutdown's cancellation is not reported: " << entry.Message;
    }
}

}  // namespace
}  // namespace Game::Startup
