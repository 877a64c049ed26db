/*
 * Checks over real TLS that a client opens only to a server whose certificate it trusts and whose
 * name matches the address. The server presents the shared certificate; each attempt varies what
 * the client is told to trust or which host it dials. A refusal must show up as an error followed
 * by a close with 1006, with no open before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackWebSocketServer.h"
#include "TestCertificate.h"
#include "WebSocketTestSupport.h"

namespace Platform::WebSocket {
namespace {

using Testing::LoopbackWebSocketServer;
using Testing::RecordingClient;
using Testing::TestCertificate;
using Events = std::vector<std::string>;

// One certificate for the whole suite: making an RSA key takes a while under the sanitizers.
const TestCertificate& LoopbackCertificate() {
    static const TestCertificate certificate = TestCertificate::Make("IP:127.0.0.1");
    return certificate;
}

class BeastWebSocketTlsTest : public testing::Test {
protected:
    // Accepts graphql-ws, echoes, and presents the shared certificate, which makes Url give a wss
    // address.
    LoopbackWebSocketServer Server{LoopbackWebSocketServer::Options{{"graphql-ws"}, true, LoopbackCertificate()}};
    RecordingClient Client;

    std::vector<std::string> Attempt(const std::string& url, const std::string& trusted) {
        WebSocketOptions options = RecordingClient::GraphQlOptions();
        options.TrustedCertificatesPem = trusted;
        auto socket = Client.Make(options);
        socket->Connect(url);
        // Returning a marker in place of the events makes the caller's comparison fail with a
        // readable cause.
        if (!Client.PumpUntilEvent(*socket, "open:")) return {"never opened"};
        if (Client.Has("open:")) {
            socket->Send("over tls");
            Client.PumpUntilEvent(*socket, "message:");
        }
        return Client.Events;
    }
};

TEST_F(BeastWebSocketTlsTest, SpeaksWssToAServerItTrusts) {
    EXPECT_EQ(Attempt(Server.Url(), LoopbackCertificate().CertificatePem),
              (Events{"open:graphql-ws", "message:over tls"}));
    // A search that may start only at 0 is a prefix test; it makes sure the exchange above did run
    // over TLS.
    EXPECT_EQ(Server.Url().rfind("wss://", 0), 0u);
}

TEST_F(BeastWebSocketTlsTest, RefusesACertificateItDoesNotTrustOrThatNamesAnotherHost) {
    // A second certificate for the same address, so the name fits and only trust can be what
    // fails.
    const TestCertificate stranger = TestCertificate::Make("IP:127.0.0.1");
    const std::string port = std::to_string(Server.Port());
    const std::pair<std::string, std::string> cases[] = {
        {Server.Url(), stranger.CertificatePem},                                  // signed by no trusted authority
        {Server.Url(), ""},                                                       // only the system's authorities
        {"wss://localhost:" + port + "/", LoopbackCertificate().CertificatePem},  // made out to 127.0.0.1 only
    };
    for (const auto& [url, trusted] : cases) {
        SCOPED_TRACE(url);
        Client.Events.clear();
        Client.Errors.clear();
        WebSocketOptions options = RecordingClient::GraphQlOptions();
        options.TrustedCertificatesPem = trusted;
        auto socket = Client.Make(options);
        ASSERT_TRUE(socket->Connect(url));
        ASSERT_TRUE(Client.PumpUntilEvent(*socket, "close:"));
        EXPECT_EQ(Client.Events, (Events{"error", "close:1006:"}));
        // The text must name TLS; otherwise a plain failure to connect would satisfy the event
        // list too.
        EXPECT_NE(Client.Errors[0].find("TLS"), std::string::npos) << Client.Errors[0];
    }
}

}  // namespace
}  // namespace Platform::WebSocket
