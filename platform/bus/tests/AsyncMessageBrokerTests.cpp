/*
 * Checks the order, failure choice, logging and lifetime rules of AsyncMessageBroker without
 * starting threads or timers. Subscribers wait on TaskCompletionSource gates that the test opens
 * by hand, and many write what they do into a journal. Expectations are read right after a gate
 * opens, so they depend on waiting coroutines being resumed before TrySetResult returns. Two
 * table-driven tests run the same FailureCases through RunCase, once keeping the publish task and
 * once forgetting it; the others set up their own subscribers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Bus/AsyncMessageBroker.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/TaskFailure.h"
#include "TestMessages.h"

namespace Platform::Bus {
namespace {

using Async::CancellationToken;
using Async::CancellationTokenSource;
using Async::Task;
using Async::TaskCompletionSource;
using Platform::Testing::FailureOf;
using Testing::Alarm;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::Note;

using NotePtr = std::shared_ptr<const Note>;

NotePtr MakeNote(std::string text) {
    auto note = std::make_shared<Note>();
    note->Text = std::move(text);
    return note;
}

// A subscriber that logs its start, waits for its gate and then ends as told.
struct Step {
    std::string Name;
    // Not owned: the journal must outlive every task started from this step.
    std::vector<std::string>* Journal;
    std::shared_ptr<TaskCompletionSource<>> Gate;  // none: completes at once
    bool Fails = false;
};

// The step is taken by value so that the coroutine frame holds its own copy across the suspension.
// "ended" is written before the throw, so a failing step still leaves both entries in the journal.
Task<void> RunStep(Step step, NotePtr, CancellationToken) {
    step.Journal->push_back(step.Name + " started");
    if (step.Gate) {
        Task<void> gate = step.Gate->GetTask();
        co_await gate;
    }
    step.Journal->push_back(step.Name + " ended");
    if (step.Fails) throw std::runtime_error(step.Name + " failed");
}

Subscription SubscribeStep(AsyncMessageBroker<Note>& broker, Step step) {
    // This lambda is no coroutine itself; it passes a copy of the step to RunStep, so a suspended
    // run does not depend on the lambda's captures.
    return broker.Subscribe([step](NotePtr note, CancellationToken token) { return RunStep(step, note, token); });
}

// "one" waits and will fail, "two" fails at once and "three" waits and succeeds. The publish
// awaits the tasks in subscription order, so it collects the faults of "one" and "two", rethrows
// the first and logs the second.
TEST(AsyncMessageBroker, ParallelStartsAllInOrderWaitsForAllAndFailsWithTheFirstInSubscriptionOrder) {
    Platform::Testing::ScopedRecordingLogHandler log;
    AsyncMessageBroker<Note> broker(AsyncPublishStrategy::Parallel);
    std::vector<std::string> journal;
    auto gate1 = std::make_shared<TaskCompletionSource<>>();
    auto gate3 = std::make_shared<TaskCompletionSource<>>();
    Subscription s1 = SubscribeStep(broker, {"one", &journal, gate1, true});
    Subscription s2 = SubscribeStep(broker, {"two", &journal, nullptr, true});
    Subscription s3 = SubscribeStep(broker, {"three", &journal, gate3, false});

    Task<void> publish = broker.PublishAsync(MakeNote("n"), CancellationToken());

    // "three started" after "two ended" shows that a failure which is already there does not keep
    // later subscribers from being started.
    EXPECT_THAT(journal, ElementsAre("one started", "two started", "two ended", "three started"));
    EXPECT_FALSE(publish.IsCompleted());  // "two" failed, the others still run
    gate3->TrySetResult();
    // Opening gate3 finishes "three", but the publish is still waiting for "one", the first task
    // it awaits.
    EXPECT_FALSE(publish.IsCompleted());
    gate1->TrySetResult();
    ASSERT_TRUE(publish.IsCompleted());
    // "two" failed first in time, "one" comes first in subscription order; the bus
    // logs the one the caller does not get.
    EXPECT_EQ(FailureOf(publish), "one failed");
    EXPECT_THAT(log.ExceptionMessages(), ElementsAre("two failed"));
}

// The broker's default is Parallel on purpose: only the strategy passed to PublishAsync can
// produce the sequential journal expected here.
TEST(AsyncMessageBroker, SequentialAwaitsEachSubscriberAndStopsAtTheFirstFailure) {
    AsyncMessageBroker<Note> broker(AsyncPublishStrategy::Parallel);
    std::vector<std::string> journal;
    auto gate1 = std::make_shared<TaskCompletionSource<>>();
    Subscription s1 = SubscribeStep(broker, {"one", &journal, gate1, false});
    Subscription s2 = SubscribeStep(broker, {"two", &journal, nullptr, true});
    Subscription s3 = SubscribeStep(broker, {"three", &journal, nullptr, false});

    Task<void> publish = broker.PublishAsync(MakeNote("n"), AsyncPublishStrategy::Sequential, CancellationToken());
    EXPECT_THAT(journal, ElementsAre("one started"));
    gate1->TrySetResult();

    ASSERT_TRUE(publish.IsCompleted());
    EXPECT_EQ(FailureOf(publish), "two failed");
    // "three" is missing because the exception of "two" leaves the loop in PublishSequential
    // before the next subscriber is started.
    EXPECT_THAT(journal, ElementsAre("one started", "one ended", "two started", "two ended"));
}

TEST(AsyncMessageBroker, PublishWithoutAStrategyUsesTheBrokersDefault) {
    for (AsyncPublishStrategy strategy : {AsyncPublishStrategy::Parallel, AsyncPublishStrategy::Sequential}) {
        SCOPED_TRACE(static_cast<int>(strategy));
        AsyncMessageBroker<Note> broker(strategy);
        std::vector<std::string> journal;
        auto gate = std::make_shared<TaskCompletionSource<>>();
        Subscription s1 = SubscribeStep(broker, {"one", &journal, gate, false});
        Subscription s2 = SubscribeStep(broker, {"two", &journal, nullptr, false});

        Task<void> publish = broker.PublishAsync(MakeNote("n"), CancellationToken());
        // Read while "one" is still held by its gate. In parallel the journal already has three
        // entries ("one started", "two started", "two ended"); in sequence it has just "one
        // started", so a size above 1 tells the two apart.
        const bool secondStartedEarly = journal.size() > 1;
        gate->TrySetResult();

        EXPECT_EQ(secondStartedEarly, strategy == AsyncPublishStrategy::Parallel);
        EXPECT_TRUE(publish.IsCompletedSuccessfully());
    }
}

TEST(AsyncMessageBroker, EverySubscriberReceivesThePublishersToken) {
    for (AsyncPublishStrategy strategy : {AsyncPublishStrategy::Parallel, AsyncPublishStrategy::Sequential}) {
        SCOPED_TRACE(static_cast<int>(strategy));
        AsyncMessageBroker<Note> broker;
        CancellationTokenSource source;
        std::vector<CancellationToken> seen;
        // Records the token and completes at once, so both calls have happened by the time
        // PublishAsync returns and no gate is needed.
        auto record = [&](NotePtr, CancellationToken token) {
            seen.push_back(token);
            return Async::CompletedTask();
        };
        Subscription a = broker.Subscribe(record);
        Subscription b = broker.Subscribe(record);

        Task<void> publish = broker.PublishAsync(MakeNote("n"), strategy, source.Token());

        EXPECT_TRUE(publish.IsCompletedSuccessfully());
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_TRUE(seen[0] == source.Token());
        EXPECT_TRUE(seen[1] == source.Token());
    }
}

// The first publish takes the snapshot [first, doomed]. Its first handler adds "late", which that
// snapshot lacks, and disposes "doomed", which is then skipped as inactive. The second publish
// takes [first, late], so "late" runs once and "doomed" never does.
TEST(AsyncMessageBroker, PublishTakesTheSubscribersOfTheMomentItBegan) {
    for (AsyncPublishStrategy strategy : {AsyncPublishStrategy::Parallel, AsyncPublishStrategy::Sequential}) {
        SCOPED_TRACE(static_cast<int>(strategy));
        AsyncMessageBroker<Note> broker;
        std::vector<std::string> journal;
        // Both handles are declared ahead of the handler because it captures them by reference;
        // "doomed" is filled in only after "first" is subscribed, which places it behind "first"
        // in the calling order.
        Subscription late;
        Subscription doomed;
        Subscription first = broker.Subscribe([&](NotePtr note, CancellationToken) {
            journal.push_back("first " + note->Text);
            // The check keeps the second publish from subscribing "late" again. Changing the
            // subscriber list from inside a handler works because the list's mutex is held only
            // while the snapshot is copied.
            if (!late.IsActive()) late = SubscribeStep(broker, {"late", &journal, nullptr, false});
            doomed.Dispose();
            return Async::CompletedTask();
        });
        doomed = SubscribeStep(broker, {"doomed", &journal, nullptr, false});

        Task<void> one = broker.PublishAsync(MakeNote("1"), strategy, CancellationToken());
        Task<void> two = broker.PublishAsync(MakeNote("2"), strategy, CancellationToken());

        EXPECT_TRUE(one.IsCompletedSuccessfully());
        EXPECT_TRUE(two.IsCompletedSuccessfully());
        EXPECT_THAT(journal, ElementsAre("first 1", "first 2", "late started", "late ended"));
    }
}

TEST(AsyncMessageBroker, ASubscriberThatThrowsBeforeReturningItsTaskFailsThePublishLikeAFailedTask) {
    AsyncMessageBroker<Note> broker;
    std::vector<std::string> journal;
    // With no co_await or co_return the lambda is an ordinary function, so the exception leaves
    // the call itself and no task is ever returned. Start catches it and turns it into a failed
    // task, which is why "after" still runs.
    Subscription thrower =
        broker.Subscribe([](NotePtr, CancellationToken) -> Task<void> { throw std::runtime_error("thrown at once"); });
    Subscription after = SubscribeStep(broker, {"after", &journal, nullptr, false});

    Task<void> publish = broker.PublishAsync(MakeNote("n"), AsyncPublishStrategy::Parallel, CancellationToken());

    EXPECT_EQ(FailureOf(publish), "thrown at once");
    EXPECT_THAT(journal, ElementsAre("after started", "after ended"));
}

TEST(AsyncMessageBroker, FireAndForgetLogsFailuresButNotCancellation) {
    Platform::Testing::ScopedRecordingLogHandler log;
    AsyncMessageBroker<Note> broker;
    Subscription failing = broker.Subscribe([](NotePtr note, CancellationToken) -> Task<void> {
        // The text of the note picks the ending, so a single subscriber covers both the silent and
        // the logged failure.
        if (note->Text == "cancel") throw Async::OperationCanceledException();
        throw std::runtime_error("handler broke");
    });

    broker.Publish(MakeNote("cancel"), CancellationToken());
    EXPECT_THAT(log.ExceptionMessages(), IsEmpty());
    broker.Publish(MakeNote("fail"), CancellationToken());
    // Exactly one message is expected, which also confirms that the earlier cancellation added
    // nothing to the log.
    EXPECT_THAT(log.ExceptionMessages(), ElementsAre("handler broke"));
}

// How one subscriber of a failure case ends. A late one ends only when the test opens
// its gate, after the publish has started everyone it was going to start; the gates
// open last subscriber first, so failures arrive out of subscription order.
enum class Ending { Succeeds, Fails, Cancels };
struct Ender {
    Ending How = Ending::Succeeds;
    bool Late = false;
};

// One row serves both table tests. A fault that ends the awaited publish is the caller's and so is
// absent from AwaitedLog, but it does appear in ForgottenLog, where there is no caller to receive
// it. Cancellations appear in neither log.
struct FailureCase {
    const char* Name;
    AsyncPublishStrategy Strategy;
    std::vector<Ender> Subscribers;         // named s0, s1, ... in subscription order
    std::string AwaitedOutcome;             // "succeeded", "canceled" or the fault it ends with
    std::vector<std::string> AwaitedLog;    // what the bus logs while the awaited publish runs
    std::vector<std::string> ForgottenLog;  // what the fire-and-forget publish logs
};

// A null gate means the subscriber ends during the call that starts it. All parameters are values,
// so they stay valid in the coroutine frame while it waits.
Task<void> RunEnder(std::string name, Ender ender, std::shared_ptr<TaskCompletionSource<>> gate) {
    if (gate) {
        Task<void> opened = gate->GetTask();
        co_await opened;
    }
    if (ender.How == Ending::Cancels) throw Async::OperationCanceledException();
    if (ender.How == Ending::Fails) throw std::runtime_error(name + " failed");
}

// Subscribes the case's subscribers, runs `publish` and opens the gates.
template <typename Publish>
void RunCase(AsyncMessageBroker<Note>& broker, const FailureCase& c, Publish publish) {
    // Kept until the function returns, after the gates are open. Were the handles destroyed
    // earlier, a sequential publish still waiting at a gate would find the remaining entries
    // inactive and skip them.
    std::vector<Subscription> subscriptions;
    std::vector<std::shared_ptr<TaskCompletionSource<>>> gates;
    for (std::size_t i = 0; i < c.Subscribers.size(); ++i) {
        const Ender ender = c.Subscribers[i];
        auto gate = ender.Late ? std::make_shared<TaskCompletionSource<>>() : nullptr;
        // Only late subscribers have a gate, so positions in this list need not match subscriber
        // numbers.
        if (gate) gates.push_back(gate);
        std::string name = "s" + std::to_string(i);
        subscriptions.push_back(
            broker.Subscribe([name, ender, gate](NotePtr, CancellationToken) { return RunEnder(name, ender, gate); }));
    }
    // Early subscribers that are reached end inside this call; late ones stay suspended until the
    // loop below.
    publish();
    for (auto gate = gates.rbegin(); gate != gates.rend(); ++gate) (*gate)->TrySetResult();
}

// Reduces a task to one comparable string. An unfinished publish gives "running", which matches no
// row, so a publish that hangs fails the comparison and does not block the test.
std::string OutcomeOf(Task<void>& task) {
    if (!task.IsCompleted()) return "running";
    if (task.IsCanceled()) {
        (void)FailureOf(task);  // observes it, as a caller's co_await would
        return "canceled";
    }
    if (task.IsFaulted()) return FailureOf(task);
    return "succeeded";
}

// Take the row with four subscribers: the parallel publish collects [cancellation, s1 failed,
// nothing, s3 failed]. Awaited, it passes over the cancellation, ends with "s1 failed" and logs
// "s3 failed". Forgotten, it logs both in subscription order, although s3 failed first in time. In
// the sequential rows s0 stops the publish, so the failure of s1 never happens and shows up
// nowhere.
const std::vector<FailureCase> FailureCases = {
    {"parallel, two faults",
     AsyncPublishStrategy::Parallel,
     {{Ending::Fails, true}, {Ending::Fails, false}},
     "s0 failed",
     {"s1 failed"},
     {"s0 failed", "s1 failed"}},
    {"parallel, a cancellation before a fault",
     AsyncPublishStrategy::Parallel,
     {{Ending::Cancels, false}, {Ending::Fails, true}},
     "s1 failed",
     {},
     {"s1 failed"}},
    {"parallel, a fault before a cancellation",
     AsyncPublishStrategy::Parallel,
     {{Ending::Fails, false}, {Ending::Cancels, true}},
     "s0 failed",
     {},
     {"s0 failed"}},
    {"parallel, cancellations only",
     AsyncPublishStrategy::Parallel,
     {{Ending::Cancels, true}, {Ending::Cancels, false}},
     "canceled",
     {},
     {}},
    {"parallel, faults and a cancellation around a success",
     AsyncPublishStrategy::Parallel,
     {{Ending::Cancels, true}, {Ending::Fails, true}, {Ending::Succeeds, true}, {Ending::Fails, false}},
     "s1 failed",
     {"s3 failed"},
     {"s1 failed", "s3 failed"}},
    {"sequential, stops at a cancellation",
     AsyncPublishStrategy::Sequential,
     {{Ending::Cancels, true}, {Ending::Fails, false}},
     "canceled",
     {},
     {}},
    {"sequential, stops at the first fault",
     AsyncPublishStrategy::Sequential,
     {{Ending::Fails, true}, {Ending::Fails, false}},
     "s0 failed",
     {},
     {"s0 failed"}},
};

// An awaited publish ends with one failure, a fault before any cancellation; the bus
// logs the other faults, which nobody would see otherwise.
TEST(AsyncMessageBroker, AnAwaitedPublishEndsWithOneFailureAndTheBusLogsEveryOtherFault) {
    for (const FailureCase& c : FailureCases) {
        SCOPED_TRACE(c.Name);
        Platform::Testing::ScopedRecordingLogHandler log;
        AsyncMessageBroker<Note> broker;
        Task<void> publish;
        // The task is stored outside RunCase so that its outcome can be read once all gates are
        // open. The strategy is passed with the call, so the broker's default plays no part.
        RunCase(broker, c, [&] { publish = broker.PublishAsync(MakeNote("n"), c.Strategy, CancellationToken()); });

        EXPECT_EQ(OutcomeOf(publish), c.AwaitedOutcome);
        // The other faults are logged before the chosen one is rethrown, so the log is complete
        // once the publish has ended.
        EXPECT_EQ(log.ExceptionMessages(), c.AwaitedLog);
    }
}

// Fire and forget: every fault is logged with its own exception, cancellations stay
// silent, whatever order they come in.
TEST(AsyncMessageBroker, AForgottenPublishLogsEveryFaultOfItsSubscribers) {
    for (const FailureCase& c : FailureCases) {
        SCOPED_TRACE(c.Name);
        Platform::Testing::ScopedRecordingLogHandler log;
        // The fire-and-forget Publish takes no strategy argument, so the row's strategy has to
        // come in as the broker's default.
        AsyncMessageBroker<Note> broker(c.Strategy);
        RunCase(broker, c, [&] { broker.Publish(MakeNote("n"), CancellationToken()); });

        EXPECT_EQ(log.ExceptionMessages(), c.ForgottenLog);
    }
}

TEST(AsyncMessageBroker, TheBrokerOfABaseTypeCarriesSubclassesWithTheirDynamicType) {
    AsyncMessageBroker<Note> broker;
    // The overload that wraps a plain message into a shared pointer is declared on the interface,
    // so the test calls it through this reference.
    IAsyncPublisher<Note>& publisher = broker;
    // Stays -1 if no Alarm arrives, which is what a message cut down to a plain Note would cause.
    int seenLevel = -1;
    std::string seenText;
    Subscription s = broker.Subscribe([&](NotePtr note, CancellationToken) {
        if (auto alarm = std::dynamic_pointer_cast<const Alarm>(note)) {
            seenLevel = alarm->Level;
            seenText = alarm->Text;
        }
        return Async::CompletedTask();
    });

    Alarm alarm;
    alarm.Level = 7;
    alarm.Text = "fire";
    // The template deduces Alarm and makes a shared const copy of that type before converting the
    // pointer to one of Note, so the handler's dynamic cast finds the Alarm again.
    Task<void> publish = publisher.PublishAsync(alarm);

    EXPECT_TRUE(publish.IsCompletedSuccessfully());
    EXPECT_EQ(seenLevel, 7);
    EXPECT_EQ(seenText, "fire");
}

TEST(AsyncMessageBroker, APublishOutlivesItsBrokerAndSubscriptionsDisposeSafelyAfterIt) {
    auto broker = std::make_unique<AsyncMessageBroker<Note>>();
    std::vector<std::string> journal;
    auto gate = std::make_shared<TaskCompletionSource<>>();
    Subscription s1 = SubscribeStep(*broker, {"one", &journal, gate, false});
    Subscription s2 = SubscribeStep(*broker, {"two", &journal, nullptr, false});

    Task<void> publish = broker->PublishAsync(MakeNote("n"), AsyncPublishStrategy::Sequential, CancellationToken());
    // "one" is suspended at this point and "two" has not started. The running publish owns its
    // snapshot, whose entries keep the handlers alive, and destroying the list does not deactivate
    // them, so "two" is still called after the gate opens.
    broker.reset();
    gate->TrySetResult();

    EXPECT_TRUE(publish.IsCompletedSuccessfully());
    EXPECT_THAT(journal, ElementsAre("one started", "one ended", "two started", "two ended"));
    // The subscription holds only weak references to the list and its entry, so disposing it now
    // finds no list to remove anything from.
    s1.Dispose();
    EXPECT_FALSE(s1.IsActive());
}

// The two ways to publish report a null message differently: PublishAsync returns a failed task,
// whereas Publish has no task to return and logs the same text.
TEST(AsyncMessageBroker, ANullMessageFailsThePublishWithoutCallingAnyone) {
    Platform::Testing::ScopedRecordingLogHandler log;
    AsyncMessageBroker<Note> broker;
    bool called = false;
    Subscription s = broker.Subscribe([&](NotePtr, CancellationToken) {
        called = true;
        return Async::CompletedTask();
    });

    Task<void> publish = broker.PublishAsync(NotePtr(), CancellationToken());

    EXPECT_EQ(FailureOf(publish), "AsyncMessageBroker.PublishAsync: the message is null");
    broker.Publish(NotePtr(), CancellationToken());
    // A single entry is expected: it comes from Publish, since PublishAsync leaves its failure to
    // the caller and logs nothing.
    EXPECT_THAT(log.ExceptionMessages(), ElementsAre("AsyncMessageBroker.PublishAsync: the message is null"));
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Platform::Bus
