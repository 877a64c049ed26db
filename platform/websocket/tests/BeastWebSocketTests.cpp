/*
 * Drives a client connection against a real server on the loopback interface and compares the
 * exact list of events its handlers recorded. Handlers run only while a test pumps or dispatches
 * the socket, so a test decides when queued events arrive. Events are kept as strings such as
 * "open:graphql-ws", "error" and "close:1006:", where the close entry holds code and reason. The
 * lists grow across connections within a test, which is why several tests clear them between
 * steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackWebSocketServer.h"
#include "WebSocketTestSupport.h"

namespace Platform::WebSocket {
namespace {

using Testing::LoopbackWebSocketServer;
using Testing::RecordingClient;
using Events = std::vector<std::string>;

// A port that was free a moment ago: nothing listens there now.
int ClosedPort() {
    LoopbackWebSocketServer server;
    const int port = server.Port();
    server.Stop();
    return port;
}

// Waits, without dispatching, until the socket thread has queued something.
bool WaitForPending(IWebSocket& socket) {
    return Platform::Testing::PumpFramesUntil([] {}, [&socket] { return socket.PendingEventCount() > 0; });
}

class BeastWebSocketTest : public testing::Test {
protected:
    LoopbackWebSocketServer Server;
    RecordingClient Client;

    // Returns a socket with its open event already recorded; a failure here is only an EXPECT,
    // since ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<IWebSocket> Connected(WebSocketOptions options = RecordingClient::GraphQlOptions()) {
        auto socket = Client.Make(std::move(options));
        EXPECT_TRUE(socket->Connect(Server.Url("/graphql?header=e30%3d")));
        EXPECT_TRUE(Client.PumpUntilEvent(*socket, "open:"));
        return socket;
    }
};

TEST_F(BeastWebSocketTest, OffersTheSubProtocolAndExchangesTextOnTheCallersThreadOnly) {
    auto socket = Client.Make();
    ASSERT_TRUE(socket->Connect(Server.Url("/graphql?header=e30%3d&payload=e30%3d")));
    EXPECT_EQ(socket->State(), WebSocketState::Connecting);
    ASSERT_TRUE(Client.PumpUntilEvent(*socket, "open:"));
    EXPECT_EQ(socket->State(), WebSocketState::Open);
    EXPECT_EQ(socket->SubProtocol(), "graphql-ws");
    const Testing::ServedConnection served = Server.Connection(0);
    // The query reaches the server byte for byte: %3d is not decoded on the way.
    EXPECT_EQ(served.Target, "/graphql?header=e30%3d&payload=e30%3d");
    EXPECT_EQ(served.OfferedProtocols, "graphql-ws");
    EXPECT_EQ(served.UserAgent, "korvo-websocket");

    ASSERT_TRUE(socket->Send(R"({"type":"connection_init"})"));
    // The echo waits in the queue until the caller dispatches: no handler runs meanwhile.
    ASSERT_TRUE(WaitForPending(*socket));
    EXPECT_EQ(Client.Events, (Events{"open:graphql-ws"}));
    socket->DispatchEvents();
    EXPECT_EQ(Client.Events, (Events{"open:graphql-ws", R"(message:{"type":"connection_init"})"}));
    for (const std::thread::id thread : Client.HandlerThreads) EXPECT_EQ(thread, std::this_thread::get_id());
}

// Walks one object through its four states and tries the calls that do not fit each one; a refused
// call returns false and starts no connection, which the server's count confirms.
TEST_F(BeastWebSocketTest, ConnectsOnlyFromClosedAndSendsOnlyWhenOpen) {
    auto socket = Client.Make();
    EXPECT_FALSE(socket->Send("early"));
    ASSERT_TRUE(socket->Connect(Server.Url()));
    EXPECT_FALSE(socket->Connect(Server.Url()));  // still connecting
    EXPECT_FALSE(socket->Send("early"));
    ASSERT_TRUE(Client.PumpUntilEvent(*socket, "open:"));
    EXPECT_FALSE(socket->Connect(Server.Url()));  // open
    EXPECT_EQ(Server.ConnectionCount(), 1u);

    socket->Close();
    EXPECT_EQ(socket->State(), WebSocketState::Closing);
    EXPECT_FALSE(socket->Connect(Server.Url()));  // its close has not been delivered yet
    EXPECT_FALSE(socket->Send("late"));
    ASSERT_TRUE(Client.PumpUntilEvent(*socket, "close:"));
    EXPECT_EQ(socket->State(), WebSocketState::Closed);

    // The same object connects again.
    ASSERT_TRUE(socket->Connect(Server.Url()));
    // The record still holds the first connection's open, so the state is what tells the second
    // one apart.
    ASSERT_TRUE(RecordingClient::Pump(*socket, [&] { return socket->State() == WebSocketState::Open; }));
    EXPECT_EQ(Server.ConnectionCount(), 2u);
}

// The three blocks share one server, so their connections have the indexes 0, 1 and 2 in the order
// they were opened.
TEST_F(BeastWebSocketTest, EndsEveryAttemptWithOneCloseCarryingItsCodeAndReason) {
    {
        SCOPED_TRACE("closed by the client: the code and reason reach the server");
        auto socket = Connected();
        socket->Send("last words");
        socket->Close(1000, "bye");
        ASSERT_TRUE(Client.PumpUntilEvent(*socket, "close:"));
        ASSERT_TRUE(RecordingClient::Pump(*socket, [&] { return Server.Connection(0).Closed; }));
        EXPECT_EQ(Server.Connection(0).Received, (Events{"last words"}));  // sent before the close frame
        EXPECT_EQ(Server.Connection(0).CloseCode, 1000);
        EXPECT_EQ(Server.Connection(0).CloseReason, "bye");
        // The status is the peer's answering frame, as a browser reports it.
        EXPECT_EQ(Client.Events.back(), "close:1000:");
        EXPECT_TRUE(Client.Errors.empty());
    }
    Client.Events.clear();
    {
        SCOPED_TRACE("closed by the server");
        auto socket = Connected();
        Server.Close(1, 4001, "kicked");
        ASSERT_TRUE(Client.PumpUntilEvent(*socket, "close:"));
        EXPECT_EQ(Client.Events, (Events{"open:graphql-ws", "close:4001:kicked"}));
    }
    Client.Events.clear();
    {
        SCOPED_TRACE("cut by the server without a close frame");
        auto socket = Connected();
        Server.Drop(2);
        ASSERT_TRUE(Client.PumpUntilEvent(*socket, "close:"));
        // 1006 is the code for a connection that ended without a close frame; here an error comes
        // before it, unlike after an orderly close.
        EXPECT_EQ(Client.Events, (Events{"open:graphql-ws", "error", "close:1006:"}));
    }
}

// Even an address that cannot be used is accepted by Connect, which returns true; the failure
// comes later as events, so a caller has one path for all of them.
TEST_F(BeastWebSocketTest, ReportsAFailedOrRefusedConnectAsAnErrorAndAClose) {
    const std::string cases[] = {
        "ws://127.0.0.1:" + std::to_string(ClosedPort()) + "/",  // nothing listens
        "ws://example.org/graphql",                              // plain text off the loopback host
        "http://127.0.0.1/",                                     // no WebSocket address
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        Client.Events.clear();
        Client.Errors.clear();
        auto socket = Client.Make();
        ASSERT_TRUE(socket->Connect(url));
        ASSERT_TRUE(Client.PumpUntilEvent(*socket, "close:"));
        EXPECT_EQ(Client.Events, (Events{"error", "close:1006:"}));
        EXPECT_EQ(socket->State(), WebSocketState::Closed);
    }
    // The last case is the http address, whose message names the schemes that are allowed.
    EXPECT_NE(Client.Errors.back().find("ws://"), std::string::npos) << Client.Errors.back();
}

TEST_F(BeastWebSocketTest, FailsWhenTheServerChoosesNoOfferedSubProtocol) {
    // No accepted protocol, echo on, no certificate: the server still completes the upgrade but
    // names no sub-protocol, and the client must treat that as a failure.
    LoopbackWebSocketServer noProtocol(LoopbackWebSocketServer::Options{{}, true, std::nullopt});
    auto socket = Client.Make();
    ASSERT_TRUE(socket->Connect(noProtocol.Url()));
    ASSERT_TRUE(Client.PumpUntilEvent(*socket, "close:"));
    EXPECT_EQ(Client.Events, (Events{"error", "close:1006:"}));
    EXPECT_NE(Client.Errors[0].find("graphql-ws"), std::string::npos) << Client.Errors[0];
}

// Nothing is dispatched between Connect and Close, so the caller's state is still Connecting when
// Close is called, however far the socket thread has got.
TEST_F(BeastWebSocketTest, AbandonsAConnectionClosedWhileItConnects) {
    auto socket = Client.Make();
    ASSERT_TRUE(socket->Connect(Server.Url()));
    socket->Close();
    ASSERT_TRUE(Client.PumpUntilEvent(*socket, "close:"));
    EXPECT_EQ(Client.Events, (Events{"close:1006:"}));  // neither an open nor an error
}

TEST_F(BeastWebSocketTest, ReportsAThrowingHandlerAndKeepsTheConnection) {
    auto socket = Connected();
    // The message is recorded before this handler throws, so "message:bad" stands ahead of the
    // error it causes.
    Client.OnMessage = [](const std::string& text) {
        if (text == "bad") throw std::runtime_error("boom");
    };
    socket->Send("bad");
    socket->Send("good");
    ASSERT_TRUE(Client.PumpUntilEvent(*socket, "message:good"));
    EXPECT_EQ(Client.Events, (Events{"open:graphql-ws", "message:bad", "error", "message:good"}));
    EXPECT_EQ(Client.Errors, (Events{"A WebSocket handler failed: boom"}));
    EXPECT_EQ(socket->State(), WebSocketState::Open);
}

TEST_F(BeastWebSocketTest, DropsBinaryMessagesAndFailsOnOversizedOnes) {
    WebSocketOptions options = RecordingClient::GraphQlOptions();
    // The limit is 64 bytes, so the 65 characters sent below are the smallest message that breaks
    // it.
    options.MaxMessageBytes = 64;
    auto socket = Connected(options);
    Server.SendBinary(0, "\x01\x02");
    Server.SendText(0, "fits");
    ASSERT_TRUE(Client.PumpUntilEvent(*socket, "message:fits"));
    // The binary message costs one error and is not delivered, yet the connection stays open for
    // the text after it.
    EXPECT_EQ(Client.Events, (Events{"open:graphql-ws", "error", "message:fits"}));
    Server.SendText(0, std::string(65, 'x'));
    ASSERT_TRUE(Client.PumpUntilEvent(*socket, "close:"));
    EXPECT_EQ(Client.Events.back(), "close:1006:");
}

TEST_F(BeastWebSocketTest, AnswersPingsAndSendsItsOwn) {
    WebSocketOptions options = RecordingClient::GraphQlOptions();
    options.PingIntervalSeconds = 0.05;
    auto socket = Connected(options);
    Server.Ping(0);
    ASSERT_TRUE(RecordingClient::Pump(*socket, [&] { return Server.Connection(0).PongsReceived > 0; }));
    ASSERT_TRUE(RecordingClient::Pump(*socket, [&] { return Server.Connection(0).PingsReceived > 0; }));
    // A server that stops answering is noticed: the silent connection fails.
    Server.Freeze();
    ASSERT_TRUE(Client.PumpUntilEvent(*socket, "close:"));
    EXPECT_EQ(Client.Events, (Events{"open:graphql-ws", "error", "close:1006:"}));
}

TEST_F(BeastWebSocketTest, ToleratesBeingDroppedWithEventsPendingOrFromItsOwnHandler) {
    {
        auto socket = Connected();
        socket->Send("queued");
        ASSERT_TRUE(WaitForPending(*socket));
        socket.reset();  // the queued echo is never delivered
    }
    Client.Events.clear();
    std::shared_ptr<IWebSocket> held = Connected();
    // The handler empties held, so the pump needs its own way to reach the socket; the condition
    // looks at held and not at raw.
    IWebSocket* raw = held.get();
    // Releases the test's only reference from inside the socket's own dispatch, while that call is
    // still running.
    Client.OnMessage = [&held](const std::string&) { held.reset(); };
    raw->Send("drop me");
    ASSERT_TRUE(RecordingClient::Pump(*raw, [&] { return held == nullptr; }));
    EXPECT_EQ(Client.Events.back(), "message:drop me");
}

}  // namespace
}  // namespace Platform::WebSocket
