#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Bus/Interfaces.h"
#include "Platform/Engine/Application.h"
#include "game/platformdata/api/OnPostLearningAppMessage.h"
#include "game/platformdata/api/StudentIdQueryParameter.h"
#include "game/platformdata/tests/Realtime/RealtimeProgram.h"
#include "tools/standin/src/RealtimeControl.h"

namespace Game::PlatformData {
namespace {

using nlohmann::json;
using Platform::Log::LogType;
using PlatformData::OnPostLearningAppMessageSubscriptionData;
using Testing::Ada;
using Testing::RealtimeProgram;

// gtest builds a new fixture for each test, so the journal, the event counts and the back-off
// start from nothing. That is why tests can use fixed indexes such as connect 0 or start 1.
class GraphQlWebSocketClientTest : public testing::Test {
protected:
    // The default argument lets gtest build the fixture without arguments. A derived fixture has
    // to pass its options here, because Program is built before the derived constructor's body
    // runs.
    explicit GraphQlWebSocketClientTest(Testing::RealtimeProgramOptions options = {}) : Program(options) {}

    RealtimeProgram Program;
    // Filled in step with ReceivedOn by the callback in Subscribe: entry i of one belongs to entry
    // i of the other. Subscriptions made directly with a null callback leave nothing here.
    std::vector<std::shared_ptr<OnPostLearningAppMessageSubscriptionData>> Received;
    std::vector<std::thread::id> ReceivedOn;

