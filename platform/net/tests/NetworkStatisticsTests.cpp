/*
 * Checks the round trip, loss and traffic figures a runner reports, and the printable list of its
 * settings. Exchange first makes traffic both ways, since the figures are measured from packets
 * that really travelled. On the loopback, latency and loss are given and seeded, so the figures
 * must land in a known range; over UDP the test can ask just that they are there. Figures are read
 * per player, for the last tick and as a running total.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "NetSession.h"
#include "Platform/Net/NetworkSettingsText.h"
#include "Platform/Net/NetworkStatistics.h"

namespace Platform::Net::Tests {
namespace {

// Traffic both ways: each client's input every tick (unreliable), and the server's data to
// each client every frame (reliable).
void Exchange(NetSession& s, Peer& server, const std::vector<Peer*>& clients, int frames) {
    for (Peer* client : clients) client->Callbacks.NextInput = std::vector<std::uint8_t>(172, 1);
    for (int frame = 0; frame < frames; ++frame) {
        for (Peer* client : clients) {
            server.Runner->SendReliableDataToPlayer(client->Runner->LocalPlayer(), {1, 0, 0, 0},
                                                    std::vector<std::uint8_t>(64, 2));
        }
        // Steps after the sends, so each round's data is under way before the next is queued.
        s.Frames(1);
    }
}

// One way 50 ms plus up to 10 ms of jitter: a round trip of 100 to 120 ms, 110 on average.
TEST(NetworkStatisticsTests, RoundTripAndLossFollowTheLoopbacksSeededLatencyAndLoss) {
    NetSession s(false, {.LatencySeconds = 0.05, .JitterSeconds = 0.01, .LossChance = 0.1, .Seed = 7});
    Peer& server = s.StartServer();
    Peer& a = s.StartClient(server);
    Peer& b = s.StartClient(server);
    Exchange(s, server, {&a, &b}, 300);

    for (Peer* client : {&a, &b}) {
        PlayerRef player = client->Runner->LocalPlayer();
        double fromServer = server.Runner->GetPlayerRtt(player);
        double fromClient = client->Runner->GetPlayerRtt(player);
        EXPECT_GT(fromServer, 0.1) << player.RawEncoded;
        EXPECT_LT(fromServer, 0.12);
        EXPECT_NEAR(fromClient, fromServer, 1e-9) << "one connection, measured from both ends";
        // The loss is set to 0.1; half as much again either way is allowed, as the share is drawn
        // from a limited number of packets.
        EXPECT_GT(server.Runner->GetPlayerPacketLoss(player), 0.05);
        EXPECT_LT(server.Runner->GetPlayerPacketLoss(player), 0.15);
        EXPECT_GT(client->Runner->GetPlayerPacketLoss(player), 0.05);
        EXPECT_LT(client->Runner->GetPlayerPacketLoss(player), 0.15);
        EXPECT_EQ(client->Runner->GetPlayerRtt(PlayerRef::FromEncoded(99)), 0.0) << "a client knows its server's";
    }
    EXPECT_EQ(server.Runner->GetPlayerRtt(PlayerRef::FromEncoded(99)), 0.0) << "no such player";

    const NetworkStatistics& tick = server.Runner->LastTickStatistics();
    EXPECT_GT(tick.RoundTripTime, 0.1);
    EXPECT_GT(tick.PacketLoss, 0.05);
    const NetworkStatistics& clientTick = a.Runner->LastTickStatistics();
    EXPECT_GT(clientTick.RoundTripTime, 0.1);
    EXPECT_GT(clientTick.PacketLoss, 0.05);
    EXPECT_GT(clientTick.PacketsOut, 0u) << "its input";
    // The rate is the last tick's bytes times the ticks per second given: 100 bytes at 60 would be
    // 6000.
    EXPECT_EQ(clientTick.BytesOutPerSecond(60), static_cast<double>(clientTick.BytesOut) * 60);
    const NetworkStatistics& total = server.Runner->Statistics();
    EXPECT_GT(total.PacketsIn, 300u);
    EXPECT_GT(total.PacketsOut, 300u);
    // 300 x 172 is 51,600 bytes, one client's input at one packet a frame. Two clients send, which
    // leaves ample room for the tenth that is lost.
    EXPECT_GT(total.BytesIn, 300u * 172u);
    // The round trip is a current figure and not a sum, so the running total shows the same value
    // as the last tick.
    EXPECT_EQ(total.RoundTripTime, tick.RoundTripTime);

    a.Runner->Shutdown();
    EXPECT_EQ(a.Runner->GetPlayerRtt(a.Runner->LocalPlayer()), 0.0) << "no session, no figure";
}

TEST(NetworkStatisticsTests, EnetsRoundTripTimeIsReportedOverUdp) {
    NetSession s(true);
    Peer& server = s.StartServer();
    Peer& a = s.StartClient(server);
    Exchange(s, server, {&a}, 30);
    // ENet derives its round trip from acknowledgements, so the first figure may need a few more
    // frames.
    ASSERT_TRUE(s.Until([&] { return server.Runner->GetPlayerRtt(a.Runner->LocalPlayer()) > 0; }));
    EXPECT_GT(a.Runner->GetPlayerRtt(a.Runner->LocalPlayer()), 0.0);
    EXPECT_GE(a.Runner->GetPlayerPacketLoss(a.Runner->LocalPlayer()), 0.0);
    EXPECT_GT(a.Runner->LastTickStatistics().RoundTripTime, 0.0);
}

TEST(NetworkStatisticsTests, AHostsOwnPlayerHasNoRoundTrip) {
    NetSession s;
    Peer& host = s.StartServer(4, GameMode::Host);
    Peer& a = s.StartClient(host);
    Exchange(s, host, {&a}, 20);
    // No connection lies between a host and its own player, so there is nothing to measure and the
    // answer is 0.
    EXPECT_EQ(host.Runner->GetPlayerRtt(host.Runner->LocalPlayer()), 0.0);
    EXPECT_GT(host.Runner->GetPlayerRtt(a.Runner->LocalPlayer()), 0.0);
}

TEST(NetworkStatisticsTests, ThePrintableBlockListsEverySettingInTheAssetsOrder) {
    NetworkSettings settings;
    settings.Address = "10.0.0.5";
    settings.TickRate = 30;
    std::vector<std::string> lines = DescribeNetworkSettings(settings);

    nlohmann::json asset = settings;
    // Equal counts, together with each setting being found exactly once below, leave no room for
    // an extra line.
    ASSERT_EQ(lines.size(), asset.size());
    // This JSON type walks its members by name, so the loop proves presence but not order; the
    // first three lines are checked by position for that.
    for (const auto& [name, value] : asset.items()) {
        // Text is printed bare, while dump() would put it in quotes; numbers keep their JSON form,
        // so ten seconds reads 10.0.
        std::string expected = name + ": " + (value.is_string() ? value.get<std::string>() : value.dump());
        EXPECT_EQ(std::count(lines.begin(), lines.end(), expected), 1) << expected;
    }
    EXPECT_EQ(lines.front(), "Address: 10.0.0.5");
    EXPECT_EQ(lines[1], "Port: 0");
    EXPECT_EQ(lines[2], "TickRate: 30");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ConnectTimeoutDuration: 10.0"), lines.end());
}

}  // namespace
}  // namespace Platform::Net::Tests
