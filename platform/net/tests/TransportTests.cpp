/*
 * Runs the same connection tests over an in-memory loopback and a UDP transport, then puts the
 * loopback through a lossy link and a full listener. The test parameter picks a TransportPair,
 * which owns both ends, a stepped engine and one event list per end. Until steps the engine and
 * services both ends until a condition holds; the tests then read the lists, which keep growing
 * until a test clears them. A server has to listen before a client dials, because the dial needs
 * the port that LocalPort reports.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/IFrameClock.h"
#include "Platform/Net/EnetTransport.h"
#include "Platform/Net/LoopbackTransport.h"
#include "Platform/Testing/SteppedEngine.h"

namespace Platform::Net {
namespace {

// Low byte first, and Value reads it back the same way: 300 (0x012C) becomes {0x2C, 0x01} and
// returns as 44 + 256. Only the low 16 bits survive, enough for the counters sent here.
std::vector<std::uint8_t> Bytes(int value) {
    return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF)};
}
// Indexes two bytes without checking the length, so it suits only payloads made by Bytes.
int Value(const std::vector<std::uint8_t>& bytes) { return bytes[0] | (bytes[1] << 8); }

// A listening transport and a dialling one, serviced together once per stepped frame.
struct TransportPair {
    // Make hands out pairs as pointers to this base, so deleting one must reach the derived
    // destructor.
    virtual ~TransportPair() = default;
    std::unique_ptr<ITransport> Server, Client;
    std::vector<TransportEvent> ServerEvents, ClientEvents;
    Testing::SteppedEngine Engine;

    void Pump() {
        Engine.Step();
        if (Server) Server->Service(ServerEvents);
        if (Client) Client->Service(ClientEvents);
    }
    // Loopback pairs need only stepped frames; UDP ones wait on the socket too.
    virtual bool Until(const std::function<bool()>& condition) = 0;
    // Looks through everything gathered since the list was last cleared and consumes nothing, so
    // asking again gives the same answer.
    static bool Has(const std::vector<TransportEvent>& events, TransportEventType type) {
        for (const auto& e : events)
            if (e.Type == type) return true;
        return false;
    }
};

struct LoopbackPair : TransportPair {
    // The network takes its time from the stepped engine, so latency and time outs advance with
    // frames and not with the wall clock. Engine is a base member and therefore already exists
    // when this lambda is made.
    LoopbackNetwork Network{[this] { return Engine.Get().FrameClock().UnscaledTime(); },
                            LoopbackConditions{.LatencySeconds = 0.03, .PeerTimeoutSeconds = 1.0}};
    LoopbackPair() {
        Server = Network.CreateTransport();
        Client = Network.CreateTransport();
    }
    // Derived members are destroyed before base members, so without these resets Network would go
    // while the transports it created were still alive in Server and Client.
    ~LoopbackPair() override {
        Server.reset();
        Client.reset();
    }
    bool Until(const std::function<bool()>& condition) override {
        return Engine.StepUntil(
            [&] {
                // Both ends are serviced before the condition is asked, so it sees the events of
                // the current step.
                if (Server) Server->Service(ServerEvents);
                if (Client) Client->Service(ClientEvents);
                return condition();
            },
            500);
    }
};

struct EnetPair : TransportPair {
    EnetPair() {
        NetworkSettings settings;
        // The same one second as in LoopbackPair, so the time-out test means the same for both
        // transports.
        settings.PeerTimeoutSeconds = 1.0;
        Server = std::make_unique<EnetTransport>(settings);
        Client = std::make_unique<EnetTransport>(settings);
    }
    bool Until(const std::function<bool()>& condition) override {
        return Engine.PumpUntil([&] {
            if (Server) Server->Service(ServerEvents);
            if (Client) Client->Service(ClientEvents);
            return condition();
        });
    }
};

class TransportTests : public ::testing::TestWithParam<std::string> {
protected:
    std::unique_ptr<TransportPair> Make() {
        // Any parameter other than "Loopback" gives the UDP pair.
        if (GetParam() == "Loopback") return std::make_unique<LoopbackPair>();
        return std::make_unique<EnetPair>();
    }
};

TEST_P(TransportTests, ConnectsCarriesBytesInOrderAndClosesWithItsWord) {
    auto pair = Make();
    // Port 0 asks for any free port, which is why the real one is read back from LocalPort before
    // dialling.
    ASSERT_TRUE(pair->Server->Listen(0));
    ASSERT_NE(pair->Server->LocalPort(), 0);
    // The 7 travels with the dial and comes out as Data of the server's Connected event.
    PeerId toServer = pair->Client->Connect("127.0.0.1", pair->Server->LocalPort(), 7);
    ASSERT_NE(toServer, 0u);
    ASSERT_TRUE(pair->Until([&] {
        return TransportPair::Has(pair->ServerEvents, TransportEventType::Connected) &&
               TransportPair::Has(pair->ClientEvents, TransportEventType::Connected);
    }));
    EXPECT_EQ(pair->ServerEvents[0].Data, 7u);
    // Each end has its own id for the other: toServer is valid on the client, toClient on the
    // server. It is copied here because the next wait clears ServerEvents.
    PeerId toClient = pair->ServerEvents[0].Peer;

    for (int i = 0; i < 50; ++i) ASSERT_TRUE(pair->Client->Send(toServer, Channel::Reliable, Bytes(i)));
    std::vector<int> received;
    // This condition also does the collecting. It moves payloads into received and clears the
    // list, as otherwise the next call would count the same events again.
    ASSERT_TRUE(pair->Until([&] {
        for (auto& e : pair->ServerEvents)
            if (e.Type == TransportEventType::Received) received.push_back(Value(e.Payload));
        pair->ServerEvents.clear();
        return received.size() == 50;
    }));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(received[static_cast<std::size_t>(i)], i);

    // The 6 is the closing word, and the client reads it as Data of its Disconnected event.
    pair->Server->Disconnect(toClient, 6);
    ASSERT_TRUE(pair->Until([&] { return TransportPair::Has(pair->ClientEvents, TransportEventType::Disconnected); }));
    const TransportEvent& closed = pair->ClientEvents.back();
    EXPECT_EQ(closed.Data, 6u);
    EXPECT_FALSE(closed.TimedOut);
    EXPECT_FALSE(TransportPair::Has(pair->ServerEvents, TransportEventType::Disconnected))
        << "the closer hears nothing";
    EXPECT_FALSE(pair->Client->Send(toServer, Channel::Reliable, Bytes(1)));
}

TEST_P(TransportTests, APeerThatVanishesIsReportedGoneAfterTheTimeOut) {
    auto pair = Make();
    ASSERT_TRUE(pair->Server->Listen(0));
    pair->Client->Connect("127.0.0.1", pair->Server->LocalPort(), 1);
    ASSERT_TRUE(pair->Until([&] { return TransportPair::Has(pair->ClientEvents, TransportEventType::Connected); }));
    // Close, unlike Disconnect above, leaves the server to find out by silence, hence TimedOut is
    // expected to be true.
    pair->Client->Close();
    ASSERT_TRUE(pair->Until([&] { return TransportPair::Has(pair->ServerEvents, TransportEventType::Disconnected); }));
    EXPECT_TRUE(pair->ServerEvents.back().TimedOut);
}

// The lambda uses the parameter itself as the test name's suffix, so a failure names its
// transport.
INSTANTIATE_TEST_SUITE_P(Transports, TransportTests, ::testing::Values("Loopback", "Udp"),
                         [](const auto& param) { return param.param; });

// The log of what a server hears from a client sending 200 numbered datagrams on both
// channels over a bad link.
std::vector<std::string> RunBadLink(std::uint32_t seed, std::vector<int>* reliableOrder) {
    Testing::SteppedEngine engine;
    LoopbackNetwork network(
        [&] { return engine.Get().FrameClock().UnscaledTime(); },
        {.LatencySeconds = 0.15, .JitterSeconds = 0.04, .LossChance = 0.1, .ReorderChance = 0.2, .Seed = seed});
    auto server = network.CreateTransport();
    auto client = network.CreateTransport();
    server->Listen(0);
    PeerId peer = client->Connect("", server->LocalPort(), 0);
    std::vector<TransportEvent> serverEvents, clientEvents;
    std::vector<std::string> log;
    int sent = 0;
    // A fixed number of frames, not a wait on a condition, keeps runs comparable. One number goes
    // out per frame, so 200 frames of sending leave the rest for delayed arrivals.
    for (int frame = 0; frame < 400; ++frame) {
        engine.Step();
        client->Service(clientEvents);
        // clientEvents is not cleared in this loop, so once the first event has come, sending
        // stays on until 200 numbers are out.
        if (!clientEvents.empty() && sent < 200) {
            client->Send(peer, Channel::Reliable, Bytes(sent));
            client->Send(peer, Channel::Unreliable, Bytes(sent));
            ++sent;
        }
        server->Service(serverEvents);
        for (auto& e : serverEvents) {
            if (e.Type != TransportEventType::Received) continue;
            int value = Value(e.Payload);
            // An entry such as "57 r12" says that number 12 arrived on the reliable channel in
            // frame 57. With the frame in it, equal logs mean equal timing as well as equal order.
            log.push_back(std::to_string(frame) + (e.OnChannel == Channel::Reliable ? " r" : " u") +
                          std::to_string(value));
            if (e.OnChannel == Channel::Reliable) reliableOrder->push_back(value);
        }
        serverEvents.clear();
    }
    return log;
}

TEST(LoopbackTransportTests, ABadLinkKeepsReliableOrderAndOneSeedGivesOneLog) {
    std::vector<int> firstOrder, secondOrder, otherOrder;
    auto first = RunBadLink(11, &firstOrder);
    auto second = RunBadLink(11, &secondOrder);
    auto other = RunBadLink(12, &otherOrder);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    // An assertion that stops the test, because the loop below indexes all 200 entries.
    ASSERT_EQ(firstOrder.size(), 200u) << "loss on a reliable channel shows as delay";
    for (int i = 0; i < 200; ++i) EXPECT_EQ(firstOrder[static_cast<std::size_t>(i)], i);
    // The unreliable channel lost some and reordered some.
    std::vector<int> unreliable;
    // In "57 u12" the mark is found at index 2, and the text from index 4 on gives 12.
    for (const auto& line : first)
        if (line.find(" u") != std::string::npos) unreliable.push_back(std::stoi(line.substr(line.find(" u") + 2)));
    EXPECT_LT(unreliable.size(), 200u);
    EXPECT_FALSE(std::is_sorted(unreliable.begin(), unreliable.end()));
}

TEST(LoopbackTransportTests, AFullListenerLeavesADialUnansweredUntilTheTimeOut) {
    Testing::SteppedEngine engine;
    LoopbackNetwork network([&] { return engine.Get().FrameClock().UnscaledTime(); }, {.PeerTimeoutSeconds = 1.0});
    auto server = network.CreateTransport(1);
    auto first = network.CreateTransport();
    auto second = network.CreateTransport();
    server->Listen(0);
    // The first dial goes out ahead of the second, to take the listener's single place; the checks
    // on secondEvents rest on this order.
    first->Connect("", server->LocalPort(), 0);
    second->Connect("", server->LocalPort(), 0);
    std::vector<TransportEvent> serverEvents, firstEvents, secondEvents;
    // The steps must cover more than the one second time out. No list is cleared, so the sizes
    // checked below are totals for the whole run.
    for (int i = 0; i < 60; ++i) {
        engine.Step();
        server->Service(serverEvents);
        first->Service(firstEvents);
        second->Service(secondEvents);
    }
    ASSERT_EQ(serverEvents.size(), 1u);
    ASSERT_EQ(secondEvents.size(), 1u);
    EXPECT_EQ(secondEvents[0].Type, TransportEventType::Disconnected);
    EXPECT_TRUE(secondEvents[0].TimedOut);
}

}  // namespace
}  // namespace Platform::Net
