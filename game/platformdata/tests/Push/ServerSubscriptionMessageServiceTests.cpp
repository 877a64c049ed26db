#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Async/FrameWaits.h"
#include "Platform/Bus/Interfaces.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/tests/Realtime/RealtimeProgram.h"
#include "tools/standin/src/RealtimeControl.h"

namespace Game::PlatformData {
namespace {

using nlohmann::json;
using Platform::Async::Task;
using Platform::Log::LogType;
using PlatformData::LearningAppMessage;
using PlatformData::LearningAppMessageType;
using Testing::RealtimeProgram;
using Testing::RealtimeProgramOptions;

// Expected in each logged handler failure, whether the handler threw during the call or a frame
// later.
constexpr const char* HandlerFailure = "Subscription message handler failed on message";

// Takes the kinds it is given and writes down what it got, where; or misbehaves as told.
class RecordingHandler final : public PlatformData::ISubscriptionMessageHandler {
public:
    // The faults cover three moments: while the handler is being asked, while it is being called,
    // and after it has returned a task that is still running.
    enum class Fault { None, ThrowsInShouldHandle, ThrowsInHandle, FailsLater };

    explicit RecordingHandler(Fault fault = Fault::None) : _fault(fault) {}

    std::vector<LearningAppMessageType> Takes{LearningAppMessageType::StudentCurrencyTransaction};
    bool TakesEverything = false;
    std::vector<std::shared_ptr<const LearningAppMessage>> Handled;
    // Filled together with Handled, so the same index in both lists belongs to the same message.
    std::vector<std::thread::id> HandledOn;

    // The fault is checked first, so a handler told to throw does so whatever it takes. A message
    // with an empty Type equals no entry in Takes and is refused unless TakesEverything is set.
    bool ShouldHandle(const LearningAppMessage& message) override {
        if (_fault == Fault::ThrowsInShouldHandle) throw std::runtime_error("should-handle broke");
        if (TakesEverything) return true;
        for (const LearningAppMessageType type : Takes) {
            if (message.Type == type) return true;
        }
        return false;
    }
    // This is a plain function and not a coroutine, so ThrowsInHandle throws straight into the
    // caller instead of being stored in a task. That throw comes before the recording; FailsLater
    // records the message first and so still counts it as handled.
    Task<void> HandleAsync(std::shared_ptr<const LearningAppMessage> message) override {
        if (_fault == Fault::ThrowsInHandle) throw std::runtime_error("handle broke at once");
        Handled.push_back(message);
        HandledOn.push_back(std::this_thread::get_id());
        if (_fault == Fault::FailsLater) return FailNextFrame();
        return Platform::Async::CompletedTask();
    }

private:
    // As a coroutine this keeps its exception in the returned task. The caller sees a normal
    // return, and the failure surfaces only through that task after the next frame.
    static Task<void> FailNextFrame() {
        co_await Platform::Async::NextFrame();
        throw std::runtime_error("broke a frame later");
    }

    Fault _fault;
};

int BalanceOf(const LearningAppMessage& message) {
    PlatformData::StudentCurrencyTransactionMessagePayload payload;
    // An unreadable payload gives -1, which cannot be mistaken for the balances 1 and 2 that the
    // tests push.
    return message.TryGetPayload(payload) ? payload.Balance : -1;
}

class ServerSubscriptionMessageServiceTest : public testing::Test {
protected:
    // The flag is passed on to the program and decides whether the dispatch ticks before the
    // client. The handler is registered here, so it is in place before a test can start a
    // subscription.
    explicit ServerSubscriptionMessageServiceTest(bool pushTicksFirst = false)
        : Program(RealtimeProgramOptions{true, pushTicksFirst}) {
        Program.Push->RegisterHandler(&Currency);
    }