    std::shared_ptr<SubscriptionDetails> Subscribe(const std::string& studentId = "student-ada",
                                                   GraphQlAuthType authType = GraphQlAuthType::AuthorizationBearer) {
        // A copy, so the auth type set below does not change the program's configuration for later
        // subscriptions.
        GraphQlRequestInfo subscription = Program.Config->Subscriptions->OnPostLearningAppMessage;
        subscription.AuthType = authType;
        auto subscribing = Program.Client->SubscribeAsync<OnPostLearningAppMessageSubscriptionData>(
            subscription, PlatformData::StudentIdQueryParameter(studentId),
            [this](std::shared_ptr<OnPostLearningAppMessageSubscriptionData> data) {
                Received.push_back(std::move(data));
                ReceivedOn.push_back(std::this_thread::get_id());
            });
        // The handle comes back before there is a connection, with Active still false; Active
        // turns true only when the server acknowledges the start. Tests that need a live
        // subscription use Subscribed instead.
        EXPECT_TRUE(subscribing.IsCompleted()) << "subscribing waits for nothing";
        return subscribing.GetResult();
    }
    // A subscription the server has acknowledged.
    std::shared_ptr<SubscriptionDetails> Subscribed(const std::string& studentId = "student-ada") {
        auto subscription = Subscribe(studentId);
        // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, so they do not
        // compile in a function that returns one.
        EXPECT_TRUE(Program.Settle([&] { return subscription->Active; }));
        return subscription;
    }
    int PushCurrency(const std::string& studentId, int balance) {
        return Program.Standin.Realtime().Push(
            studentId, Tools::Standin::RealtimeControl::LearningAppMessageData(
                           "student_currency_transaction", json{{"studentCurrencyTransactionId", "t"},
                                                                {"amount", 1},
                                                                {"currency", "points"},
                                                                {"balance", balance}}));
    }
    // The game time from the n-th close the client saw to the connect that followed it.
    double ReconnectDelayAfterClose(std::size_t n) {
        // Both counts start at 0 and connect 0 is the first connection, so close n is followed by
        // connect n + 1. With n = 0, a close at 3.0 s and the next connect at 4.0 s give 1.0. This
        // pairing needs every earlier connect to have ended in exactly one close, and calls should
        // go up in n, since each one lets game time run until its connect has happened.
        EXPECT_TRUE(Program.Settle([&] { return Program.Sockets->Count("close") > n; }));
        EXPECT_TRUE(Program.AdvanceUntil([&] { return Program.Sockets->Count("connect") > n + 1; }));
        return Program.Sockets->TimeOf("connect", n + 1) - Program.Sockets->TimeOf("close", n);
    }
};

TEST_F(GraphQlWebSocketClientTest, StartsOnlyAfterTheAcknowledgementOnOneConnection) {
    // Holding back the acknowledgement keeps the client between connection_init and start, the
    // state in which it must queue subscriptions and send nothing.
    ASSERT_TRUE(Program.Standin.Realtime().ApplySettings({{"acknowledgeConnections", false}}));
    auto first = Subscribe();
    auto second = Subscribe();  // while the first connect is under way: no second connection
    ASSERT_TRUE(Program.SettleJournal("connection_init", 1));
    Program.Advance(1);
    EXPECT_TRUE(Program.Journal("start").empty());
    // A third subscription, made while the socket is open but unacknowledged. Its handle is
    // dropped at once, yet three starts are expected below: the registration lives in the client,
    // not in the caller's handle.
    EXPECT_FALSE(Program.Client
                     ->SubscribeAsync<OnPostLearningAppMessageSubscriptionData>(
                         Program.Config->Subscriptions->OnPostLearningAppMessage,
                         PlatformData::StudentIdQueryParameter("student-ada"), nullptr)
                     .GetResult()
                     ->Active);

    // Turning the setting on also answers the connection_init that is already waiting, so no
    // reconnect is needed to go on.
    ASSERT_TRUE(Program.Standin.Realtime().ApplySettings({{"acknowledgeConnections", true}}));
    ASSERT_TRUE(Program.SettleJournal("start", 3));
    // The empty name selects the whole journal. Its order is the point here: connect,
    // connection_init, then the starts in the order of subscribing.
    const json events = Program.Journal("");
    ASSERT_GE(events.size(), 5u);
    EXPECT_EQ(events[0]["operation"], "connect");
    EXPECT_EQ(events[1]["operation"], "connection_init");
    EXPECT_EQ(events[2]["operation"], "start");
    EXPECT_EQ(events[2]["id"], first->Id);
    EXPECT_EQ(events[3]["id"], second->Id);
    EXPECT_EQ(Program.Journal("connect").size(), 1u);
    EXPECT_TRUE(Program.Settle([&] { return first->Active && second->Active; }));
}

TEST_F(GraphQlWebSocketClientTest, TheStandinFindsTheHostAndTokenAndAReconnectCarriesTheNewToken) {
    const std::string first = *Program.Auth->Token;
    auto subscription = Subscribed();
    const json connect = Program.Journal("connect").at(0);
    EXPECT_EQ(connect["host"], Program.ApiHost());
    EXPECT_EQ(connect["authorized"], true);
    EXPECT_EQ(connect["tokenId"], Program.TokenIdOf(first));
    EXPECT_EQ(Program.Log.Count(LogType::Error), 0u);

    // The sign-in refreshed its token; then the server drops the connection.
    const std::string refreshed = Program.TokenOf(Ada);
    // Changing the token does nothing to the open connection; it is read again when the client
    // reconnects.
    Program.Auth->Token = refreshed;
    ASSERT_EQ(Program.Standin.Realtime().CloseAll(), 1);
    // Back-off is checked with a tolerance of 0.1 s, narrow enough to tell the steps of 1, 2, 4
    // and 30 s apart.
    EXPECT_NEAR(ReconnectDelayAfterClose(0), 1.0, 0.1 + 1e-6);
    ASSERT_TRUE(Program.Settle([&] { return subscription->Active; }));
    // Entry 1 is the reconnect, entry 0 the first connect. Both the connect and the start after it
    // must carry the refreshed token, as each is authorized on its own; `at` throws if the entry
    // is absent.
    const json reconnect = Program.Journal("connect").at(1);
    EXPECT_EQ(reconnect["tokenId"], Program.TokenIdOf(refreshed));
    EXPECT_EQ(Program.Journal("start").at(1)["authorization"]["tokenId"], Program.TokenIdOf(refreshed));
}

TEST_F(GraphQlWebSocketClientTest, HandsPushedDataToTheCallbackOnTheNextFrame) {
    auto subscription = Subscribed();
    ASSERT_EQ(PushCurrency("student-ada", 12), 1);
    // The message is on its way or waiting in the socket's queue, not yet handed on.
    ASSERT_TRUE(
        Platform::Testing::PumpFramesUntil([] {}, [&] { return Program.Sockets->Last->PendingEventCount() > 0; }));
    EXPECT_TRUE(Received.empty());
    // The wait above ran with an empty step, so the engine has not moved and the message is still
    // queued. Exactly one frame must deliver it, and on the test's own thread, not the socket's.
    Program.Engine.Step();
    ASSERT_EQ(Received.size(), 1u);
    ASSERT_TRUE(Received[0] && Received[0]->LearningAppMessage);
    EXPECT_EQ(Received[0]->LearningAppMessage->Type, PlatformData::LearningAppMessageType::StudentCurrencyTransaction);
    EXPECT_EQ(ReceivedOn[0], std::this_thread::get_id());
}

// Written out again (its payload is kept as text) a message recurses once per level of
// nesting, on the main thread's stack: one nested some hundred thousand levels is refused
// unread, and the subscription goes on.
TEST_F(GraphQlWebSocketClientTest, RefusesADeeplyNestedMessageUnreadAndGoesOn) {
    auto subscription = Subscribed();
    const std::size_t levels = 400000;
    // The message names a live subscription and its brackets balance: the closing braces end the
    // payload and the message. Depth is thus the only reason to refuse it, at 400000 levels
    // against a limit of 64.
    const std::string nested = R"({"type":"data","id":")" + subscription->Id + R"(","payload":{"data":)" +
                               std::string(levels, '[') + std::string(levels, ']') + "}}";
    ASSERT_EQ(Program.Standin.Realtime().SendRaw(nested), 1);
    ASSERT_TRUE(Program.Settle([&] { return !Program.Log.ExceptionMessages().empty(); }));
    EXPECT_NE(Program.Log.ExceptionMessages()[0].find("The JSON text nests deeper than 64 levels"), std::string::npos)
        << Program.Log.ExceptionMessages()[0];
    EXPECT_TRUE(Received.empty());

    // The refusal must cost only that one message: the next push arrives over the same connection,
    // with no close in between.
    ASSERT_EQ(PushCurrency("student-ada", 3), 1);
    ASSERT_TRUE(Program.Settle([&] { return !Received.empty(); }));
    EXPECT_TRUE(subscription->Active);
    EXPECT_EQ(Program.Sockets->Count("close"), 0u);
}

TEST_F(GraphQlWebSocketClientTest, DropsDataThatComesBeforeTheStartIsAcknowledged) {
    ASSERT_TRUE(Program.Standin.Realtime().ApplySettings({{"acknowledgeStarts", false}}));
    auto subscription = Subscribe();
    ASSERT_TRUE(Program.SettleJournal("start", 1));
    ASSERT_EQ(PushCurrency("student-ada", 1), 1);
    ASSERT_TRUE(Program.Settle([&] { return Program.Sockets->Count("message") >= 2; }));  // ack, then the data
    EXPECT_TRUE(Received.empty());
    EXPECT_FALSE(subscription->Active);

    // The start held back so far is now acknowledged, without a second subscribe.
    ASSERT_TRUE(Program.Standin.Realtime().ApplySettings({{"acknowledgeStarts", true}}));
    ASSERT_TRUE(Program.Settle([&] { return subscription->Active; }));
    ASSERT_EQ(PushCurrency("student-ada", 2), 1);
    ASSERT_TRUE(Program.Settle([&] { return !Received.empty(); }));
    // One entry, not two: the data pushed before the acknowledgement was dropped and not kept for
    // later delivery.
    EXPECT_EQ(Received.size(), 1u);
}

TEST_F(GraphQlWebSocketClientTest, BacksOffOneTwoAndFourSecondsThenGivesUpOnceAndKeepsTrying) {
    auto subscription = Subscribed();
    // Read before the stop, so that the server can come back on the port the client keeps trying.
    const int port = Program.Standin.Realtime().Port();
    Program.Standin.Stop();  // the whole stand-in goes away

    // Close 0 is the lost connection, closes 1 to 3 are failed attempts. The delays run 1, 2 and 4
    // s, and the give-up must not be logged while the third retry is still to fail.
    EXPECT_NEAR(ReconnectDelayAfterClose(0), 1.0, 0.1 + 1e-6);
    EXPECT_NEAR(ReconnectDelayAfterClose(1), 2.0, 0.1 + 1e-6);
    EXPECT_NEAR(ReconnectDelayAfterClose(2), 4.0, 0.1 + 1e-6);
    EXPECT_EQ(Program.Log.Count(LogType::Error, GraphQlWebSocketClient::MaxRetriesReached), 0u);
    // The third attempt fails as well: the give-up, and the client goes on at the longest delay.
    EXPECT_NEAR(ReconnectDelayAfterClose(3), 30.0, 0.1 + 1e-6);
    EXPECT_EQ(Program.Log.Count(LogType::Error, GraphQlWebSocketClient::MaxRetriesReached), 1u);
    EXPECT_NEAR(ReconnectDelayAfterClose(4), 30.0, 0.1 + 1e-6);
    EXPECT_EQ(Program.Log.Count(LogType::Error, GraphQlWebSocketClient::MaxRetriesReached), 1u) << "once per outage";

    // The server comes back: the next attempt is acknowledged and the subscription restarted.
    ASSERT_TRUE(Program.Settle([&] { return Program.Sockets->Count("close") >= 6; }));
    Program.Standin.Realtime().Start(port, Program.ApiHost());
    // The limit of 31 s has to exceed the 30 s delay the client is in by now.
    ASSERT_TRUE(Program.AdvanceUntil([&] { return Program.Sockets->Count("connect") >= 7; }, 31));
    ASSERT_TRUE(Program.Settle([&] { return subscription->Active; }));
    // A new outage counts from 1 s again and logs its own give-up.
    Program.Standin.Realtime().Stop();
    // The closes so far give the index of the next one: after six, numbered 0 to 5, the new outage
    // is close 6 and its retry is connect 7. The delay falls from 30 s to 1 s because the
    // connection in between was acknowledged.
    const std::size_t closes = Program.Sockets->Count("close");
    EXPECT_NEAR(ReconnectDelayAfterClose(closes), 1.0, 0.1 + 1e-6);
}

TEST_F(GraphQlWebSocketClientTest, LogsARefusedTokenAndBacksOffWithoutResettingOnOpen) {
    // The server lets the socket open and refuses the token only afterwards, so this differs from
    // an outage, where no connection comes about.
    Program.Auth->Token = "forged";
    auto subscription = Subscribe();
    ASSERT_TRUE(Program.Settle([&] { return Program.Sockets->Count("close") >= 1; }));
    EXPECT_TRUE(Program.Log.Contains(LogType::Error, "GraphQl WebSocket connection error:"));
    EXPECT_TRUE(Program.Log.Contains(LogType::Error, "UnauthorizedException"));
    EXPECT_NEAR(ReconnectDelayAfterClose(0), 1.0, 0.1 + 1e-6);
    // It opened and was refused again: the next delay grows, it does not start over at 1 s.
    EXPECT_NEAR(ReconnectDelayAfterClose(1), 2.0, 0.1 + 1e-6);
    EXPECT_FALSE(subscription->Active);
    // A refusal by the server is an expected event: it is logged as an error, not thrown and
    // logged as an exception.
    EXPECT_EQ(Program.Log.ExceptionMessages().size(), 0u);
}

TEST_F(GraphQlWebSocketClientTest, ReconnectsWhenTheKeepAliveWindowPassesInSilence) {
    // The window travels in the connection acknowledgement, so it has to be set before
    // subscribing. Without keep-alives nothing renews it.
    ASSERT_TRUE(Program.Standin.Realtime().ApplySettings({{"sendKeepAlive", false}, {"connectionTimeoutMs", 5000}}));
    auto subscription = Subscribed();
    // The two steps bracket the window of 5 s: still open after 4.8 s of silence, closing within
    // one second more.
    Program.Advance(4.8);
    EXPECT_FALSE(Program.IsClosingOrClosed());
    ASSERT_TRUE(Program.AdvanceUntil([&] { return Program.IsClosingOrClosed(); }, 1));
    ASSERT_TRUE(Program.Settle([&] { return Program.Sockets->Count("close") == 1; }));
    EXPECT_TRUE(Program.Log.Contains(LogType::Warning, "keep-alive window of 5000 ms"));
    EXPECT_NEAR(ReconnectDelayAfterClose(0), 1.0, 0.1 + 1e-6);
    EXPECT_TRUE(Program.Settle([&] { return subscription->Active; }));
}

TEST(GraphQlWebSocketClientAcknowledgementTest, StartsWithTheDefaultWindowWhenTheAcknowledgementGivesNone) {
    // Two ways to give no usable window: an acknowledgement without a payload, and one whose
    // timeout is 0. Taken literally, 0 would close the connection at once.
    const json cases[] = {{{"omitAckPayload", true}}, {{"omitAckPayload", false}, {"connectionTimeoutMs", 0}}};
    for (const json& settings : cases) {
        SCOPED_TRACE(settings.dump());
        // Each case gets its own program, since the log and the connection of one would spoil the
        // checks of the next.
        RealtimeProgram program;
        ASSERT_TRUE(program.Standin.Realtime().ApplySettings(settings));
        ASSERT_TRUE(program.Standin.Realtime().ApplySettings({{"sendKeepAlive", false}}));
        GraphQlRequestInfo subscription = program.Config->Subscriptions->OnPostLearningAppMessage;
        auto handle = program.Client
                          ->SubscribeAsync<OnPostLearningAppMessageSubscriptionData>(
                              subscription, PlatformData::StudentIdQueryParameter("student-ada"), nullptr)
                          .GetResult();
        ASSERT_TRUE(program.Settle([&] { return handle->Active; })) << "the starts went out";
        EXPECT_TRUE(program.Log.Contains(LogType::Warning, "using 300000 ms"));
        program.Advance(60, 0.25);  // far past an immediate close, well inside five minutes
        EXPECT_FALSE(program.IsClosingOrClosed());
        // 60 + 241 = 301 s of silence, just past the default window of 300 s, so the connection
        // must be closing now.
        program.Advance(241, 0.25);
        EXPECT_TRUE(program.IsClosingOrClosed());
    }
}

TEST_F(GraphQlWebSocketClientTest, ClosesAndRetriesAConnectionThatIsNeverAcknowledged) {
    ASSERT_TRUE(Program.Standin.Realtime().ApplySettings({{"acknowledgeConnections", false}}));
    auto subscription = Subscribe();
    ASSERT_TRUE(Program.Settle([&] { return Program.Sockets->Count("open") == 1; }));
    // The wait for the acknowledgement is measured from the open, not from the connect or the
    // subscribe.
    const double opened = Program.Sockets->TimeOf("open", 0);
    ASSERT_TRUE(Program.AdvanceUntil([&] { return Program.IsClosingOrClosed(); }, 20));
    ASSERT_TRUE(Program.Settle([&] { return Program.Sockets->Count("close") == 1; }));
    EXPECT_NEAR(Program.Sockets->TimeOf("close", 0) - opened, Program.Settings->ConnectionAckTimeoutSeconds,
                0.1 + 1e-6);
    EXPECT_TRUE(Program.Log.Contains(LogType::Warning, "was not acknowledged"));
    EXPECT_NEAR(ReconnectDelayAfterClose(0), 1.0, 0.1 + 1e-6);
    // The retry goes through the whole handshake again: a new connection sends its own
    // connection_init, although the server still does not answer.
    EXPECT_TRUE(Program.SettleJournal("connection_init", 2));
}

TEST_F(GraphQlWebSocketClientTest, RetriesARefusedStartWithAFreshToken) {
    auto first = Subscribed();
    // The token runs out before the next subscription starts: the server refuses that start.
    Program.Auth->Token = "expired";
    auto second = Subscribe("student-ada");
    ASSERT_TRUE(Program.Settle([&] { return Program.Log.Contains(LogType::Error, "UnauthorizedException"); }));
    EXPECT_FALSE(second->Active);
    EXPECT_TRUE(Program.Log.Contains(LogType::Warning, "was refused; starting it again in 1000 ms"));

    const std::string fresh = Program.TokenOf(Ada);
    Program.Auth->Token = fresh;
    // Just past the 1000 ms announced in the warning, so the repeated start reads the fresh token
    // set above.
    Program.Advance(1.1);
    ASSERT_TRUE(Program.Settle([&] { return second->Active; }));
    const json starts = Program.Journal("start");
    // Start 0 belongs to the first subscription, start 1 is the refused one and start 2 its repeat
    // under the same id. The first is not started again, because refusing one start leaves the
    // connection alone.
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[2]["id"], second->Id);
    EXPECT_EQ(starts[2]["authorization"]["tokenId"], Program.TokenIdOf(fresh));
    EXPECT_TRUE(first->Active);
}

TEST_F(GraphQlWebSocketClientTest, StopsOnUnsubscribeAndClosesWhenTheLastIsComplete) {
    auto subscription = Subscribed();
    auto unknown = std::make_shared<SubscriptionDetails>();
    unknown->Id = "not-registered";
    // Unsubscribing something the client never registered completes quietly. It comes first, so a
    // stop sent for it would show up in the journal as entry 0, ahead of the real one.
    EXPECT_TRUE(Program.Client->UnsubscribeAsync(unknown, {}).IsCompleted());
    EXPECT_TRUE(Program.Client->UnsubscribeAsync(subscription, {}).IsCompleted());
    ASSERT_TRUE(Program.SettleJournal("stop", 1));
    EXPECT_EQ(Program.Journal("stop").size(), 1u);
    EXPECT_EQ(Program.Journal("stop")[0]["id"], subscription->Id);
    // The server's "complete" empties the map: the client closes and does not come back.
    ASSERT_TRUE(Program.Settle([&] { return Program.Sockets->Count("close") == 1; }));
    // Five seconds is well past the first back-off of 1 s: a client that took this close for an
    // outage would have connected again by now.
    Program.Advance(5);
    EXPECT_EQ(Program.Sockets->Count("connect"), 1u);
}

// The server's side of the end: every subscription stopped, then a close frame with the
// normal code, not a connection that just went away (1006).
TEST_F(GraphQlWebSocketClientTest, AQuitStopsEverySubscriptionAndClosesTheConnectionNormally) {
    auto first = Subscribed();
    auto second = Subscribed();
    Platform::Engine::Application::Quit();
    ASSERT_TRUE(Program.Settle([&] { return Program.Engine.Get().HasQuit(); }));
    // The program ends: its services go with the root scope, the sockets' thread too.
    Program.Client.reset();
    Program.Container.reset();
    Program.Sockets.reset();
    ASSERT_TRUE(Program.SettleJournal("close", 1));
    EXPECT_EQ(Program.Journal("close")[0]["code"], 1000);
    const json stops = Program.Journal("stop");
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0]["id"], first->Id);
    EXPECT_EQ(stops[1]["id"], second->Id);
    EXPECT_FALSE(first->Active);
}

