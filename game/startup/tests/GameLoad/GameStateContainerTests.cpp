/*
 * Checks the game state container by itself: how it stores and announces states, where it takes
 * the multiplayer flag from, and how it follows the engine's quit. A small program class builds a
 * stepped engine, a message bus and a dependency container, then subscribes to the announcements.
 * During each announcement it reads the state back, which shows the order of storing and
 * publishing. Quit tests need a Step after the request, because the engine acts on it at the end
 * of a frame.
 */
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Bus/BusRegistration.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Engine/Application.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "game/startup/api/GameLoad/GameStateContainer.h"
#include "game/startup/api/Startup/GameScenesConfig.h"
#include "game/startup/api/testing/GameLoadProgram.h"

namespace Game::Startup::Testing {
namespace {

// The container alone in a running engine, with a subscriber that notes, for each
// announcement, its state and the container's state at that moment.
class StateContainerProgram {
public:
    // The engine has to run before the state container is resolved, and State has to be set before
    // anything is announced, because the subscriber reads it. The callback captures this; the
    // class cannot be copied or moved, so that pointer stays good.
    explicit StateContainerProgram(Game::Startup::GameSocialMode mode = Game::Startup::GameSocialMode::SinglePlayer) {
        _engine = std::make_unique<Platform::Testing::SteppedEngine>();

        auto scenes = std::make_shared<Game::Startup::GameScenesConfig>();
        scenes->GameSocialMode = mode;
        Platform::Di::ContainerBuilder builder;
        const auto bus = Platform::Bus::RegisterMessageBus(builder);
        Platform::Bus::RegisterMessageBroker<GameLoadStateChangeEventArgs>(builder, bus);
        builder.RegisterInstance(scenes);
        builder.Register<GameStateContainer>(Platform::Di::Lifetime::Singleton).As<IStateContainer>();
        _container = builder.Build();
        State = _container->Resolve<IStateContainer>();
        _subscription = _container->Resolve<Platform::Bus::IAsyncSubscriber<GameLoadStateChangeEventArgs>>()->Subscribe(
            [this](std::shared_ptr<const GameLoadStateChangeEventArgs> args, Platform::Async::CancellationToken) {
                // Announcement and stored state are noted at the same instant, so a container that
                // published first and stored afterwards would leave two different values here.
                Seen.push_back({args->GameState(), State->GameState()});
                return Platform::Async::CompletedTask();
            });
    }
    // Takes things down in the reverse of their set-up: first the subscription whose callback uses
    // State, then State, then the container, and the engine last, so that services being disposed
    // still have one.
    ~StateContainerProgram() {
        _subscription.Dispose();
        State.reset();
        _container->Dispose();
        _engine.reset();
    }

    void Step() { _engine->Step(0.25); }
    // Disposes early, ahead of the destructor, which calls Dispose on the same container again.
    // State is a shared pointer of this class, so tests can still read it in between.
    void DisposeContainer() { _container->Dispose(); }

    struct Sighting {
        GameState Announced;
        GameState Stored;
    };