    // Game ready for the student: the state container holds it, then the announcement.
    void Ready(const std::string& studentId) {
        auto student = std::make_shared<PlatformData::LumenspireStudent>();
        student->StudentId = studentId;
        // The student has to be in the state container before the announcement goes out, so that
        // whoever reacts to it finds the matching student there.
        Program.State->SetCurrentStudent(student);
        auto announcing =
            Program.State->SetGameStateAsync(std::make_shared<Startup::GameReadyEventArgs>(studentId), {});
        // A failed ASSERT leaves this helper and not the calling test. GetResult comes after
        // completion and would bring out an exception from the announcement.
        ASSERT_TRUE(Program.Settle([&] { return announcing.IsCompleted(); }));
        announcing.GetResult();
    }
    // Publishes the event and returns without waiting, so callers must step frames or settle on
    // the journal to see its effect.
    void SignOut() {
        Program.Container->Resolve<Platform::Bus::IPublisher<Auth::GameAuthStateChangeEventArgs>>()->Publish(
            Auth::GameAuthStateChangeEventArgs{Auth::GameAuthState::SignedOut});
    }
    // The client has seen this many messages (the acknowledgements count).
    bool SettleMessages(std::size_t count) {
        // The count covers the whole life of the program, so callers pass running totals: 2 after
        // the first subscription's acknowledgements, 4 once a switch has added a complete and
        // another start_ack.
        return Program.Settle([&] { return Program.Sockets->Count("message") >= count; });
    }
    // Returns how many subscriptions the push reached: 1 for a subscribed student, 0 for one
    // without a subscription. The balance doubles as the message's mark, since it also forms the
    // transaction id: balance 2 gives t-2.
    int PushCurrency(const std::string& studentId, int balance) {
        return Program.Standin.Realtime().Push(
            studentId,
            Tools::Standin::RealtimeControl::LearningAppMessageData(
                "student_currency_transaction", json{{"studentCurrencyTransactionId", "t-" + std::to_string(balance)},
                                                     {"amount", 5},
                                                     {"currency", "points"},
                                                     {"balance", balance}}));
    }
    // Pushes one message, lets the client take it in, and runs the frames that follow.
    void PushAndDeliver(const std::string& studentId, int balance, int frames = 2) {
        // Read before the push. Taken afterwards, the count might already include the new message,
        // and the wait would then be for one more that does not come.
        const std::size_t seen = Program.Sockets->Count("message");
        ASSERT_EQ(PushCurrency(studentId, balance), 1);
        ASSERT_TRUE(SettleMessages(seen + 1));
        Program.Engine.Steps(frames);
    }

