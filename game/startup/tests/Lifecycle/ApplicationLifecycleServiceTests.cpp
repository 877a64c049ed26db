/*
 * Raises the engine's focus, pause and quit callbacks and checks which bus events and log lines
 * come out. A record subscribes to the three event types and writes them into one list, so their
 * order across types can be compared. Focus and pause arrive during the raising call itself, while
 * a quit needs an engine step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "game/startup/tests/Lifecycle/LifecycleProgram.h"

namespace Game::Startup::Testing {
namespace {

using Platform::Engine::Application;
using Platform::Log::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What the three synchronous events carried, in order, and how many lines the log held
// when the quit arrived.
struct LifecycleRecord {
    std::vector<std::string> Events;
    std::size_t LinesAtQuit = 0;
    Platform::Bus::SubscriptionBag Subscriptions;

    // The callbacks hold this record and the program by address, so the record must not move.
    // Tests declare it after the program, which means it is destroyed first.
    void Watch(LifecycleProgram& program) {
        Subscriptions.Add(program.Resolve<Platform::Bus::ISubscriber<ApplicationFocusChangedEventArgs>>()->Subscribe(
            [this](const ApplicationFocusChangedEventArgs& e) { Events.push_back(e.IsFocused() ? "focus" : "blur"); }));
        Subscriptions.Add(program.Resolve<Platform::Bus::ISubscriber<ApplicationPausedEventArgs>>()->Subscribe(
            [this](const ApplicationPausedEventArgs& e) { Events.push_back(e.IsPaused() ? "pause" : "resume"); }));
        Subscriptions.Add(program.Resolve<Platform::Bus::ISubscriber<ApplicationQuitEventArgs>>()->Subscribe(
            [this, &program](const ApplicationQuitEventArgs&) {
                Events.push_back("quit");
                // Taken inside the quit event: a count of 1 means the line was already in the log,
                // 0 that it came later.
                LinesAtQuit = program.Log.Count(LogType::Log, ApplicationLifecycleService::QuitLogLine);
            }));
    }
};

TEST(ApplicationLifecycleServiceTest, TheEnginesCallBacksBecomeTheThreeEventsInOrderAndTheQuitIsLoggedFirst) {
    LifecycleProgram program;
    LifecycleRecord record;
    record.Watch(program);

    Application::RaiseFocusChanged(false);
    Application::RaiseFocusChanged(true);
    Application::RaisePauseChanged(true);
    Application::RaisePauseChanged(false);
    Application::Quit();
    program.Engine().Step();

    ASSERT_TRUE(program.Engine().Get().HasQuit());
    EXPECT_THAT(record.Events, ElementsAre("blur", "focus", "pause", "resume", "quit"));
    EXPECT_EQ(record.LinesAtQuit, 1u) << "the quit line comes before the quit event";
    // Counted again at the end, because the count taken during the event could not show a second
    // line written after it.
    EXPECT_EQ(program.Log.Count(LogType::Log, ApplicationLifecycleService::QuitLogLine), 1u);
}

TEST(ApplicationLifecycleServiceTest, BeforeItIsInjectedNothingIsPublishedButTheQuitLineIsStillLogged) {
    LifecycleProgram::Setup setup;
    // Leaves the component in place but without its injected services, so it has nothing to
    // publish with. It must then skip the events without an exception and still log the quit.
    setup.InjectLifecycleComponent = false;
    LifecycleProgram program(setup);
    LifecycleRecord record;
    record.Watch(program);

    Application::RaiseFocusChanged(false);
    Application::RaisePauseChanged(true);
    Application::Quit();
    program.Engine().Step();

    EXPECT_THAT(record.Events, IsEmpty());
    EXPECT_EQ(program.Log.Count(LogType::Log, ApplicationLifecycleService::QuitLogLine), 1u);
    EXPECT_THAT(program.Log.ExceptionMessages(), IsEmpty());
}

TEST(ApplicationLifecycleServiceTest, ASubscribersErrorIsLoggedAndTheOthersStillHearTheEvent) {
    LifecycleProgram program;
    auto subscriber = program.Resolve<Platform::Bus::ISubscriber<ApplicationPausedEventArgs>>();
    // Subscribed ahead of the record, so the record's "pause" shows that the throw did not cut off
    // a later listener.
    auto failing =
        subscriber->Subscribe([](const ApplicationPausedEventArgs&) { throw std::runtime_error("a listener failed"); });
    LifecycleRecord record;
    record.Watch(program);

    Application::RaisePauseChanged(true);

    EXPECT_THAT(record.Events, ElementsAre("pause"));
    EXPECT_THAT(program.Log.ExceptionMessages(), ElementsAre("a listener failed"));
}

TEST(ApplicationLifecycleServiceTest, ADestroyedComponentHearsTheEngineNoMore) {
    LifecycleProgram program;
    LifecycleRecord record;
    record.Watch(program);

    // Destruction is immediate, so no frame has to pass before the next callback is raised.
    Platform::Engine::GameObject::DestroyImmediate(program.Lifecycle->GetGameObject());
    // The component went with its object, so the program's pointer to it is cleared and cannot be
    // used again.
    program.Lifecycle = nullptr;
    Application::RaiseFocusChanged(false);

    EXPECT_THAT(record.Events, IsEmpty());
}

}  // namespace
}  // namespace Game::Startup::Testing
