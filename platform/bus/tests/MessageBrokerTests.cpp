/*
 * Pins down how the synchronous broker delivers a message: the order of calls, the effect of
 * changing the subscribers during a publish, and the handling of throwing, empty and orphaned
 * subscriptions. Handlers append to a local list or set a local variable, and the assertions read
 * that record after Publish returns, which works because the handlers run inside the call. The
 * tests that expect log output install a recording handler before they use the broker.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Bus/MessageBroker.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "TestMessages.h"

namespace Platform::Bus {
namespace {

using Testing::Alarm;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::Note;

// Note has a virtual destructor and so is no aggregate: it can't be brace-initialised from its
// text, hence this helper.
Note MakeNote(std::string text) {
    Note note;
    note.Text = std::move(text);
    return note;
}

TEST(MessageBroker, PublishCallsEverySubscriberInSubscriptionOrderUntilDisposed) {
    MessageBroker<Note> broker;
    std::vector<std::string> calls;
    Subscription first = broker.Subscribe([&](const Note& n) { calls.push_back("first " + n.Text); });
    Subscription second = broker.Subscribe([&](const Note& n) { calls.push_back("second " + n.Text); });

    broker.Publish(MakeNote("a"));
    first.Dispose();
    broker.Publish(MakeNote("b"));

    EXPECT_THAT(calls, ElementsAre("first a", "second a", "second b"));
    EXPECT_EQ(broker.SubscriberCount(), 1u);
}

TEST(MessageBroker, PublishWalksTheSubscribersOfTheMomentItBegan) {
    MessageBroker<Note> broker;
    std::vector<std::string> calls;
    // Declared ahead of the handlers because they capture these variables by reference and act on
    // them while a publish runs.
    Subscription late;
    Subscription doomed;
    Subscription self;
    Subscription adder = broker.Subscribe([&](const Note& n) {
        calls.push_back("adder " + n.Text);
        // The guard adds the late subscriber once: on the second publish it is already active, and
        // assigning again would replace it.
        if (!late.IsActive()) late = broker.Subscribe([&](const Note& m) { calls.push_back("late " + m.Text); });
        doomed.Dispose();
    });
    self = broker.Subscribe([&](const Note& n) {
        calls.push_back("self " + n.Text);
        self.Dispose();  // the handler being called survives its own disposal
    });
    doomed = broker.Subscribe([&](const Note& n) { calls.push_back("doomed " + n.Text); });

    broker.Publish(MakeNote("1"));
    broker.Publish(MakeNote("2"));

    // Added during the first publish: called from the second on. Disposed during the
    // first publish before its turn: not called by it.
    EXPECT_THAT(calls, ElementsAre("adder 1", "self 1", "adder 2", "late 2"));
}

TEST(MessageBroker, ASubscriberThatThrowsIsLoggedAndTheOthersAreStillCalled) {
    Platform::Testing::ScopedRecordingLogHandler log;
    MessageBroker<Note> broker;
    std::vector<std::string> calls;
    Subscription a = broker.Subscribe([&](const Note&) { calls.push_back("a"); });
    Subscription b = broker.Subscribe([&](const Note&) -> void { throw std::runtime_error("b failed"); });
    Subscription c = broker.Subscribe([&](const Note&) { calls.push_back("c"); });

    broker.Publish(MakeNote("x"));

    EXPECT_THAT(calls, ElementsAre("a", "c"));
    EXPECT_THAT(log.ExceptionMessages(), ElementsAre("b failed"));
}

TEST(MessageBroker, TheBrokerOfABaseTypeCarriesSubclassesWithTheirDynamicType) {
    MessageBroker<Note> broker;
    IPublisher<Note>& publisher = broker;
    // Minus one can't be confused with Alarm's default level of 0, so a handler that never ran or
    // a failed cast shows a different value from a lost level.
    int seenLevel = -1;
    Subscription s = broker.Subscribe([&](const Note& n) {
        if (auto* alarm = dynamic_cast<const Alarm*>(&n)) seenLevel = alarm->Level;
    });

    Alarm alarm;
    alarm.Level = 3;
    publisher.Publish(alarm);

    EXPECT_EQ(seenLevel, 3);
}

TEST(MessageBroker, SubscriptionsOutliveTheirBrokerSafely) {
    auto broker = std::make_unique<MessageBroker<Note>>();
    Subscription disposedLater = broker->Subscribe([](const Note&) {});
    Subscription destroyedLater = broker->Subscribe([](const Note&) {});
    broker.reset();

    disposedLater.Dispose();
    EXPECT_FALSE(disposedLater.IsActive());
    // destroyedLater runs its disposal at the end of the scope, with no broker left.
}

TEST(MessageBroker, AnEmptyHandlerIsLoggedAndSubscribesNothing) {
    Platform::Testing::ScopedRecordingLogHandler log;
    MessageBroker<Note> broker;

    Subscription s = broker.Subscribe(nullptr);
    broker.Publish(MakeNote("x"));

    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(broker.SubscriberCount(), 0u);
    // The refusal arrives as one plain message, not as an exception, and the publish to no
    // subscribers adds nothing to the log.
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_THAT(log.ExceptionMessages(), IsEmpty());
}

}  // namespace
}  // namespace Platform::Bus
