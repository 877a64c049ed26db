/*
 * Runs a StandinServer inside the test and checks its realtime endpoint from the outside, as a
 * WebSocket client and through the HTTP control routes. A RealtimeClient stores what its socket
 * reports, and its waits go through Pump, which keeps dispatching socket events until a condition
 * holds. The usual path is Open with the credentials in the URL, connection_init, connection_ack,
 * then a start with credentials of its own, start_ack, and pushes that come back as data. The
 * server's journal is the second source: tests read it to learn that a message was handled even
 * though no answer was sent.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Testing/FrameStepping.h"
#include "Platform/WebSocket/BeastWebSocketFactory.h"
#include "tools/standin/src/RealtimeHandshake.h"
#include "tools/standin/src/RealtimeService.h"
#include "tools/standin/src/RequestJournal.h"
#include "tools/standin/src/SigningKey.h"
#include "tools/standin/src/StandinServer.h"
#include "tools/standin/src/TokenIssuer.h"

namespace Tools::Standin {
namespace {

using nlohmann::json;
using Platform::WebSocket::IWebSocket;
using Platform::WebSocket::WebSocketCloseStatus;
using Platform::WebSocket::WebSocketState;

// EVP_EncodeBlock ends its text with a NUL, hence the one extra byte in the buffer; the resize to
// the returned length drops it. For "{}" the buffer has 4 * ((2 + 2) / 3) + 1 = 5 bytes, the call
// returns 4, and the result is "e30=".
std::string Base64(const std::string& text) {
    std::string out(4 * ((text.size() + 2) / 3) + 1, '\0');
    const int size =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    out.resize(static_cast<std::size_t>(size));
    return out;
}

// Escapes the three Base64 characters that have a meaning of their own in a URL. A bare '+' would
// be decoded as a space and spoil the Base64. "e30=" becomes "e30%3d".
std::string FormEncode(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '+') out += "%2b";
        else if (c == '/') out += "%2f";
        else if (c == '=') out += "%3d";
        else out += c;
    }
    return out;
}

// A client of the endpoint: each message it receives, in order, and how it ended.
class RealtimeClient {
public:
    // The handlers capture this, so a client must stay at one address for as long as its socket
    // can call them.
    explicit RealtimeClient(std::vector<std::string> protocols = {"graphql-ws"}) {
        Platform::WebSocket::WebSocketOptions options;
        options.SubProtocols = std::move(protocols);
        Platform::WebSocket::WebSocketHandlers handlers;
        handlers.OnMessage = [this](const std::string& text) { Received.push_back(json::parse(text)); };
        handlers.OnError = [this](const std::string& error) { Errors.push_back(error); };
        handlers.OnClose = [this](const WebSocketCloseStatus& status) { Closed = status; };
        _socket = _factory.Create(options, handlers);
    }

    static std::string Address(const std::string& url, const json& header, const std::string& payload = "{}") {
        return url + "?header=" + FormEncode(Base64(header.dump())) + "&payload=" + FormEncode(Base64(payload));
    }

    // A refused upgrade also leaves Connecting, but for a state other than Open, so the second
    // check is what turns it into false.
    bool Open(const std::string& address) {
        _socket->Connect(address);
        return Pump([this] { return _socket->State() != WebSocketState::Connecting; }) &&
               _socket->State() == WebSocketState::Open;
    }
    void Send(const json& message) { _socket->Send(message.dump()); }
    // The next message of the type (skipping keep-alives unless asked for), or null.
    json Next(const std::string& type) {
        json found;
        Pump([&] {
            // The search resumes after the last match, and a match also passes over what came
            // before it. With ka and start_ack received and _read at 0, Next("start_ack") sets
            // _read to 2, and a later Next("ka") waits for a new one. Without a match _read stays
            // where it was.
            for (std::size_t i = _read; i < Received.size(); ++i) {
                if (Received[i].value("type", "") != type) continue;
                found = Received[i];
                _read = i + 1;
                return true;
            }
            // Checked after the scan, so a message that arrived ahead of the close is still found.
            // Otherwise a closed connection ends the wait early, with found still null.
            return Closed.has_value();
        });
        return found;
    }
    bool WaitClosed() {
        return Pump([this] { return Closed.has_value(); });
    }
    bool Pump(const std::function<bool()>& condition) {
        return Platform::Testing::PumpFramesUntil([this] { _socket->DispatchEvents(); }, condition);
    }

    // These are declared ahead of _socket, so they are destroyed after the client lets go of the
    // socket whose handlers write into them.
    std::vector<json> Received;
    std::vector<std::string> Errors;
    std::optional<WebSocketCloseStatus> Closed;

private:
    Platform::WebSocket::BeastWebSocketFactory _factory;
    std::shared_ptr<IWebSocket> _socket;
    std::size_t _read = 0;
};

class StandinRealtime : public testing::Test {
protected:
    // The server has to be started before its port is read for the HTTP client.
    StandinRealtime() {
        _server.Start();
        _http = std::make_unique<httplib::Client>("127.0.0.1", _server.Port());
    }

    std::string ApiHost() const { return "127.0.0.1:" + std::to_string(_server.Port()); }
    // Takes an ID token straight from the server's own issuer, without a sign-in request. The
    // lookup is dereferenced, so username has to be one the directory knows.
    std::string Token(const std::string& username) {
        return _server.Tokens().Issue(*_server.Directory().FindUser(username), "korvo-local-client", false).IdToken;
    }
    json Authorization(const std::string& token) { return {{"host", ApiHost()}, {"Authorization", token}}; }

    // The operation travels as JSON text inside the JSON message, hence the inner dump(). The
    // authorization sits beside it in extensions and is judged apart from the one in the
    // connection's URL.
    json Start(const std::string& id, const std::string& studentId, const json& authorization) {
        const json data = {{"query",
                            "subscription OnPostLearningAppMessage($studentId: ID!) { "
                            "onPostLearningAppMessage(studentId: $studentId) { id } }"},
                           {"variables", {{"studentId", studentId}}}};
        return {{"id", id},
                {"type", "start"},
                {"payload", {{"data", data.dump()}, {"extensions", {{"authorization", authorization}}}}}};
    }

    // A client that has been acknowledged.
    std::unique_ptr<RealtimeClient> Acknowledged(const std::string& token) {
        auto client = std::make_unique<RealtimeClient>();
        // An ASSERT macro returns without a value, which a function with a result does not allow,
        // so a failure here is recorded and the test goes on.
        EXPECT_TRUE(client->Open(RealtimeClient::Address(_server.Realtime().Url(), Authorization(token))));
        client->Send({{"type", "connection_init"}});
        EXPECT_FALSE(client->Next("connection_ack").is_null());
        return client;
    }

    // Gives the details of the matching entries in journal order, or an empty array. Tests use the
    // size as a count of what the server has handled.
    json Journal(const std::string& operation) {
        json found = json::array();
        for (const json& entry : _server.Journal().Entries()) {
            if (entry.value("service", "") == "realtime" && entry.value("operation", "") == operation) {
                found.push_back(entry.at("details"));
            }
        }
        return found;
    }

    // Null stands for a failed request or a status other than 200. The at("delivered") that
    // callers apply to it then throws, which fails the test.
    json Push(const json& body) {
        const auto result = _http->Post("/_standin/push", body.dump(), "application/json");
        return result && result->status == 200 ? json::parse(result->body) : json();
    }

    StandinServer _server{StandinOptions{KORVO_STANDIN_FIXTURES, 0}};
    std::unique_ptr<httplib::Client> _http;
};

TEST_F(StandinRealtime, DecodesTheHeaderAndServesASubscriptionToItsEnd) {
    const std::string token = Token("ada.student@example.org");
    auto client = Acknowledged(token);
    // Comparing front() shows that nothing, not even a keep-alive, came before the
    // acknowledgement.
    EXPECT_EQ(client->Received.front(),
              (json{{"type", "connection_ack"}, {"payload", {{"connectionTimeoutMs", 300000}}}}));

    const json connect = Journal("connect").at(0);
    EXPECT_EQ(connect.at("host"), ApiHost());
    EXPECT_EQ(connect.at("authorized"), true);
    // The journal identifies the token by its jti claim, which is compared with the claims the
    // server's key reads from the same token.
    EXPECT_EQ(connect.at("tokenId"), _server.Key().Verify(token)->at("jti"));
    EXPECT_EQ(connect.at("studentId"), "student-ada");
    EXPECT_EQ(_server.Journal().Entries().dump().find(token), std::string::npos)
        << "the token never reaches the journal";

    client->Send(Start("sub-1", "student-ada", Authorization(token)));
    EXPECT_EQ(client->Next("start_ack"), (json{{"type", "start_ack"}, {"id", "sub-1"}}));

    const json pushed =
        Push({{"studentId", "student-ada"},
              {"messageType", "student_currency_transaction"},
              {"payload",
               {{"studentCurrencyTransactionId", "t-1"}, {"amount", 5}, {"currency", "points"}, {"balance", 12}}}});
    EXPECT_EQ(pushed.at("delivered"), 1);
    // Only Ada's subscription exists, so a push for another student counts 0 deliveries, and the
    // next data message must be the one pushed before.
    EXPECT_EQ(Push({{"studentId", "student-ben"}, {"data", {{"anything", 1}}}}).at("delivered"), 0);
    const json data = client->Next("data");
    EXPECT_EQ(data.at("id"), "sub-1");
    const json message = data.at("payload").at("data").at("onPostLearningAppMessage");
    EXPECT_EQ(message, pushed.at("message"));
    EXPECT_EQ(message.at("messageType"), "student_currency_transaction");
    // The message's payload is itself JSON text, so it takes a second parse to reach the balance.
    EXPECT_EQ(json::parse(message.at("payload").get<std::string>()).at("balance"), 12);

    client->Send({{"type", "stop"}, {"id", "sub-1"}});
    EXPECT_EQ(client->Next("complete"), (json{{"type", "complete"}, {"id", "sub-1"}}));
    // The connection is still open here; it is the stopped subscription that brings the count from
    // 1 down to 0.
    EXPECT_EQ(Push({{"studentId", "student-ada"}, {"data", {{"anything", 1}}}}).at("delivered"), 0);
}

TEST_F(StandinRealtime, RefusesAnUpgradeWithoutTheProtocolOrTheHeader) {
    const json header = Authorization(Token("ada.student@example.org"));
    const std::string url = _server.Realtime().Url();
    // One thing is wrong in each case: the protocol, a missing header, a header that is no Base64,
    // and one that decodes to a JSON array instead of an object. The payload e30%3d is "{}" where
    // it is written out.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"graphql-transport-ws"}, RealtimeClient::Address(url, header)},
        {{"graphql-ws"}, url + "?payload=e30%3d"},
        {{"graphql-ws"}, url + "?header=not*base64&payload=e30%3d"},
        {{"graphql-ws"}, url + "?header=" + FormEncode(Base64("[1]")) + "&payload=e30%3d"},
    };
    for (const auto& [protocols, address] : cases) {
        SCOPED_TRACE(address);
        RealtimeClient client(protocols);
        EXPECT_FALSE(client.Open(address));
        ASSERT_FALSE(client.Errors.empty());
        EXPECT_NE(client.Errors[0].find("HTTP 400"), std::string::npos) << client.Errors[0];
    }
    // One journal entry for each of the four refusals, although no WebSocket was opened.
    EXPECT_EQ(Journal("refused").size(), 4u);
}

TEST_F(StandinRealtime, AnswersARefusedHeaderWithAConnectionErrorAndHangsUp) {
    // Real claims are signed again with the server's key after exp is put one second before iat,
    // say 999 for an iat of 1000. The signature therefore holds, and the lifetime is what gets
    // refused.
    json expired = *_server.Key().Verify(Token("ada.student@example.org"));
    expired["exp"] = expired["iat"].get<std::int64_t>() - 1;
    const std::string adaToken = Token("ada.student@example.org");
    // These headers are well formed, so the upgrade succeeds and the refusal comes as a message
    // after connection_init. The third case pairs a good token with a host on another port, which
    // gives a different error type from a bad or absent token.
    const std::pair<json, std::string> cases[] = {
        {Authorization(_server.Key().Sign(expired)), "UnauthorizedException"},
        {Authorization("not-a-token"), "UnauthorizedException"},
        {{{"host", "127.0.0.1:1"}, {"Authorization", adaToken}}, "BadRequestException"},
        {{{"host", ApiHost()}}, "UnauthorizedException"},
    };
    for (const auto& [header, errorType] : cases) {
        SCOPED_TRACE(header.dump());
        RealtimeClient client;
        ASSERT_TRUE(client.Open(RealtimeClient::Address(_server.Realtime().Url(), header)));
        client.Send({{"type", "connection_init"}});
        const json refusal = client.Next("connection_error");
        ASSERT_FALSE(refusal.is_null());
        EXPECT_EQ(refusal.at("payload").at("errors").at(0).at("errorType"), errorType);
        ASSERT_TRUE(client.WaitClosed());
        EXPECT_EQ(client.Closed->Code, 1000);
    }
}

TEST_F(StandinRealtime, ChecksEveryStartOnItsOwn) {
    const std::string adaToken = Token("ada.student@example.org");
    auto client = Acknowledged(adaToken);
    struct Case {
        std::string StudentId;
        json Authorization;
        std::string ErrorType;
    };
    const Case cases[] = {
        {"student-ben", Authorization(adaToken), "UnauthorizedException"},  // another student's messages
        {"student-ada", Authorization("forged"), "UnauthorizedException"},
        {"student-ada", {{"host", ApiHost()}, {"x-api-key", "wrong"}}, "UnauthorizedException"},
    };
    // The ids run from sub-1 to sub-3, so an error can be matched to its own start. All go over
    // one connection, which shows that a refused start does not close it.
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "sub-" + std::to_string(++n);
        client->Send(Start(id, c.StudentId, c.Authorization));
        const json error = client->Next("error");
        EXPECT_EQ(error.value("id", ""), id);
        EXPECT_EQ(error.at("payload").at("errors").at(0).at("errorType"), c.ErrorType);
    }
    client->Send(Start("by-key", "student-ada", {{"host", ApiHost()}, {"x-api-key", "korvo-standin-api-key"}}));
    EXPECT_EQ(client->Next("start_ack").value("id", ""), "by-key");
    // The token is good this time; the start is refused because the id "by-key" still belongs to
    // the running subscription.
    client->Send(Start("by-key", "student-ada", Authorization(adaToken)));
    EXPECT_EQ(client->Next("error").at("payload").at("errors").at(0).at("errorType"), "DuplicatedOperationError");
}

TEST_F(StandinRealtime, HoldsAcknowledgementsBackAndSendsKeepAlivesAsConfigured) {
    ASSERT_TRUE(_server.Realtime().ApplySettings({{"acknowledgeConnections", false}, {"acknowledgeStarts", false}}));
    const std::string token = Token("ada.student@example.org");
    RealtimeClient client;
    ASSERT_TRUE(client.Open(RealtimeClient::Address(_server.Realtime().Url(), Authorization(token))));
    client.Send({{"type", "connection_init"}});
    // The journal entry proves that the server has handled connection_init, so an empty Received
    // means the acknowledgement is held back and not merely late.
    ASSERT_TRUE(client.Pump([&] { return Journal("connection_init").size() == 1; }));
    EXPECT_TRUE(client.Received.empty());

    // The client does not send connection_init again: changing the setting releases the
    // acknowledgement it is owed, here without a payload.
    const auto released = _http->Post(
        "/_standin/realtime/settings",
        json{{"acknowledgeConnections", true}, {"omitAckPayload", true}, {"keepAliveIntervalMs", 20}}.dump(),
        "application/json");
    ASSERT_TRUE(released);
    EXPECT_EQ(released->status, 204);
    EXPECT_EQ(client.Next("connection_ack"), (json{{"type", "connection_ack"}}));
    EXPECT_FALSE(client.Next("ka").is_null());

    // A start is registered (pushes reach it) before its acknowledgement is released.
    client.Send(Start("sub-1", "student-ada", Authorization(token)));
    ASSERT_TRUE(client.Pump([&] { return Journal("start").size() == 1; }));
    EXPECT_EQ(Push({{"studentId", "student-ada"}, {"data", {{"early", true}}}}).at("delivered"), 1);
    EXPECT_FALSE(client.Next("data").is_null());
    ASSERT_TRUE(_server.Realtime().ApplySettings({{"acknowledgeStarts", true}}));
    // This also proves the order. Had start_ack come ahead of the data message, Next("data") would
    // have moved past it and it would not be found here.
    EXPECT_EQ(client.Next("start_ack").value("id", ""), "sub-1");

    // An interval that is no number and a body that is no object are both refused, one with false
    // and the other with status 400.
    EXPECT_FALSE(_server.Realtime().ApplySettings({{"keepAliveIntervalMs", "often"}}));
    EXPECT_EQ(_http->Post("/_standin/realtime/settings", "[]", "application/json")->status, 400);
}

TEST_F(StandinRealtime, ClosesEveryConnectionOnRequest) {
    auto client = Acknowledged(Token("ada.student@example.org"));
    const auto closed = _http->Post("/_standin/realtime/close", "", "application/json");
    ASSERT_TRUE(closed);
    EXPECT_EQ(json::parse(closed->body).at("closed"), 1);
    ASSERT_TRUE(client->WaitClosed());
    EXPECT_EQ(client->Closed->Code, 1000);
    const json info = json::parse(_http->Get("/_standin/realtime")->body);
    EXPECT_EQ(info.at("url"), _server.Realtime().Url());
    EXPECT_EQ(info.at("apiHost"), ApiHost());
}

TEST(RealtimeHandshakeTest, DecodesTheEscapesAndTheBase64OfTheClients) {
    // Both cases of hex digits are decoded, and a bare '+' becomes a space while %2b becomes '+'.
    EXPECT_EQ(RealtimeHandshake::UrlDecode("a%2bb%2F%3d+c"), "a+b/= c");
    EXPECT_FALSE(RealtimeHandshake::UrlDecode("%2"));
    EXPECT_FALSE(RealtimeHandshake::UrlDecode("%zz"));
    EXPECT_EQ(RealtimeHandshake::Base64Decode("e30="), "{}");
    EXPECT_EQ(RealtimeHandshake::Base64Decode("YWI="), "ab");
    EXPECT_EQ(RealtimeHandshake::Base64Decode("YWJj"), "abc");
    // Three characters are no whole Base64 group, and in the next line the padding stands in the
    // middle of one.
    EXPECT_FALSE(RealtimeHandshake::Base64Decode("e30"));
    EXPECT_FALSE(RealtimeHandshake::Base64Decode("e=30"));
    std::string error;
    // The query is the same in both calls, so the path alone decides between refusal and success.
    EXPECT_FALSE(RealtimeHandshake::Parse("/other?header=e30%3d&payload=e30%3d", error));
    EXPECT_TRUE(RealtimeHandshake::Parse("/graphql?header=e30%3d&payload=e30%3d", error)) << error;
}

}  // namespace
}  // namespace Tools::Standin