// A server that never answers the close holds the quit for the grace time, no longer.
TEST_F(GraphQlWebSocketClientTest, AQuitWaitsForTheServersCloseOnlyForTheGraceTime) {
    auto subscription = Subscribed();
    // The frozen server leaves the client's close unanswered, so only the grace time can end the
    // wait.
    Program.Standin.Realtime().Freeze();
    Platform::Engine::Application::Quit();
    // With a grace of 2 s this stops at 1.8 s, where the quit must still be held; the next step
    // allows it until 2.3 s.
    Program.Advance(Program.Settings->CloseGraceSeconds - 0.2);
    EXPECT_FALSE(Program.Engine.Get().HasQuit());
    ASSERT_TRUE(Program.AdvanceUntil([&] { return Program.Engine.Get().HasQuit(); }, 0.5));
    EXPECT_TRUE(Program.Log.Contains(LogType::Warning, "was not closed by the server within 2.000000 s"));
    // The server runs again before the fixture takes it down.
    Program.Standin.Realtime().Thaw();
}

// Differs from its base only in the options handed to the program, which have to be known when the
// base is built.
class GraphQlWebSocketClientSignOutTest : public GraphQlWebSocketClientTest {
protected:
    GraphQlWebSocketClientSignOutTest() : GraphQlWebSocketClientTest(Testing::RealtimeProgramOptions{true}) {}
};