    RecordingHandler Currency;  // before the program: the service borrows it
    RealtimeProgram Program;
};

TEST_F(ServerSubscriptionMessageServiceTest, APushedCurrencyTransactionReachesItsHandlerOnTheNextFrame) {
    Ready("student-ada");
    ASSERT_TRUE(SettleMessages(2));  // connection_ack, start_ack
    httplib::Client control("127.0.0.1", Program.Standin.Port());
    const auto pushed = control.Post(
        "/_standin/push",
        json{{"studentId", "student-ada"},
             {"messageType", "student_currency_transaction"},
             {"payload",
              {{"studentCurrencyTransactionId", "t-1"}, {"amount", 5}, {"currency", "points"}, {"balance", 12}}}}
            .dump(),
        "application/json");
    ASSERT_TRUE(pushed);
    ASSERT_EQ(json::parse(pushed->body).at("delivered"), 1);
    // Waits until the message is pending on the socket without stepping the engine. It has then
    // arrived but has not been dispatched, which is why the handler must still be empty.
    ASSERT_TRUE(
        Platform::Testing::PumpFramesUntil([] {}, [&] { return Program.Sockets->Last->PendingEventCount() > 0; }));
    EXPECT_TRUE(Currency.Handled.empty());

    // One step is enough for both halves: the client takes the message in and the dispatch,
    // ticking after it, hands it on within the same frame.
    Program.Engine.Step();
    ASSERT_EQ(Currency.Handled.size(), 1u);
    // Delivery must happen on the thread that steps the engine, not on a network thread.
    EXPECT_EQ(Currency.HandledOn[0], std::this_thread::get_id());
    const LearningAppMessage& message = *Currency.Handled[0];
    EXPECT_EQ(message.Id, json::parse(pushed->body).at("message").at("id").get<std::string>());
    PlatformData::StudentCurrencyTransactionMessagePayload payload;
    ASSERT_TRUE(message.TryGetPayload(payload));
    EXPECT_EQ(payload.Balance, 12);
    EXPECT_EQ(payload.Amount, 5);
    EXPECT_EQ(payload.StudentCurrencyTransactionId, "t-1");
}

TEST_F(ServerSubscriptionMessageServiceTest, AnotherGameReadyForTheSameStudentKeepsOneSubscription) {
    Ready("student-ada");
    // The repeated announcement must not open a second subscription. Two would show as two start
    // entries in the journal and as a message handled twice.
    Ready("student-ada");
    ASSERT_TRUE(SettleMessages(2));
    PushAndDeliver("student-ada", 1);
    EXPECT_EQ(Program.Journal("start").size(), 1u);
    EXPECT_EQ(Currency.Handled.size(), 1u);
}

TEST_F(ServerSubscriptionMessageServiceTest, AStudentSwitchStopsTheOldSubscriptionBeforeTheNewOneStarts) {
    Ready("student-ada");
    ASSERT_TRUE(SettleMessages(2));
    // The token is exchanged before the announcement, because the announcement is what sets off
    // the new subscription.
    Program.Auth->Token = Program.TokenOf(Testing::Ben);
    Ready("student-ben");
    ASSERT_TRUE(SettleMessages(4));  // complete, start_ack

    std::vector<std::string> order;
    // An empty name returns the journal for all operations, which keeps their relative order;
    // entries other than start and stop are skipped here.
    for (const json& event : Program.Journal("")) {
        if (event["operation"] == "start") order.push_back("start " + event.value("studentId", ""));
        if (event["operation"] == "stop") order.push_back("stop " + event.value("id", ""));
    }
    // A stop entry is identified by its subscription id and not by a student, so Ada's id is taken
    // from the first start to build the expected order.
    const std::string adaSubscription = Program.Journal("start")[0]["id"];
    EXPECT_EQ(order, (std::vector<std::string>{"start student-ada", "stop " + adaSubscription, "start student-ben"}));
    // Nothing is subscribed for Ada any more, so this push reaches nobody and leaves the socket's
    // message count alone.
    EXPECT_EQ(PushCurrency("student-ada", 1), 0);
    PushAndDeliver("student-ben", 2);
    ASSERT_EQ(Currency.Handled.size(), 1u);
    EXPECT_EQ(BalanceOf(*Currency.Handled[0]), 2);
}

TEST_F(ServerSubscriptionMessageServiceTest, AThrowingHandlerLeavesTheOthersServedAndALaterFailureIsLogged) {
    RecordingHandler throwsFirst(RecordingHandler::Fault::ThrowsInShouldHandle);
    RecordingHandler throwsAtOnce(RecordingHandler::Fault::ThrowsInHandle);
    RecordingHandler failsLater(RecordingHandler::Fault::FailsLater);
    RecordingHandler last;
    // The well-behaved handler is registered last, so it gets its messages only if the failures
    // ahead of it do not end the round.
    const std::vector<RecordingHandler*> handlers{&throwsFirst, &throwsAtOnce, &failsLater, &last};
    Program.Push->UnregisterHandler(&Currency);
    for (RecordingHandler* handler : handlers) Program.Push->RegisterHandler(handler);

    Ready("student-ada");
    ASSERT_TRUE(SettleMessages(2));
    // Two messages between two frames: both in the next frame, in arrival order.
    ASSERT_EQ(PushCurrency("student-ada", 1), 1);
    ASSERT_EQ(PushCurrency("student-ada", 2), 1);
    // Both messages have to be pending before the single step. Otherwise the second could slip
    // into a later frame and the counts below would depend on timing.
    ASSERT_TRUE(
        Platform::Testing::PumpFramesUntil([] {}, [&] { return Program.Sockets->Last->PendingEventCount() >= 2; }));
    Program.Engine.Step();
    ASSERT_EQ(last.Handled.size(), 2u);
    EXPECT_EQ(BalanceOf(*last.Handled[0]), 1);
    EXPECT_EQ(BalanceOf(*last.Handled[1]), 2);
    EXPECT_EQ(failsLater.Handled.size(), 2u);
    // The two handlers that throw during the call give 2 x 2 = 4 errors. The delayed handler has
    // already recorded both messages, but its failures are not in the log yet.
    EXPECT_EQ(Program.Log.Count(LogType::Error), 4u);  // two handlers, two messages
    EXPECT_TRUE(Program.Log.Contains(LogType::Error, "should-handle broke"));
    EXPECT_TRUE(Program.Log.Contains(LogType::Error, "handle broke at once"));

    Program.Engine.Steps(2);
    // The two delayed failures, one for each message, bring the total from 4 to 6.
    EXPECT_EQ(Program.Log.Count(LogType::Error), 6u);
    EXPECT_TRUE(Program.Log.Contains(LogType::Error, "broke a frame later"));
    for (const auto& line : Program.Log.Lines(LogType::Error)) {
        EXPECT_NE(line.Message.find(HandlerFailure), std::string::npos) << line.Message;
    }
    // These handlers are locals that end with the test body, while the program belongs to the
    // fixture and outlives them. Without this the service would keep pointers to destroyed
    // objects.
    for (RecordingHandler* handler : handlers) Program.Push->UnregisterHandler(handler);
}

TEST_F(ServerSubscriptionMessageServiceTest, RegistersAHandlerOnceAndDropsWhatNoHandlerTakes) {
    // The fixture has already registered this handler. The single delivery after one push shows
    // that the second registration added nothing.
    Program.Push->RegisterHandler(&Currency);
    Ready("student-ada");
    ASSERT_TRUE(SettleMessages(2));
    PushAndDeliver("student-ada", 1);
    EXPECT_EQ(Currency.Handled.size(), 1u);

    // A record without a message, and a kind no handler takes.
    const std::size_t seen = Program.Sockets->Count("message");
    ASSERT_EQ(Program.Standin.Realtime().Push("student-ada", {{"onPostLearningAppMessage", nullptr}}), 1);
    ASSERT_EQ(Program.Standin.Realtime().Push("student-ada", Tools::Standin::RealtimeControl::LearningAppMessageData(
                                                                 "student_asset_transaction", json::object())),
              1);
    // Both records must have arrived before the frames run; otherwise the unchanged count would
    // prove only that nothing had come in yet.
    ASSERT_TRUE(SettleMessages(seen + 2));
    Program.Engine.Steps(2);
    EXPECT_EQ(Currency.Handled.size(), 1u);
    EXPECT_EQ(Program.Log.Count(LogType::Error), 0u);

    Program.Push->UnregisterHandler(&Currency);
    // The message still reaches the client, because removing a handler does not end the
    // subscription; it simply finds no taker.
    PushAndDeliver("student-ada", 2);
    EXPECT_EQ(Currency.Handled.size(), 1u);
}

// The platform adds kinds of message over time: one this game does not know is no
// error, the messages around it are handled, and each new kind is named once.
TEST_F(ServerSubscriptionMessageServiceTest, AMessageOfAnUnknownKindIsSkippedWithOneWarningPerKind) {
    RecordingHandler everything;
    // Accepting everything makes this handler a probe: if the service offered it an unknown kind,
    // that message would show up in Handled.
    everything.TakesEverything = true;
    Program.Push->RegisterHandler(&everything);
    Ready("student-ada");
    ASSERT_TRUE(SettleMessages(2));
    const auto pushKind = [&](const std::string& kind) {
        return Program.Standin.Realtime().Push(
            "student-ada", Tools::Standin::RealtimeControl::LearningAppMessageData(kind, json{{"text", "Well done"}}));
    };
    const std::size_t seen = Program.Sockets->Count("message");
    ASSERT_EQ(PushCurrency("student-ada", 1), 1);
    ASSERT_EQ(pushKind("teacher_note"), 1);
    ASSERT_EQ(pushKind("class_award"), 1);
    ASSERT_EQ(pushKind("teacher_note"), 1);
    // A known message follows the unknown ones, so its delivery shows that skipping them does not
    // stop the queue.
    ASSERT_EQ(PushCurrency("student-ada", 2), 1);
    ASSERT_TRUE(SettleMessages(seen + 5));
    Program.Engine.Steps(2);

    ASSERT_EQ(Currency.Handled.size(), 2u);
    EXPECT_EQ(BalanceOf(*Currency.Handled[0]), 1);
    EXPECT_EQ(BalanceOf(*Currency.Handled[1]), 2);
    ASSERT_EQ(everything.Handled.size(), 2u) << "no handler is offered a kind the game does not know";
    EXPECT_EQ(everything.Handled[0]->Type, LearningAppMessageType::StudentCurrencyTransaction);
    EXPECT_EQ(Program.Log.Count(LogType::Error), 0u);
    std::vector<std::string> warnings;
    for (const auto& line : Program.Log.Lines(LogType::Warning)) warnings.push_back(line.Message);
    // Three unknown messages give two warnings: teacher_note came twice but is named once, and
    // class_award is named once, in order of first arrival.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Skipping pushed platform message "), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(" of the kind \"teacher_note\", which this game does not know; later messages of "
                               "that kind are skipped without a warning"),
              std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[1].find(" of the kind \"class_award\""), std::string::npos) << warnings[1];
    Program.Push->UnregisterHandler(&everything);
}