    // Declared first: installed before anything logs, removed after everything is gone.
    Platform::Testing::ScopedRecordingLogHandler Log;
    std::shared_ptr<IStateContainer> State;
    std::vector<Sighting> Seen;

private:
    std::unique_ptr<Platform::Testing::SteppedEngine> _engine;
    std::shared_ptr<Platform::Di::Container> _container;
    Platform::Bus::Subscription _subscription;
};

TEST(GameStateContainerTest, NullArgumentChangesNothingPublishesNothingAndCompletes) {
    StateContainerProgram program;
    // GameReady differs from the initial UpdateCheck, so the check after the null call can tell an
    // untouched state from one that was reset.
    Platform::Async::Task<void> ready =
        program.State->SetGameStateAsync(std::make_shared<GameReadyEventArgs>("s1"), {});
    ASSERT_TRUE(ready.IsCompletedSuccessfully());
    program.Seen.clear();

    Platform::Async::Task<void> set = program.State->SetGameStateAsync(nullptr, {});
    // Null is neither thrown back nor turned into a failed task: the caller sees success, and the
    // complaint naming the argument appears as an exception entry in the log.
    EXPECT_TRUE(set.IsCompletedSuccessfully());
    EXPECT_EQ(program.State->GameState(), GameState::GameReady);
    EXPECT_TRUE(program.Seen.empty());
    const auto entries = program.Log.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().Type, Platform::Log::LogType::Exception);
    EXPECT_NE(entries.back().Message.find("args"), std::string::npos) << entries.back().Message;
}

TEST(GameStateContainerTest, SubscriberReadsTheStateOfItsOwnAnnouncement) {
    StateContainerProgram program;
    EXPECT_EQ(program.State->GameState(), GameState::UpdateCheck);
    const std::vector<std::shared_ptr<const GameLoadStateChangeEventArgs>> states{
        std::make_shared<GameAuthStateEventArgs>(), std::make_shared<PreparingGameLoadEventArgs>("s1"),
        std::make_shared<GameLoadingPlatformDataEventArgs>("s1"),
        std::make_shared<GameLoadErrorEventArgs>("boom", 1001), std::make_shared<GameReadyEventArgs>("s1")};
    for (const auto& state : states) program.State->SetGameStateAsync(state, {}).Forget();

    // No frame has been stepped since the calls, so the announcements must have reached the
    // subscriber during SetGameStateAsync. The size is asserted first because the loop indexes
    // Seen.
    ASSERT_EQ(program.Seen.size(), states.size());
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(program.Seen[i].Announced, states[i]->GameState());
        EXPECT_EQ(program.Seen[i].Stored, states[i]->GameState());
    }
}

TEST(GameStateContainerTest, IsMultiplayerFollowsTheScenesConfig) {
    using Game::Startup::GameSocialMode;
    // None is listed to show that a missing mode counts as not multiplayer.
    for (const auto& [mode, multiplayer] :
         std::vector<std::pair<GameSocialMode, bool>>{{GameSocialMode::Multiplayer, true},
                                                      {GameSocialMode::SinglePlayer, false},
                                                      {GameSocialMode::None, false}}) {
        StateContainerProgram program(mode);
        EXPECT_EQ(program.State->IsMultiplayer(), multiplayer) << static_cast<int>(mode);
    }
}

TEST(GameStateContainerTest, QuitCallBacksSetWantsToQuitAndIsQuitting) {
    StateContainerProgram program;
    EXPECT_FALSE(program.State->WantsToQuit());
    EXPECT_FALSE(program.State->IsQuitting());

    Platform::Engine::Application::Quit();
    EXPECT_FALSE(program.State->WantsToQuit());  // asked at the end of the frame
    program.Step();
    EXPECT_TRUE(program.State->WantsToQuit());
    EXPECT_TRUE(program.State->IsQuitting());
}

TEST(GameStateContainerTest, QuitCancelledElsewhereStillCountsAsWantingToQuit) {
    StateContainerProgram program;
    // One refusal is enough to keep the engine running, so the container has been asked about the
    // quit but never hears that it happens. That separates the two flags.
    auto refuse = Platform::Engine::Application::OnWantsToQuit([] { return false; });
    Platform::Engine::Application::Quit();
    program.Step();
    EXPECT_TRUE(program.State->WantsToQuit());
    EXPECT_FALSE(program.State->IsQuitting());
}

TEST(GameStateContainerTest, DisposedContainerNoLongerFollowsTheQuit) {
    StateContainerProgram program;
    // Disposal must detach the container from the engine's quit callbacks; otherwise the quit
    // below would still set the flags.
    program.DisposeContainer();
    Platform::Engine::Application::Quit();
    program.Step();
    EXPECT_FALSE(program.State->WantsToQuit());
    EXPECT_FALSE(program.State->IsQuitting());
}

}  // namespace
}  // namespace Game::Startup::Testing