TEST_F(GraphQlWebSocketClientSignOutTest, ASignOutStopsEverySubscriptionAndClosesTheConnectionNormally) {
    auto first = Subscribed();
    auto second = Subscribed();
    Program.Container->Resolve<Platform::Bus::IPublisher<Auth::GameAuthStateChangeEventArgs>>()->Publish(
        Auth::GameAuthStateChangeEventArgs{Auth::GameAuthState::SignedOut});
    // Signed in again before the close has landed: the new subscription is not lost, and
    // it connects as soon as the old connection is closed, with no back-off.
    auto next = Subscribe();
    ASSERT_TRUE(Program.SettleJournal("close", 1));
    EXPECT_EQ(Program.Journal("close")[0]["code"], 1000);
    const json stops = Program.Journal("stop");
    // Two stops, not three: the sign-out ends the subscriptions that existed when it was
    // published, and the one made after it gets a connection of its own.
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0]["id"], first->Id);
    EXPECT_EQ(stops[1]["id"], second->Id);
    ASSERT_TRUE(Program.Settle([&] { return next->Active; }));
    EXPECT_EQ(Program.Journal("connect").size(), 2u);
    EXPECT_FALSE(first->Active);
}

TEST_F(GraphQlWebSocketClientTest, RefusesACancelledSubscribeAndAnUnknownAuthTypeBeforeRegistering) {
    Platform::Async::CancellationTokenSource cancelled;
    cancelled.Cancel();
    auto subscribing = Program.Client->SubscribeAsync<OnPostLearningAppMessageSubscriptionData>(
        Program.Config->Subscriptions->OnPostLearningAppMessage, PlatformData::StudentIdQueryParameter("student-ada"),
        nullptr, cancelled.Token());
    // The cancellation is reported through the finished task and appears when its result is read;
    // the call itself does not throw. The same holds for the unknown auth type below.
    ASSERT_TRUE(subscribing.IsCompleted());
    EXPECT_THROW(subscribing.GetResult(), Platform::Async::OperationCanceledException);
    GraphQlRequestInfo badAuth = Program.Config->Subscriptions->OnPostLearningAppMessage;
    // A value outside the enum, which the cast lets through, so the client has to check it at run
    // time.
    badAuth.AuthType = static_cast<GraphQlAuthType>(7);
    auto refused = Program.Client->SubscribeAsync<OnPostLearningAppMessageSubscriptionData>(
        badAuth, PlatformData::StudentIdQueryParameter("student-ada"), nullptr);
    EXPECT_THROW(refused.GetResult(), std::out_of_range);
    // Gives the client frames in which a wrongly registered subscription would connect; without
    // them the count of 0 would prove nothing.
    Program.Advance(1);
    EXPECT_EQ(Program.Sockets->Count("connect"), 0u) << "nothing was registered, so nothing connects";
}

}  // namespace
}  // namespace Game::PlatformData
