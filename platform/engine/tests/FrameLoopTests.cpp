/*
 * Checks how the engine turns clock steps into frames, fixed steps and coroutine wake-ups, and how
 * it quits and tears down. Most tests step the engine by exact amounts and compare counters or
 * Time values after it. The teardown tests keep their tasks and records outside the block that
 * holds the engine, because the results appear while the engine is being destroyed. Time and
 * Application are reached through static calls that act on the current engine, so a test must let
 * one engine go before it builds the next.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <thread>

#include "Platform/Async/Async.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedEngine.h"
#include "Platform/Testing/TaskFailure.h"

namespace Platform::Engine {
namespace {

using Platform::Testing::SteppedEngine;

class Counter : public Component {
public:
    int Fixed = 0;
    int Updates = 0;
    // What Time::DeltaTime() returned during each fixed step, which is the fixed step's length and
    // not that of the frame around it.
    std::vector<float> FixedDeltas;

protected:
    void FixedUpdate() override {
        ++Fixed;
        FixedDeltas.push_back(Time::DeltaTime());
    }
    void Update() override { ++Updates; }
};

// The scene has to be registered before it can be loaded by its path. The counter lives in that
// scene, so use the reference only while the engine exists.
Counter& AddCounter(Engine& engine) {
    engine.Scenes().RegisterScene("Scenes/Main.scene", [](Scene&) {});
    return *engine.Scenes().LoadScene("Scenes/Main.scene").CreateGameObject("counter").AddComponent<Counter>();
}

TEST(FrameLoop, TimeScaleScalesGameTimeButNotUnscaledTimeAndTheDeltaIsClamped) {
    EngineOptions options;
    options.MaximumDeltaTime = 0.25;
    SteppedEngine engine(options);
    EXPECT_EQ(Time::FrameCount(), 0);

    engine.Step(0.125);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
    // The new scale counts from the next frame on. Game time becomes 0.125 + 2 * 0.0625 = 0.25,
    // while unscaled time becomes 3 * 0.125 = 0.375.
    Time::SetTimeScale(0.5f);
    engine.Steps(2, 0.125);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0625f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 0.375f);

    // The 2 s are cut to the 0.25 s maximum first and scaled afterwards: game time grows by 0.25 *
    // 0.5 = 0.125, to 0.375. Real time takes the full 2 s on top of 0.375.
    engine.Step(2.0);  // a stall
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.375f);
    EXPECT_FLOAT_EQ(Time::RealtimeSinceStartup(), 2.375f) << "real time is never clamped";

    // A negative scale is refused and the previous one stays in force.
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f);
}

TEST(FrameLoop, FixedStepsFollowScaledTimeAndTheFixedQueueStillRunsWhenNoStepIsDue) {
    SteppedEngine engine;
    Counter& counter = AddCounter(engine.Get());
    engine.Step(0.1);  // Start happens at Update, after this frame's fixed steps
    engine.Step(0.1);
    // All five come from the second frame: 0.1 s holds five steps of 0.02 s.
    EXPECT_EQ(counter.Fixed, 5);
    EXPECT_FLOAT_EQ(counter.FixedDeltas.front(), 0.02f) << "DeltaTime inside a fixed step";
    // Neither frame is long enough for a step of 0.02 s, but the time left over is carried on, so
    // the two together give exactly one more.
    engine.Step(0.01);
    engine.Step(0.01);
    EXPECT_EQ(counter.Fixed, 6);

    // At scale zero no fixed step falls due, yet a coroutine waiting for the FixedUpdate timing
    // must still be resumed, or it would hang for as long as the game is paused.
    Time::SetTimeScale(0.0f);
    Async::Task<void> fixedWait = []() -> Async::Task<void> {
        co_await Async::NextFrame(Async::PlayerLoopTiming::FixedUpdate);
    }();
    engine.Step(0.1);
    EXPECT_EQ(counter.Fixed, 6);
    EXPECT_TRUE(fixedWait.IsCompleted());
    // Update ran in all five frames, including the one at scale zero.
    EXPECT_EQ(counter.Updates, 5);
}

TEST(FrameLoop, ACoroutineDelayOnTheEngineLoopFollowsScaledTime) {
    SteppedEngine engine;
    // The lambda captures nothing, and should stay so: the closure is a temporary that is gone
    // after this statement, while the coroutine goes on and would read its captures from there.
    Async::Task<int> delayed = []() -> Async::Task<int> {
        co_await Async::Delay(0.5);
        co_return Time::FrameCount();
    }();
    engine.Steps(3, 0.125);
    EXPECT_FALSE(delayed.IsCompleted());
    // 0.375 s have passed. The next frame adds 0.0625 for 0.4375, still short of 0.5, where an
    // unscaled delay would already have ended. The one after reaches 0.5, hence the result of
    // frame 5.
    Time::SetTimeScale(0.5f);
    engine.Steps(1, 0.125);
    EXPECT_FALSE(delayed.IsCompleted());
    engine.Steps(1, 0.125);
    ASSERT_TRUE(delayed.IsCompleted());
    EXPECT_EQ(delayed.GetResult(), 5);
}

TEST(FrameLoop, PendingCoroutinesAreCancelledWhenTheEngineGoes) {
    // Declared outside the engine's block so that it can be examined after the teardown has ended
    // the wait.
    Async::Task<void> waiting;
    {
        SteppedEngine engine;
        waiting = []() -> Async::Task<void> { co_await Async::Delay(100.0); }();
        engine.Step();
    }
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(waiting.IsCanceled());
}

// Where each half of a clean-up that goes to the pool and back ran.
struct CleanUpRecord {
    bool onPool = false;
    bool backOnMain = false;
};

// Only the pointer is kept across the switches, so the record must outlive the task.
Async::Task<void> RoundTripThroughThePool(CleanUpRecord* record, std::thread::id main) {
    co_await Async::SwitchToThreadPool();
    record->onPool = std::this_thread::get_id() != main;
    co_await Async::SwitchToMainThread();
    record->backOnMain = std::this_thread::get_id() == main;
}

Async::Task<void> CleanUpOnceTheWaitEnds(CleanUpRecord* record, std::thread::id main) {
    // The cancellation is swallowed here, otherwise it would end this coroutine before the
    // clean-up began. The clean-up follows the handler because co_await is not allowed inside a
    // catch block.
    try {
        co_await Async::Delay(100.0);
    } catch (const Async::OperationCanceledException&) {}
    Async::Task<void> cleanUp = RoundTripThroughThePool(record, main);
    co_await cleanUp;
}

// Its clean-up is no coroutine of its own: that would end when the component is gone.
class CleansUpWhenDestroyed : public Component {
public:
    CleansUpWhenDestroyed(CleanUpRecord& record, Async::Task<void>& cleanUp) : _record(record), _cleanUp(cleanUp) {}

protected:
    // Starts the round trip without waiting for it and hands the task to the test. OnDestroy runs
    // on the thread that tears the engine down, so the id taken here is the main thread's.
    void OnDestroy() override { _cleanUp = RoundTripThroughThePool(&_record, std::this_thread::get_id()); }

private:
    CleanUpRecord& _record;
    Async::Task<void>& _cleanUp;
};

// The pool takes clean-up work through every step of the teardown, and the teardown
// waits for it and for its way back while the engine's loop is still the current one.
TEST(FrameLoop, CleanUpSwitchedToThePoolDuringTheTeardownRunsThereAndBackBeforeTheEngineIsGone) {
    const struct {
        const char* name;
        bool inOnDestroy;  // else once the teardown has cancelled its wait
    } cases[] = {{"a wait the teardown cancelled", false}, {"a component's OnDestroy as its scene unloads", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are still written to while the engine is destroyed at the end of the inner block,
        // so they must be declared before it.
        CleanUpRecord record;
        Async::Task<void> cleanUp;
        {
            SteppedEngine engine;
            if (c.inOnDestroy) {
                engine.Get().Scenes().RegisterScene("Scenes/Main.scene", [](Scene&) {});
                engine.Get()
                    .Scenes()
                    .LoadScene("Scenes/Main.scene")
                    .CreateGameObject("cleaner")
                    .AddComponent<CleansUpWhenDestroyed>(record, cleanUp);
            } else {
                cleanUp = CleanUpOnceTheWaitEnds(&record, std::this_thread::get_id());
            }
            // A single short frame is far from the 100 s of the delay, so in the first case
            // nothing but the teardown can end the wait.
            engine.Step();
        }
        ASSERT_TRUE(cleanUp.IsCompleted());
        EXPECT_EQ(Testing::FailureOf(cleanUp), "not faulted");
        EXPECT_TRUE(cleanUp.IsCompletedSuccessfully());
        EXPECT_TRUE(record.onPool);
        EXPECT_TRUE(record.backOnMain);
    }
}

// Holds a worker until let go. On the pool it asks the main thread, which waits for the
// pool, to move the stepped clock on: the grace time passes while the teardown waits.
Async::Task<void> HoldThePoolOnceTheWaitEnds(SteppedClock* clock, double seconds,
                                             std::shared_ptr<std::atomic<bool>> letGo) {
    try {
        co_await Async::Delay(100.0);
    } catch (const Async::OperationCanceledException&) {}
    co_await Async::SwitchToThreadPool();
    // Captured by value, as the posted function runs later and on another thread.
    Async::PlayerLoop::Require().Post(Async::PlayerLoopTiming::Update, [clock, seconds] { clock->Advance(seconds); });
    while (!*letGo) std::this_thread::yield();
}

// The teardown waits for the pool no longer than the engine's grace setting: it ends
// with the stuck work left running, and says so.
TEST(FrameLoop, TheTeardownStopsWaitingForThePoolWhenItsGraceTimeHasPassed) {
    // Installed before the engine and removed after it, so that the error logged during the
    // teardown is caught.
    Testing::ScopedRecordingLogHandler log;
    // Shared with the coroutine, which holds its own reference: the flag stays alive for whichever
    // side uses it last.
    auto letGo = std::make_shared<std::atomic<bool>>(false);
    Async::Task<void> stuck;
    {
        EngineOptions options;
        options.Loop.ShutdownGraceSeconds = 0.5;  // the clock moves on by 1 s: past it, short of the default
        SteppedEngine engine(options);
        stuck = HoldThePoolOnceTheWaitEnds(&engine.Clock(), 1.0, letGo);
        engine.Step();
    }
    EXPECT_TRUE(log.Contains(Log::LogType::Error,
                             "Shutdown: 1 item(s) of work on the thread pool did not end within the 0.5 s of grace"));
    EXPECT_FALSE(stuck.IsCompleted());
    *letGo = true;
    // The engine and its clock are gone by now, so this wait is limited by real time to keep a
    // failure from hanging the test.
    const auto guard = std::chrono::steady_clock::now() + Testing::PumpGuard;
    while (!stuck.IsCompleted() && std::chrono::steady_clock::now() < guard) std::this_thread::yield();
    EXPECT_TRUE(stuck.IsCompletedSuccessfully()) << "the worker left behind still ran it to its end";
}

TEST(FrameLoop, QuitAsksEveryWantsToQuitHandlerAndOnlyAnAllYesQuits) {
    SteppedEngine engine;
    // One answer for each attempt that asks the handlers: no, then yes. The third Quit finds the
    // deque empty, so it relies on the handlers not being asked again.
    std::deque<bool> answers{false, true};
    int asked = 0;
    int quitting = 0;
    EventConnection refuse = Application::OnWantsToQuit([&] {
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    });
    // Agrees whenever it is asked, so the outcome rests on the handler above while this one
    // counts.
    EventConnection count = Application::OnWantsToQuit([&] { return ++asked > 0; });
    EventConnection onQuit = Application::OnQuitting([&] { ++quitting; });

    // Quit merely files a request; the handlers are asked during the next step, which either
    // clears it or completes the quit.
    Application::Quit(3);
    EXPECT_TRUE(Application::IsQuitRequested());
    engine.Step();
    EXPECT_FALSE(engine.Get().HasQuit());
    EXPECT_FALSE(Application::IsQuitRequested()) << "cancelled";
    EXPECT_EQ(asked, 1) << "every handler is asked, also after a no";
    EXPECT_EQ(quitting, 0);

    Application::Quit(3);
    engine.Step();
    EXPECT_TRUE(engine.Get().HasQuit());
    EXPECT_EQ(Application::ExitCode(), 3);
    EXPECT_EQ(quitting, 1);
    Application::Quit(4);
    engine.Step();
    EXPECT_EQ(quitting, 1) << "a quit completes once";
    EXPECT_EQ(Application::ExitCode(), 3);
}

TEST(FrameLoop, RequestStopQuitsAtTheFrameEndAndRunReturnsTheExitCode) {
    {
        SteppedEngine engine;
        int quitting = 0;
        EventConnection onQuit = Application::OnQuitting([&] { ++quitting; });
        EventConnection refuse = Application::OnWantsToQuit([] { return false; });
        // Unlike Application::Quit, a requested stop goes through although a handler says no.
        // OnQuitting is raised during the step, not by this call.
        engine.Get().RequestStop();
        EXPECT_EQ(quitting, 0);
        engine.Step();
        EXPECT_EQ(quitting, 1);
    }
    struct QuitOnThirdUpdate : Component {
        int updates = 0;
        void Update() override {
            if (++updates == 3) Application::Quit(7);
        }
    };
    EngineOptions options;
    options.TargetFrameRate = 0;  // no pacing: the test must not wait on the wall clock
    Engine engine(options);
    // Sits on the counter's object, which spares the test a second scene. Its third Update asks
    // for the quit, and the count below shows that Run starts no fourth frame.
    QuitOnThirdUpdate& quitter = *AddCounter(engine).GetGameObject().AddComponent<QuitOnThirdUpdate>();
    EXPECT_EQ(engine.Run(), 7);
    EXPECT_EQ(quitter.updates, 3);
}

TEST(FrameLoop, EventConnectionsDisconnectAndOutliveTheEngine) {
    EventConnection kept;
    std::vector<std::string> links;
    {
        SteppedEngine engine;
        // Its "x" prefix would show up in the links if it were still called after Disconnect.
        EventConnection dropped =
            Application::OnDeepLinkActivated([&](const std::string& link) { links.push_back("x" + link); });
        kept = Application::OnDeepLinkActivated([&](const std::string& link) { links.push_back(link); });
        dropped.Disconnect();
        Application::RaiseDeepLinkActivated("game://auth/signin/?code=1");
        EXPECT_EQ(Application::AbsoluteURL(), "game://auth/signin/?code=1");
        EXPECT_TRUE(kept.IsConnected());
    }
    EXPECT_EQ(links, (std::vector<std::string>{"game://auth/signin/?code=1"}));
    EXPECT_FALSE(kept.IsConnected());
    kept.Disconnect();  // the engine is gone: nothing to do, nothing to crash
}

TEST(FrameLoop, OneEngineAtATimeIsCurrentAndTheApplicationReadsItsOptions) {
    EngineOptions options;
    options.CommandLine = {"/usr/bin/game", "-batchmode"};
    options.BatchMode = true;
    // Holds only if the earlier tests have let go of their engines. Without one, TryCurrent gives
    // null and IsPlaying gives false, but reading Time throws.
    EXPECT_FALSE(Application::IsPlaying());
    EXPECT_EQ(Engine::TryCurrent(), nullptr);
    EXPECT_THROW(Time::FrameCount(), std::logic_error);
    {
        SteppedEngine engine(options);
        EXPECT_EQ(&Engine::Current(), &engine.Get());
        EXPECT_EQ(Async::PlayerLoop::Current(), &engine.Get().Loop());
        EXPECT_TRUE(Application::IsPlaying());
        EXPECT_EQ(Application::CommandLineArgs(), options.CommandLine);
        // The constructor refuses while another engine is current.
        EXPECT_THROW(Engine second(options), std::logic_error);
    }
    EXPECT_EQ(Async::PlayerLoop::Current(), nullptr);
    EXPECT_FALSE(Application::IsPlaying());
}

}  // namespace
}  // namespace Platform::Engine
