#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/SteppedClock.h"
#include "Platform/Engine/Time.h"
#include "Platform/Testing/FrameStepping.h"
#include "Platform/Testing/ScopedRecordingLogHandler.h"
#include "Platform/Testing/SourceTree.h"
#include "app/GameProgram.h"
#include "app/Scopes/RuntimeMainLifetimeScope.h"
#include "presentation/Loading/ScenesLoadingScreen.h"
#include "tests/TempDirectory.h"

namespace Runtime::App::Testing {
namespace {

using Platform::Engine::Application;

constexpr double FrameSeconds = 1.0 / 60;

RuntimeMainLifetimeScope* FindRootScope(Platform::Engine::Engine& engine) {
    const auto scopes = engine.Scenes().FindObjectsOfType<RuntimeMainLifetimeScope>();
    return scopes.empty() ? nullptr : scopes.front();
}

TEST(GameProgram, StartsUpOnASteppedClockWithTheConfiguredModeKeepsTickingAndQuitsWhenAsked) {
    // The console behind the game's log handler.
    Platform::Testing::ScopedRecordingLogHandler console;
    TempDirectory data;
    Platform::Engine::SteppedClock clock;
    GameProgramOptions options;
    options.Arguments = {"korvo", "-batchmode"};
    options.ContentDirectory = Platform::Testing::SourceRoot() / "content";
    options.PersistentDataDirectory = data.Path();
    options.Clock = &clock;
    GameProgram program(options);
    Platform::Engine::Engine& engine = program.Engine();

    RuntimeMainLifetimeScope* scope = nullptr;
    Platform::Testing::StepFramesUntil(
        [&engine] { engine.Step(FrameSeconds); },
        [&engine, &scope] {
            scope = FindRootScope(engine);
            return scope && scope->IsBuilt();
        },
        300);
    ASSERT_NE(scope, nullptr);
    ASSERT_TRUE(scope->IsBuilt()) << "the start-up did not finish";
    EXPECT_EQ(console.Count(Platform::Log::LogType::Error), 0u);
    EXPECT_THAT(console.ExceptionMessages(), ::testing::IsEmpty());

    // The configured mode's scenes and the ones of every mode, not the other mode's.
    const auto& config = *program.Content().GameScenesConfig;
    const auto& scenes = engine.Scenes();
    int skipped = 0;
    std::string activated;
    for (const auto& entry : config.AdditiveScenes) {
        SCOPED_TRACE(entry.ScenePath);
        const bool usable = entry.IsUsable(config.GameSocialMode);
        EXPECT_EQ(scenes.GetSceneByPath(entry.ScenePath) != nullptr, usable);
        skipped += usable ? 0 : 1;
        if (usable && entry.AutoActivatePostLoad) activated = entry.GetSceneName();
    }
    EXPECT_GT(skipped, 0) << "the shipped list has scenes of the other mode";
    ASSERT_NE(scenes.GetActiveScene(), nullptr);
    if (!activated.empty()) {
        EXPECT_EQ(scenes.GetActiveScene()->GetName(), activated);
    }

    const auto* loading = scenes.FindObjectOfType<Runtime::Presentation::ScenesLoadingScreen>(true);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->Text(), program.Content().LocalizationDatabase->InitializingGame.GetValue());
    EXPECT_EQ(loading->Progress(), 1.0f);
    EXPECT_FALSE(loading->GetGameObject().IsActiveInHierarchy()) << "the loading screen is hidden";

    const int builtAt = Platform::Engine::Time::FrameCount();
    for (int frame = 0; frame < 30; ++frame) engine.Step(FrameSeconds);
    EXPECT_EQ(Platform::Engine::Time::FrameCount(), builtAt + 30);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_FALSE(engine.HasQuit());
    EXPECT_EQ(FindRootScope(engine), scope);
    EXPECT_TRUE(scope->IsBuilt());

    Application::Quit();
    engine.Step(FrameSeconds);
    ASSERT_TRUE(engine.HasQuit());
    EXPECT_EQ(program.Run(), 0) << "a program that has quit returns its exit code at once";
    EXPECT_EQ(console.Count(Platform::Log::LogType::Error), 0u);
    EXPECT_THAT(console.ExceptionMessages(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Runtime::App::Testing
