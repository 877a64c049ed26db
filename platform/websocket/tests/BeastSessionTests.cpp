#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../src/IWebSocketSession.h"
#include "../src/IoThread.h"
#include "../src/WebSocketEventQueue.h"
#include "LoopbackWebSocketServer.h"
#include "Platform/Testing/FrameStepping.h"
#include "TestCertificate.h"

namespace Platform::WebSocket::Detail {
namespace {

using Testing::LoopbackWebSocketServer;

constexpr int Senders = 4;
constexpr int MessagesPerSender = 60;

std::string MessageText(int sender, int index) { return std::to_string(sender) + ":" + std::to_string(index); }

// Gathers what the session reported, on the test's thread.
struct SessionEvents {
    std::shared_ptr<WebSocketEventQueue> Queue = std::make_shared<WebSocketEventQueue>();
    std::vector<WebSocketEvent> Seen;

    bool WaitFor(WebSocketEvent::Kind kind) {
        return Platform::Testing::PumpFramesUntil(
            [this] {
                for (WebSocketEvent& event : Queue->TakeAll()) Seen.push_back(std::move(event));
            },
            [this, kind] { return Count(kind) > 0; });
    }
    int Count(WebSocketEvent::Kind kind) const {
        int count = 0;
        for (const WebSocketEvent& event : Seen) count += event.Type == kind ? 1 : 0;
        return count;
    }
};

// Sends from several threads at once, while the server echoes every message, pings,
// and the keep-alive pings run, and a close arrives from yet another thread: the
// frames must go out one at a time, each sender's in its order, and whatever was
// handed over before the close must reach the server ahead of the close frame.
TEST(BeastSessionTest, SerialisesOverlappingSendsFromManyThreadsAndClosesAfterWhatWasQueued) {
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "wss" : "ws");
        LoopbackWebSocketServer::Options serverOptions;
        if (tls) serverOptions.Certificate = Testing::TestCertificate::Make("IP:127.0.0.1");
        LoopbackWebSocketServer server(serverOptions);
        IoThread ioThread;
        SessionEvents events;
        WebSocketOptions options;
        options.SubProtocols = {"graphql-ws"};
        // Often enough to overlap the sends, and far from the idle timeout (twice this)
        // even under ThreadSanitizer on a loaded machine.
        options.PingIntervalSeconds = 0.25;
        if (tls) options.TrustedCertificatesPem = serverOptions.Certificate->CertificatePem;
        std::string error;
        std::optional<WebSocketUrl> url = WebSocketUrl::Parse(server.Url("/graphql"), error);
        ASSERT_TRUE(url) << error;
        const std::shared_ptr<IWebSocketSession> session = StartSession(ioThread, *url, options, events.Queue, 1);
        ASSERT_TRUE(events.WaitFor(WebSocketEvent::Kind::Opened));

        std::array<std::atomic<int>, Senders> handedOver{};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int sender = 0; sender < Senders; ++sender) {
            threads.emplace_back([&, sender] {
                while (!go) std::this_thread::yield();
                for (int index = 0; index < MessagesPerSender; ++index) {
                    session->Send(MessageText(sender, index));
                    ++handedOver[static_cast<std::size_t>(sender)];
                    if (index % 15 == 0) server.Ping(0);
                }
            });
        }
        std::array<int, Senders> beforeClose{};
        threads.emplace_back([&] {
            while (!go) std::this_thread::yield();
            while (handedOver[0] < MessagesPerSender / 2) std::this_thread::yield();
            for (int sender = 0; sender < Senders; ++sender) {
                beforeClose[static_cast<std::size_t>(sender)] = handedOver[static_cast<std::size_t>(sender)];
            }
            session->Close(1000, "done");
        });
        go = true;
        for (std::thread& thread : threads) thread.join();

        ASSERT_TRUE(events.WaitFor(WebSocketEvent::Kind::Closed));
        ASSERT_TRUE(Platform::Testing::PumpFramesUntil([] {}, [&] { return server.Connection(0).Closed; }));
        const Testing::ServedConnection served = server.Connection(0);
        EXPECT_EQ(served.CloseCode, 1000);
        EXPECT_EQ(served.CloseReason, "done");
        EXPECT_EQ(events.Count(WebSocketEvent::Kind::Error), 0);
        EXPECT_EQ(events.Count(WebSocketEvent::Kind::Closed), 1);

        // Per sender: nothing lost before the close, nothing out of order, nothing torn.
        std::array<int, Senders> received{};
        for (const std::string& text : served.Received) {
            const std::size_t colon = text.find(':');
            ASSERT_NE(colon, std::string::npos) << text;
            const int sender = std::stoi(text.substr(0, colon));
            ASSERT_TRUE(sender >= 0 && sender < Senders) << text;
            int& next = received[static_cast<std::size_t>(sender)];
            EXPECT_EQ(text, MessageText(sender, next));
            ++next;
        }
        for (int sender = 0; sender < Senders; ++sender) {
            EXPECT_GE(received[static_cast<std::size_t>(sender)], beforeClose[static_cast<std::size_t>(sender)])
                << "sender " << sender;
        }
    }
}

}  // namespace
}  // namespace Platform::WebSocket::Detail