// The dispatch ticks before the client here, so a message the client took in waits a
// frame in the dispatch queue: a sign-out in between must not hand it on.
class ServerSubscriptionSignOutTest : public ServerSubscriptionMessageServiceTest {
protected:
    ServerSubscriptionSignOutTest() : ServerSubscriptionMessageServiceTest(true) {}
};

TEST_F(ServerSubscriptionSignOutTest, ASignOutSendsStopAndDropsWhatIsQueued) {
    Ready("student-ada");
    ASSERT_TRUE(SettleMessages(2));
    PushAndDeliver("student-ada", 1);
    ASSERT_EQ(Currency.Handled.size(), 1u);  // delivered when nobody signs out

    // Taken again at this point because the earlier delivery has raised the count; the wait below
    // is for exactly one more message.
    const std::size_t seen = Program.Sockets->Count("message");
    ASSERT_EQ(PushCurrency("student-ada", 2), 1);
    ASSERT_TRUE(SettleMessages(seen + 1));  // queued for the next frame
    SignOut();
    // Three frames are more than a queued message needs to be handed on, so a handler count still
    // at 1 means it was dropped and not merely late.
    Program.Engine.Steps(3);
    EXPECT_EQ(Currency.Handled.size(), 1u);
    ASSERT_TRUE(Program.SettleJournal("stop", 1));
    // The stop must name the id under which the subscription was started, since that is how the
    // server finds it.
    EXPECT_EQ(Program.Journal("stop")[0]["id"], Program.Journal("start")[0]["id"]);
    // The server completes the stopped subscription and the client, left with none,
    // closes. Signing in before that close has landed would start the new subscription
    // on a closing connection, and it would only go out on the reconnect a second of
    // game time later: the close is waited for, so the next start is a fresh connect.
    ASSERT_TRUE(Program.Settle([&] { return Program.Sockets->Count("close") >= 1; }));

    // Signed in again: a fresh subscription.
    Ready("student-ada");
    // The journal keeps the first start, so the fresh subscription is the second entry.
    ASSERT_TRUE(Program.SettleJournal("start", 2));
}

TEST(LearningAppMessageTest, ReadsItsPayloadOrSaysItCannot) {
    // Each case pairs a payload text with whether it can be read: a good record, a wrong type,
    // text that is not JSON, and no payload at all.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {R"({"studentCurrencyTransactionId":"t","amount":-3,"currency":"points","balance":9})", true},
        {R"({"amount":"three"})", false},
        {"not json", false},
        {std::nullopt, false},
    };
    for (const auto& [text, readable] : cases) {
        LearningAppMessage message;
        message.Payload = text;
        PlatformData::StudentCurrencyTransactionMessagePayload payload;
        // 77 matches neither outcome: a successful read must replace it with 9 and a failed one
        // with 0, so a record left untouched is noticed in both cases.
        payload.Balance = 77;
        EXPECT_EQ(message.TryGetPayload(payload), readable) << text.value_or("(none)");
        EXPECT_EQ(payload.Balance, readable ? 9 : 0) << "the default when unreadable";
    }
}

}  // namespace
}  // namespace Game::PlatformData
