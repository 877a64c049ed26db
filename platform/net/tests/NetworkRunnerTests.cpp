/*
 * Runs whole network sessions inside one process and checks what a runner answers and which
 * call-backs its peer hears. Each test steps its own NetSession by hand: the server starts first,
 * clients follow with its port, and player numbers come from that order. Results are read from two
 * places, the answer of Start and the text lines each peer's Callbacks record, so a test can pin
 * both the reason and the order of events. What another peer learns comes over the transport, so
 * such checks wait in Until, while a peer's own state is read at once. The bool parameter picks
 * loopback or UDP for the RunnerSessionTests.
 */
#include <gtest/gtest.h>

#include "NetSession.h"
#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Testing/TaskFailure.h"

namespace Platform::Net::Tests {
namespace {

using Lines = std::vector<std::string>;

// Starts one peer per mode in a session of its own. The modes the runner does not serve answer Ok
// false with reason 16 and leave it not running; the served ones all count as server and not as
// client, Single and Host included.
TEST(NetworkRunnerTests, EachModeAnswersItsQueriesAndTheUnservedOnesAreRefused) {
    struct Case {
        GameMode Mode;
        bool Ok;
        int Reason;
        bool IsServer, IsClient;
    };
    const Case cases[] = {
        {GameMode::Single, true, 0, true, false},
        {GameMode::Shared, false, 16, false, false},
        {GameMode::Server, true, 0, true, false},
        {GameMode::Host, true, 0, true, false},
        {GameMode::AutoHostOrClient, false, 16, false, false},
    };
    for (const Case& c : cases) {
        NetSession session;
        Peer& peer = session.AddPeer();
        auto result = session.Start(peer, session.Args(peer, c.Mode));
        SCOPED_TRACE(static_cast<int>(c.Mode));
        EXPECT_EQ(result.Ok, c.Ok);
        EXPECT_EQ(static_cast<int>(result.ShutdownReason), c.Reason);
        EXPECT_EQ(peer.Runner->IsRunning(), c.Ok);
        if (c.Ok) {
            EXPECT_EQ(peer.Runner->IsServer(), c.IsServer);
            EXPECT_EQ(peer.Runner->IsClient(), c.IsClient);
        }
        EXPECT_FALSE(peer.Runner->IsResimulation());
        // Gives a late call-back three frames to turn up, so that its absence below means
        // something.
        session.Frames(3);
        EXPECT_FALSE(peer.Callbacks.Has("shutdown 16")) << "a refused start raises no shutdown call-back";
        // A host and a single player have a local player, who takes number 1. A plain server has
        // none, so its lines are not compared here.
        if (c.Mode == GameMode::Host || c.Mode == GameMode::Single) {
            EXPECT_EQ(peer.Callbacks.Lines, Lines{"joined 1"});
        }
    }
}

class RunnerSessionTests : public ::testing::TestWithParam<bool> {};

TEST_P(RunnerSessionTests, JoinsLeavesAndReferencesThatAreNeverReused) {
    NetSession session(GetParam());
    Peer& server = session.StartServer();
    Peer& a = session.StartClient(server);
    EXPECT_TRUE(a.Runner->IsClient());
    EXPECT_FALSE(a.Runner->IsServer());
    Peer& b = session.StartClient(server);
    // B's start being answered says nothing about A, which learns of player 2 from a message of
    // its own.
    ASSERT_TRUE(session.Until([&] { return a.Callbacks.Has("joined 2"); }));
    // Each client is first asked about and then joined, so the server's lines come in pairs.
    EXPECT_EQ(server.Callbacks.Lines, (Lines{"request", "joined 1", "request", "joined 2"}));
    EXPECT_EQ(a.Callbacks.Lines, (Lines{"joined 1", "joined 2"}));
    EXPECT_EQ(b.Callbacks.Lines, (Lines{"joined 1", "joined 2"})) << "a joiner hears a join per player there";
    EXPECT_EQ(b.Runner->LocalPlayer(), PlayerRef::FromEncoded(2));

    // A's own shutdown is recorded before the call returns, with no frame stepped; the others hear
    // of it over the wire and need the wait.
    a.Runner->Shutdown();
    EXPECT_EQ(a.Callbacks.Lines.back(), "shutdown 0");
    ASSERT_TRUE(session.Until([&] { return server.Callbacks.Has("left 1") && b.Callbacks.Has("left 1"); }));
    // Number 1 is free again by now, yet the newcomer gets 3 and hears joins just for 2 and
    // itself.
    Peer& c = session.StartClient(server);
    EXPECT_EQ(c.Runner->LocalPlayer(), PlayerRef::FromEncoded(3)) << "a reference is never handed out twice";
    EXPECT_EQ(c.Callbacks.Lines, (Lines{"joined 2", "joined 3"}));
}

TEST_P(RunnerSessionTests, AClosingServerEndsItsClientsWithGameClosed) {
    NetSession session(GetParam());
    Peer& server = session.StartServer();
    Peer& a = session.StartClient(server);
    Peer& b = session.StartClient(server);
    server.Runner->Shutdown();
    EXPECT_EQ(server.Callbacks.Lines.back(), "shutdown 0");
    ASSERT_TRUE(session.Until([&] { return a.Callbacks.Has("shutdown 5") && b.Callbacks.Has("shutdown 5"); }));
    // Clients hear the disconnect before the shutdown, both with the same reason. Comparing just
    // the last two lines leaves the joins recorded earlier out of it.
    const Lines tail{"disconnected 5", "shutdown 5"};
    EXPECT_EQ(Lines(a.Callbacks.Lines.end() - 2, a.Callbacks.Lines.end()), tail);
    EXPECT_FALSE(a.Runner->IsRunning());
}

TEST_P(RunnerSessionTests, AVanishedServerEndsItsClientsWithConnectionTimeout) {
    NetSession session(GetParam());
    Peer& server = session.StartServer();
    Peer& a = session.StartClient(server);
    // Closes the transport under a runner that is still going, so no goodbye is sent. The client
    // has to conclude from silence that the server went, hence reason 18 where an orderly close
    // gives 5.
    server.Transport->Close();
    ASSERT_TRUE(session.Until([&] { return a.Callbacks.Has("shutdown 18"); }, 200));
    EXPECT_TRUE(a.Callbacks.Has("disconnected 18"));
}

TEST_P(RunnerSessionTests, AVanishedClientIsSeenAsLeftWithinThePeerTimeOut) {
    NetSession session(GetParam());
    Peer& server = session.StartServer();
    Peer& a = session.StartClient(server);
    a.Transport->Close();
    ASSERT_TRUE(session.Until([&] { return server.Callbacks.Has("left 1"); }, 100));
}

TEST_P(RunnerSessionTests, AFullSessionRefusesInTheStartsAnswerOnly) {
    NetSession session(GetParam());
    // Room for one player, taken by the first client, so the second start below is refused.
    Peer& server = session.StartServer(1);
    session.StartClient(server);
    Peer& late = session.AddPeer();
    auto result = session.Start(late, session.Args(late, GameMode::Client, server.Runner->Port()));
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.ShutdownReason, SessionShutdownReason::GameIsFull);
    session.Frames(5);
    // The refused peer hears one line, the failed connect with its reason 10; the five frames
    // before give a shutdown line time to appear if there were one.
    EXPECT_EQ(late.Callbacks.Lines, Lines{"connect failed 10"}) << "no shutdown call-back for a failed start";
    EXPECT_FALSE(late.Runner->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Transports, RunnerSessionTests, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Udp" : "Loopback"; });

TEST(NetworkRunnerTests, AHostIsAPlayerItsClientsHearJoinedFirst) {
    NetSession session;
    Peer& host = session.StartServer(4, GameMode::Host);
    EXPECT_TRUE(host.Runner->IsServer());
    EXPECT_FALSE(host.Runner->IsClient());
    Peer& client = session.StartClient(host);
    EXPECT_EQ(client.Callbacks.Lines, (Lines{"joined 1", "joined 2"}));
    // The host joins as player 1 before any request arrives, so its client becomes player 2.
    EXPECT_EQ(host.Callbacks.Lines, (Lines{"joined 1", "request", "joined 2"}));
    EXPECT_EQ(host.Runner->ActivePlayers(),
              (std::vector<PlayerRef>{PlayerRef::FromEncoded(1), PlayerRef::FromEncoded(2)}));
}

TEST(NetworkRunnerTests, AHandleAnswersAsNoRunnerAfterItsSessionEnded) {
    NetSession session;
    Peer& server = session.StartServer();
    Peer& client = session.StartClient(server);
    NetworkRunnerHandle handle = client.Runner->Handle();
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(handle.ActivePlayers().size(), 1u);
    EXPECT_EQ(handle.SendReliableDataToServer({}, std::vector<std::uint8_t>{1}), SendResult::Sent);
    server.Runner->Shutdown();
    ASSERT_TRUE(session.Until([&] { return !client.Runner->IsRunning(); }));
    // Installed after the session ended, so it counts just what the calls on the dead handle log.
    Platform::Testing::ScopedRecordingLogHandler log;
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(handle.ActivePlayers().empty());
    EXPECT_EQ(handle.LocalPlayer(), PlayerRef::None());
    EXPECT_EQ(handle.SendReliableDataToServer({}, std::vector<std::uint8_t>{1}), SendResult::NotRunning);
    EXPECT_EQ(handle.Rpc(1, "Any", {}), SendResult::NotRunning);
    // Six calls were made on the handle above and two messages came of them, so at least four were
    // answered silently.
    EXPECT_EQ(log.Messages().size(), 2u);
    // Destroys the runners. The references to server and client dangle from here on, and the
    // handle must answer without touching its runner.
    session.Peers.clear();
    EXPECT_FALSE(handle.IsRunning()) << "nor after its runner went";
}

TEST(NetworkRunnerTests, AServerThatCannotListenAnswersSoWithNoShutdownCallBack) {
    NetSession session(true);
    Peer& first = session.StartServer();
    Peer& second = session.AddPeer();
    // Asks for the port the first server already holds, which real sockets refuse.
    auto result = session.Start(second, session.Args(second, GameMode::Server, first.Runner->Port()));
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.ShutdownReason, SessionShutdownReason::Error);
    EXPECT_EQ(result.ErrorMessage, "The server could not listen");
    EXPECT_FALSE(second.Runner->IsRunning());
    session.Frames(3);
    EXPECT_TRUE(second.Callbacks.Lines.empty());
}

TEST(NetworkRunnerTests, TheConnectRequestCallBackIsWhereAHelloIsRefused) {
    NetSession session;
    Peer& server = session.StartServer();
    // Set before the client starts, since the request call-back runs while its hello is handled.
    server.Callbacks.RefuseWith = SessionShutdownReason::InvalidAuthentication;
    Peer& client = session.AddPeer();
    auto result = session.Start(client, session.Args(client, GameMode::Client, server.Runner->Port()));
    EXPECT_EQ(result.ShutdownReason, SessionShutdownReason::InvalidAuthentication);
    EXPECT_EQ(server.Callbacks.Lines, Lines{"request"}) << "no join before admission";
}

TEST(NetworkRunnerTests, AStartWithNoAnswerTimesOutAndACancelledOneIsCancelled) {
    NetSession session;
    // Both the runners' settings and the loopback's own conditions are raised to 60 s, so that the
    // connect time out ends the start and not the peer time out.
    session.Settings.PeerTimeoutSeconds = 60;
    session.Network.Conditions().PeerTimeoutSeconds = 60;
    Peer& client = session.AddPeer();
    // Nothing in this session listens, so port 9 stays silent. Start is called on the runner
    // itself to keep the task in hand while frames are stepped.
    auto timed = client.Runner->Start(session.Args(client, GameMode::Client, 9));
    ASSERT_TRUE(session.Until([&] { return timed.IsCompleted(); }, 400));
    EXPECT_THROW(timed.GetResult(), StartGameTimeoutException);
    EXPECT_GE(session.Engine.Get().FrameClock().UnscaledTime(), session.Settings.ConnectTimeoutDuration);

    Peer& other = session.AddPeer();
    Async::CancellationTokenSource cancel;
    auto cancelled = other.Runner->Start(session.Args(other, GameMode::Client, 9), cancel.Token());
    session.Frames(3);
    cancel.Cancel();
    // The small bound shows that the cancel ended the start, without waiting for the time out.
    ASSERT_TRUE(session.Until([&] { return cancelled.IsCompleted(); }, 5));
    EXPECT_THROW(cancelled.GetResult(), Async::OperationCanceledException);
    session.Frames(3);
    EXPECT_TRUE(client.Callbacks.Lines.empty());
    EXPECT_TRUE(other.Callbacks.Lines.empty());
}

TEST(NetworkRunnerTests, TicksFollowTheClockWithAClampAfterAStall) {
    NetSession session;
    Peer& server = session.StartServer();
    int before = server.Runner->Tick();
    session.Engine.Steps(30, 1.0 / 60.0);
    // 30 frames of 1/60 s make half a second and about 30 ticks, so 60 ticks a second; one tick
    // either way is allowed for where a frame falls between two ticks.
    EXPECT_NEAR(server.Runner->Tick() - before, 30, 1);
    before = server.Runner->Tick();
    // Two seconds would be some 120 ticks at that rate, but a single frame runs no more than
    // MaxTicksPerFrame.
    session.Engine.Step(2.0);
    EXPECT_EQ(server.Runner->Tick() - before, session.Settings.MaxTicksPerFrame);
}

}  // namespace
}  // namespace Platform::Net::Tests
