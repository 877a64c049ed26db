/*
 * Checks when entry points start and tick, and where their failures go. The entry points write to
 * a shared Journal or keep counters, and most tests install a SteppedLoop before Build, so that
 * frames pass only when the test steps them. Build creates the entry points at once; their start
 * calls wait for the first step, which leaves the test room to act in between. Without a loop, the
 * start calls run inside Build. The later tests cover throwing entry points, cancellation,
 * disposal from within a start call and child scopes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Journal.h"
#include "Platform/Async/FrameWaits.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/ContainerBuilder.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/SteppedLoop.h"

namespace Platform::Di {
namespace {

using Platform::Testing::ScopedRecordingLogHandler;
using Platform::Testing::SteppedLoop;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::Journal;

// Mixed kinds, so that the order across kinds and within each kind both show.
struct InitAndStart : IInitializable, IStartable {
    explicit InitAndStart(IObjectResolver& resolver) : Log(resolver.Resolve<Journal>()) { Log->Add("InitAndStart()"); }
    void Initialize() override { Log->Add("InitAndStart.Initialize"); }
    void Start() override { Log->Add("InitAndStart.Start"); }
    std::shared_ptr<Journal> Log;
};
struct InitAndAsync : IInitializable, IAsyncStartable {
    explicit InitAndAsync(IObjectResolver& resolver) : Log(resolver.Resolve<Journal>()) { Log->Add("InitAndAsync()"); }
    void Initialize() override { Log->Add("InitAndAsync.Initialize"); }
    // The co_return makes this a coroutine, so a body that awaits nothing still yields a Task.
    Async::Task<void> StartAsync(Async::CancellationToken) override {
        Log->Add("InitAndAsync.StartAsync");
        co_return;
    }
    std::shared_ptr<Journal> Log;
};
struct StartAndAsync : IStartable, IAsyncStartable {
    explicit StartAndAsync(IObjectResolver& resolver) : Log(resolver.Resolve<Journal>()) {
        Log->Add("StartAndAsync()");
    }
    void Start() override { Log->Add("StartAndAsync.Start"); }
    Async::Task<void> StartAsync(Async::CancellationToken) override {
        Log->Add("StartAndAsync.StartAsync");
        co_return;
    }
    std::shared_ptr<Journal> Log;
};

// The three types overlap in pairs: two have Initialize, two have Start and two have StartAsync.
// Running each object's calls together would give a different list than running them kind by kind.
TEST(EntryPoints, StartCallsRunByKindInRegistrationOrderAtTheFirstInitializationPoint) {
    SteppedLoop loop;
    auto journal = std::make_shared<Journal>();
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterEntryPoint<InitAndStart>();
    builder.RegisterEntryPoint<InitAndAsync>();
    builder.RegisterEntryPoint<StartAndAsync>();
    builder.RegisterBuildCallback([](IObjectResolver& resolver) { resolver.Resolve<Journal>()->Add("built"); });
    auto container = builder.Build();
    // What the caller does right after the build (injecting the scene) precedes every start call.
    journal->Add("scene injected");

    // The first five lines were written before this step: three constructors, the build callback
    // and the line added by hand. The step adds the six start calls.
    loop.Step();
    EXPECT_THAT(journal->Lines,
                ElementsAre("InitAndStart()", "InitAndAsync()", "StartAndAsync()", "built", "scene injected",
                            "InitAndStart.Initialize", "InitAndAsync.Initialize", "InitAndStart.Start",
                            "StartAndAsync.Start", "InitAndAsync.StartAsync", "StartAndAsync.StartAsync"));
    loop.Steps(2);
    // 3 constructors + "built" + "scene injected" + 6 start calls = 11; two more frames must add
    // nothing.
    EXPECT_EQ(journal->Lines.size(), 11u) << "start calls run once";
    // An entry point is resolvable by its start interfaces like any singleton.
    EXPECT_EQ(container->ResolveAll<IStartable>().size(), 2u);
}

TEST(EntryPoints, WithoutAFrameLoopStartCallsRunWithinBuild) {
    // A loop left current by something else would put the start calls off to its next frame, and
    // the check after Build would fail for the wrong reason.
    ASSERT_EQ(Async::PlayerLoop::Current(), nullptr);
    auto journal = std::make_shared<Journal>();
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterEntryPoint<InitAndStart>();
    auto container = builder.Build();
    EXPECT_THAT(journal->Lines, ElementsAre("InitAndStart()", "InitAndStart.Initialize", "InitAndStart.Start"));
}

// Started holds the tick count seen by Start: -1 means not started, 0 means started before the
// first tick, and anything higher means a tick came first.
struct Ticker : ITickable, IStartable {
    void Start() override { Started = Ticks; }
    void Tick() override { ++Ticks; }
    int Ticks = 0;
    int Started = -1;
};

TEST(EntryPoints, TickablesTickOnceEveryFrameFromTheStartFrameUntilDispose) {
    SteppedLoop loop;
    ContainerBuilder builder;
    // AsSelf lets the test resolve the very object that is being ticked and read its counters.
    builder.RegisterEntryPoint<Ticker>().AsSelf();
    auto container = builder.Build();
    auto ticker = container->Resolve<Ticker>();

    EXPECT_EQ(ticker->Ticks, 0);
    loop.Step();
    EXPECT_EQ(ticker->Started, 0) << "started before its first tick";
    // The start frame already ticks once. Three more frames make 1 + 3 = 4, and the two frames
    // after Dispose leave it at 4.
    EXPECT_EQ(ticker->Ticks, 1);
    loop.Steps(3);
    EXPECT_EQ(ticker->Ticks, 4);
    container->Dispose();
    loop.Steps(2);
    EXPECT_EQ(ticker->Ticks, 4);
}

// The constructor line proves that Build made the entry point. The loop outlives the container, so
// the step would still run any start action that was not called off.
TEST(EntryPoints, DisposedBeforeTheFirstFrameNothingStarts) {
    SteppedLoop loop;
    auto journal = std::make_shared<Journal>();
    ContainerBuilder builder;
    builder.RegisterInstance(journal);
    builder.RegisterEntryPoint<InitAndStart>();
    auto container = builder.Build();
    container.reset();
    loop.Step();
    EXPECT_THAT(journal->Lines, ElementsAre("InitAndStart()"));
}

struct FailingStart : IStartable {
    void Start() override { throw std::runtime_error("start failed"); }
};
// Throws only after waiting a frame, so the failure appears when StartAsync has already returned
// its task and no caller is left on the stack to catch it.
struct FailingAsyncStart : IAsyncStartable {
    Async::Task<void> StartAsync(Async::CancellationToken cancellation) override {
        auto wait = Async::NextFrame(Async::PlayerLoopTiming::Update, cancellation);
        co_await wait;
        throw std::runtime_error("async start failed");
    }
};
// Waits until cancelled; its cancellation must stay silent.
struct PatientAsyncStart : IAsyncStartable {
    // Keeps its token so the test can watch the cancellation from outside. Finished is set only
    // past the wait, which tells a completed wait from a cancelled one.
    Async::Task<void> StartAsync(Async::CancellationToken cancellation) override {
        Token = cancellation;
        auto wait = Async::Delay(1000.0, cancellation);
        co_await wait;
        Finished = true;
    }
    Async::CancellationToken Token;
    bool Finished = false;
};
struct FailingTick : ITickable {
    void Tick() override { throw std::runtime_error("tick failed"); }
};

// FailingStart is registered first, so everything after it shows that the dispatch goes on.
// Ticker, registered last, proves it by having started.
TEST(EntryPoints, FailuresGoToTheExceptionHandlerAndLaterEntryPointsStillRun) {
    SteppedLoop loop;
    ScopedRecordingLogHandler log;
    // The handler below captures this by reference, so it is declared ahead of the container and
    // outlives it.
    std::vector<std::string> handled;
    ContainerBuilder builder;
    builder.RegisterEntryPoint<FailingStart>();
    builder.RegisterEntryPoint<FailingAsyncStart>();
    builder.RegisterEntryPoint<PatientAsyncStart>().AsSelf();
    builder.RegisterEntryPoint<Ticker>().AsSelf();
    builder.RegisterEntryPointExceptionHandler(
        [&handled](std::exception_ptr failure) { handled.push_back(Log::ExceptionInfo::From(failure).Message); });
    auto container = builder.Build();
    auto patient = container->Resolve<PatientAsyncStart>();

    loop.Step();
    EXPECT_THAT(handled, ElementsAre("start failed"));
    EXPECT_EQ(container->Resolve<Ticker>()->Started, 0) << "a failing Start does not stop the next";
    // StartAsync ran in the first frame and is resumed in the second, where its exception reaches
    // the same handler.
    loop.Step();
    EXPECT_THAT(handled, ElementsAre("start failed", "async start failed"));

    // Shows that the entry point was given a token that can really be cancelled, before Dispose is
    // expected to cancel it.
    ASSERT_TRUE(patient->Token.CanBeCanceled());
    EXPECT_FALSE(patient->Token.IsCancellationRequested());
    container->Dispose();
    EXPECT_TRUE(patient->Token.IsCancellationRequested());
    // One more frame gives the cancelled wait the chance to resume and report something it should
    // not.
    loop.Step();
    EXPECT_FALSE(patient->Finished);
    EXPECT_EQ(handled.size(), 2u) << "cancellation is not a failure";
    // A custom handler replaces the logging: the two failures above must not show up in the log as
    // well.
    EXPECT_THAT(log.ExceptionMessages(), IsEmpty());
}

TEST(EntryPoints, WithoutAHandlerFailuresAreLoggedAsExceptions) {
    SteppedLoop loop;
    ScopedRecordingLogHandler log;
    ContainerBuilder builder;
    builder.RegisterEntryPoint<FailingTick>();
    builder.RegisterEntryPoint<FailingStart>();
    auto container = builder.Build();
    loop.Steps(2);
    // The tickable is registered first, yet "start failed" leads, because start calls run at the
    // Initialization point and ticks at the later Update point. Two frames give two tick failures,
    // so a throwing Tick is called again in the next frame.
    EXPECT_THAT(log.ExceptionMessages(), ElementsAre("start failed", "tick failed", "tick failed"));
}

// Disposing from inside a start call must neither crash nor run the remaining calls.
// Where the test puts the built container, for a service that disposes its own scope.
struct OwnScope {
    // Set after Build, when the container exists, so it may be read in Start but not in a
    // constructor.
    Container* Self = nullptr;
};

struct DisposesItsScope : IStartable {
    explicit DisposesItsScope(IObjectResolver& resolver) : Scope(resolver.Resolve<OwnScope>()) {}
    void Start() override { Scope->Self->Dispose(); }
    std::shared_ptr<OwnScope> Scope;
};

// The disposing entry point is registered first. StartAndAsync was built, hence its constructor
// line, but neither its Start nor its StartAsync may follow, in this frame or the next.
TEST(EntryPoints, DisposingDuringAStartCallEndsTheDispatch) {
    SteppedLoop loop;
    auto journal = std::make_shared<Journal>();
    ContainerBuilder builder;
    auto scope = std::make_shared<OwnScope>();
    builder.RegisterInstance(journal);
    builder.RegisterInstance(scope);
    builder.RegisterEntryPoint<DisposesItsScope>();
    builder.RegisterEntryPoint<StartAndAsync>();
    auto container = builder.Build();
    scope->Self = container.get();
    loop.Steps(2);
    EXPECT_THAT(journal->Lines, ElementsAre("StartAndAsync()"));
}

// The child registers no handler of its own, so its failure has to reach the one registered in the
// root.
TEST(EntryPoints, ChildScopeEntryPointsStartAndReportToTheParentHandler) {
    SteppedLoop loop;
    std::vector<std::string> handled;
    ContainerBuilder builder;
    builder.RegisterEntryPointExceptionHandler(
        [&handled](std::exception_ptr failure) { handled.push_back(Log::ExceptionInfo::From(failure).Message); });
    auto root = builder.Build();
    auto child = root->CreateScope([](ContainerBuilder& b) { b.RegisterEntryPoint<FailingStart>(); });
    loop.Step();
    EXPECT_THAT(handled, ElementsAre("start failed"));
}

}  // namespace
}  // namespace Platform::Di
