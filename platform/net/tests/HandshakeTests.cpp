/*
 * Drives the join handshake from both ends and checks who gets in, with what reason the others are
 * turned away and what each side's call-backs hear. A client's start sends a lobby name and a
 * ticket; the server passes them to the fake admission, which answers at once or, for a held
 * ticket, when the test releases it. The answer then shows up in the client's start result, the
 * peers' call-back lines and the log. Tests that need to act in mid-handshake either start the
 * runner without waiting or use a raw peer that writes the hello itself.
 */
#include <gtest/gtest.h>

#include "Messages.h"
#include "NetSession.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Net/Testing/FakePlayerAdmission.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Net::Tests {
namespace {

using Lines = std::vector<std::string>;
using Platform::Net::Testing::FakePlayerAdmission;

const std::string SessionName = "mm-match-1";
const std::string Lobby = "korvo-1.0.0";

// Every field is derived from the id, so two tickets issued for the same id belong to the same
// student and two ids never compare equal.
PlayerIdentity Student(const std::string& id) { return {"subject-of-" + id, id, "user-of-" + id, "player-of-" + id}; }

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A server whose admission is the fake, and its clients, each sending a ticket.
struct HandshakeSession {
    explicit HandshakeSession(bool udp = false, int maxPlayers = 4) : Session(udp) {
        // Set before any peer is made. The expected log lines spell this value out as "within 2
        // s", so the two have to change together.
        Session.Settings.HandshakeTimeoutSeconds = 2.0;
        // The runner keeps a pointer to Admission, which is declared before Session and is
        // therefore destroyed after it.
        Server = &Session.AddPeer([this](NetworkRunner& runner) { runner.SetPlayerAdmission(&Admission); });
        StartGameArgs args = Session.Args(*Server, GameMode::Server, 0, maxPlayers);
        args.SessionName = SessionName;
        args.LobbyName = Lobby;
        auto result = Session.Start(*Server, std::move(args));
        EXPECT_TRUE(result.Ok) << result.ErrorMessage;
    }

    // The port is read from the running server, so this can be called only once the constructor
    // has started it.
    StartGameArgs ClientArgs(Peer& client, const std::string& ticket, const std::string& lobby = Lobby) {
        StartGameArgs args = Session.Args(client, GameMode::Client, Server->Runner->Port());
        args.LobbyName = lobby;
        args.ConnectionToken = Bytes(ticket);
        return args;
    }
    // Waits for the answer. A test that has to do something between the hello and the answer calls
    // Runner->Start with ClientArgs instead and keeps the task.
    StartGameResult Join(Peer& client, const std::string& ticket, const std::string& lobby = Lobby) {
        return Session.Start(client, ClientArgs(client, ticket, lobby));
    }
    // A refusal is recorded as a failure but does not stop the test; the client is returned either
    // way.
    Peer& Joined(const std::string& ticket) {
        Peer& client = Session.AddPeer();
        auto result = Join(client, ticket);
        EXPECT_TRUE(result.Ok) << result.ErrorMessage;
        return client;
    }
    bool ServerJoinedAny() const {
        for (const auto& line : Server->Callbacks.Lines) {
            if (line.starts_with("joined")) return true;
        }
        return false;
    }

    FakePlayerAdmission Admission;
    NetSession Session;
    Peer* Server = nullptr;
};

// No line of the log holds the ticket, or a long run of it.
void ExpectNoTicketIn(const Platform::Testing::RecordingLogHandler& log, const std::string& ticket) {
    // Searching for the first 16 characters also catches a ticket that was logged cut short:
    // "ticket-of-ada-4f1c9e" is looked for as "ticket-of-ada-4f". An empty ticket would give an
    // empty probe, which is found in every line, so callers leave that case out.
    const std::string probe = ticket.substr(0, std::min<std::size_t>(ticket.size(), 16));
    for (const auto& line : log.Messages()) EXPECT_EQ(line.find(probe), std::string::npos) << line;
}

// Compares only the start, so a caller can leave out the free text that follows a reason.
bool Logged(const Platform::Testing::RecordingLogHandler& log, const std::string& start) {
    for (const auto& line : log.Messages()) {
        if (line.starts_with(start)) return true;
    }
    return false;
}

// The parameter chooses the transport: false runs over the in-process loopback, true over UDP.
class HandshakeTransportTests : public ::testing::TestWithParam<bool> {};

TEST_P(HandshakeTransportTests, AValidTicketIsAdmittedOnlyOnceRedeemedAndBoundToItsIdentity) {
    HandshakeSession s(GetParam());
    Platform::Testing::ScopedRecordingLogHandler log;
    const std::string ticket = "ticket-of-ada-4f1c9e";
    s.Admission.Issue(ticket, SessionName, Student("ada"));
    // The ticket is good, but its redemption now stays pending until Release, which opens a window
    // in which a premature join would be visible.
    s.Admission.Hold(ticket);
    Peer& client = s.Session.AddPeer();
    auto start = client.Runner->Start(s.ClientArgs(client, ticket));
    ASSERT_TRUE(s.Session.Until([&] { return !s.Admission.Requests.empty(); }));
    // The request has already arrived here; the extra frames give a server that did not wait for
    // the answer time to show its mistake.
    s.Session.Frames(10);
    EXPECT_EQ(s.Server->Callbacks.Lines, Lines{"request"}) << "no join while the ticket is redeemed";
    EXPECT_FALSE(start.IsCompleted());

    s.Admission.Release(ticket);
    ASSERT_TRUE(s.Session.Until([&] { return start.IsCompleted(); }));
    ASSERT_TRUE(start.GetResult().Ok);
    EXPECT_EQ(s.Server->Callbacks.Lines, (Lines{"request", "joined 1"}));
    // The server has to pass on its own session name together with the lobby and ticket from the
    // client's hello, unchanged.
    const auto& asked = s.Admission.Requests.front();
    EXPECT_EQ(asked.SessionName, SessionName);
    EXPECT_EQ(asked.LobbyName, Lobby);
    EXPECT_EQ(asked.Ticket, ticket);
    EXPECT_EQ(s.Server->Runner->GetPlayerIdentity(PlayerRef::FromEncoded(1)), Student("ada"));
    EXPECT_EQ(client.Runner->GetPlayerIdentity(client.Runner->LocalPlayer()), Student("ada")) << "a client's own";
    // Nobody holds number 2, and an unknown player has no identity rather than an empty one.
    EXPECT_EQ(s.Server->Runner->GetPlayerIdentity(PlayerRef::FromEncoded(2)), std::nullopt);
    ExpectNoTicketIn(log, ticket);

    client.Runner->Shutdown();
    // The client's shutdown has to travel to the server first, so the identity is looked up only
    // after the server reports the player gone.
    ASSERT_TRUE(s.Session.Until([&] { return s.Server->Callbacks.Has("left 1"); }));
    EXPECT_EQ(s.Server->Runner->GetPlayerIdentity(PlayerRef::FromEncoded(1)), std::nullopt) << "gone with its player";
}

INSTANTIATE_TEST_SUITE_P(Transports, HandshakeTransportTests, ::testing::Values(false, true),
                         [](const auto& param) { return param.param ? "Udp" : "Loopback"; });

// Each case scripts the fake admission, makes one join and expects one refusal. The number is the
// same in the start's result, the client's call-back and the server's log. Redeemed tells whether
// the admission should be asked at all: the wrong lobby, the oversized ticket and the missing one
// are turned away before that.
TEST(HandshakeTests, EachBadTicketOrLobbyIsRefusedWithItsReasonAndNoJoin) {
    struct Case {
        const char* Name;
        std::string Ticket;
        std::function<void(FakePlayerAdmission&, const std::string&)> Script;
        int Reason;
        std::string Lobby = "korvo-1.0.0";
        bool UsedBefore = false;
        bool Redeemed = true;
    };
    // 20 * 1024 = 20480 characters. The case issues this ticket as a valid one, so only its size
    // can be what gets it refused.
    const std::string big(20 * 1024, 'Z');
    const Case cases[] = {
        {"used", "ticket-used-77a1", [](auto& f, auto& t) { f.Issue(t, SessionName, Student("bea")); }, 11,
         "korvo-1.0.0", true},
        {"unknown", "ticket-unknown-0b2", [](auto&, auto&) {}, 11},
        {"expired", "ticket-expired-3c3",
         [](auto& f, auto& t) { f.Refuse(t, SessionShutdownReason::AuthenticationTicketExpired); }, 13},
        {"foreign session", "ticket-foreign-9d4",
         [](auto& f, auto& t) { f.Issue(t, "mm-another-match", Student("cy")); }, 11},
        {"20 KB", big, [](auto& f, auto& t) { f.Issue(t, SessionName, Student("dee")); }, 11, "korvo-1.0.0", false,
         false},
        {"no student", "ticket-nostudent-e5",
         [](auto& f, auto& t) { f.Refuse(t, SessionShutdownReason::CustomAuthenticationFailed); }, 12},
        {"identity without a student", "ticket-emptystudent-f6",
         [](auto& f, auto& t) {
             // The admission accepts this ticket, but the second field, where Student puts the id,
             // is empty. The server has to refuse it with 12, just as when the admission itself
             // answers CustomAuthenticationFailed.
             f.Issue(t, SessionName, PlayerIdentity{"subject", "", "user", "player"});
         },
         12},
        {"backend failure", "ticket-failure-a7", [](auto& f, auto& t) { f.Fail(t, "the database is locked"); }, 1},
        {"other lobby", "ticket-lobby-b8", [](auto& f, auto& t) { f.Issue(t, SessionName, Student("eve")); }, 2,
         "korvo-0.9.0", false, false},
        {"no ticket", "", [](auto&, auto&) {}, 11, "korvo-1.0.0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HandshakeSession s;
        c.Script(s.Admission, c.Ticket);
        // The first join uses the ticket up, so the join under test is its second use.
        if (c.UsedBefore) s.Joined(c.Ticket);
        // Taken after the possible first join, so that only the refused attempt is counted. In the
        // "used" case one request is already there and the second makes the difference 1.
        const std::size_t before = s.Admission.Requests.size();
        const std::size_t serverLines = s.Server->Callbacks.Lines.size();
        // Recording starts after the earlier join, so the log holds only what the refused attempt
        // caused.
        Platform::Testing::ScopedRecordingLogHandler log;
        Peer& client = s.Session.AddPeer();
        auto result = s.Join(client, c.Ticket, c.Lobby);
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(static_cast<int>(result.ShutdownReason), c.Reason);
        // A late shutdown call-back would arrive in these frames and break the exact comparison
        // below.
        s.Session.Frames(3);
        EXPECT_EQ(client.Callbacks.Lines, Lines{"connect failed " + std::to_string(c.Reason)})
            << "the reason is in the start's answer, with no shutdown call-back";
        EXPECT_EQ(s.Admission.Requests.size() - before, c.Redeemed ? 1u : 0u);
        // Skips what the server heard before the attempt; in the "used" case that includes a
        // rightful "joined 1".
        Lines after(s.Server->Callbacks.Lines.begin() + static_cast<std::ptrdiff_t>(serverLines),
                    s.Server->Callbacks.Lines.end());
        for (const auto& line : after) EXPECT_FALSE(line.starts_with("joined")) << line;
        // The colon after the number matters: without it reason 1 would also match a line about
        // 11, 12 or 13.
        EXPECT_TRUE(Logged(log, "A connection is refused with reason " + std::to_string(c.Reason) + ": "));
        if (!c.Ticket.empty()) ExpectNoTicketIn(log, c.Ticket);
    }
}

// A peer of the in-process network that speaks the wire by hand.
struct RawPeer {
    // The protocol number is the caller's choice, which lets a test announce one that the server
    // does not speak. The port comes from the session's server, so the session has to be built
    // first and outlive this peer.
    RawPeer(HandshakeSession& s, std::uint32_t protocol) : Session(s), Transport(s.Session.Network.CreateTransport()) {
        Peer = Transport->Connect("", s.Server->Runner->Port(), protocol);
    }
    // This peer is not one of the session's, so the tests call this inside the condition given to
    // Until; otherwise Events would not be filled while the frames run.
    void Service() { Transport->Service(Events); }
    bool Has(TransportEventType type) const {
        return std::any_of(Events.begin(), Events.end(), [&](const TransportEvent& e) { return e.Type == type; });
    }
    // Writes the message type, the lobby and the ticket in that order. The connection has to be up
    // before this is called, which the caller checks with Has(Connected).
    void Hello(const std::string& lobby, const std::string& ticket) {
        ByteWriter hello;
        hello.U8(static_cast<std::uint8_t>(Messages::Type::Hello));
        hello.Text(lobby);
        hello.Bytes(Bytes(ticket));
        Transport->Send(Peer, Channel::Reliable, hello.Data());
    }
    // The refusal the server sent and the close word it hung up with.
    std::optional<std::pair<int, std::uint32_t>> Refusal() const {
        // The reason is remembered until a disconnect follows it, so the answer exists only when
        // both came in that order. A disconnect without a refusal before it gives nothing, and
        // neither does a refusal on a connection that is still open.
        std::optional<int> refused;
        for (const auto& e : Events) {
            if (e.Type == TransportEventType::Received && !e.Payload.empty() &&
                e.Payload[0] == static_cast<std::uint8_t>(Messages::Type::Refused)) {
                ByteReader reader(e.Payload);
                // Steps over the type byte, so that the next read starts at the reason.
                reader.U8();
                refused = reader.I32();
            }
            if (e.Type == TransportEventType::Disconnected && refused) return std::pair{*refused, e.Data};
        }
        return std::nullopt;
    }

    HandshakeSession& Session;
    std::unique_ptr<LoopbackTransport> Transport;
    PeerId Peer = 0;
    std::vector<TransportEvent> Events;
};

// Neither peer sends a hello. The first is turned away for its protocol number, the second because
// it stays silent until the handshake time-out. Both have to get a refusal message and then a
// close word carrying the same reason.
TEST(HandshakeTests, AnotherProtocolAndASilentPeerAreRefusedBeforeAnyHello) {
    struct Case {
        const char* Name;
        std::uint32_t Protocol;
        int Reason;
        std::string Line;
    };
    // The expected text fixes the current version at 2, since 2 + 7 = 9. Raising ProtocolVersion
    // means changing both numbers in that line.
    const Case cases[] = {
        {"other protocol", Messages::ProtocolVersion + 7, 2,
         "A connection is refused with reason 2: it speaks protocol 9, not 2"},
        {"no hello", Messages::ProtocolVersion, 18, "A connection is refused with reason 18: no hello within 2 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HandshakeSession s;
        Platform::Testing::ScopedRecordingLogHandler log;
        RawPeer raw(s, c.Protocol);
        ASSERT_TRUE(s.Session.Until(
            [&] {
                raw.Service();
                return raw.Refusal().has_value();
            },
            200));
        EXPECT_EQ(raw.Refusal()->first, c.Reason);
        EXPECT_EQ(raw.Refusal()->second, Messages::CloseWord(c.Reason));
        // Only the silent peer has to wait. The clock must have reached the full 2 seconds, so a
        // refusal that came early fails here.
        if (c.Reason == 18) {
            EXPECT_GE(s.Session.Engine.Get().FrameClock().UnscaledTime(), s.Session.Settings.HandshakeTimeoutSeconds);
        }
        EXPECT_TRUE(s.Server->Callbacks.Lines.empty()) << "neither a request nor a join";
        EXPECT_TRUE(Logged(log, c.Line));
    }
}

// The ticket is held and never released, so only the time-out can end the join. It shares reason
// 18 with the missing hello; the log line is what tells the two apart.
TEST(HandshakeTests, ARedemptionThatOutlastsTheHandshakeTimeOutIsCancelledAndRefused) {
    HandshakeSession s;
    Platform::Testing::ScopedRecordingLogHandler log;
    const std::string ticket = "ticket-slow-backend-11";
    s.Admission.Issue(ticket, SessionName, Student("fay"));
    s.Admission.Hold(ticket);
    Peer& client = s.Session.AddPeer();
    auto result = s.Join(client, ticket);
    EXPECT_EQ(result.ShutdownReason, SessionShutdownReason::ConnectionTimeout);
    // The server must also cancel the redemption it gave up on, not merely ignore it.
    EXPECT_EQ(s.Admission.Cancelled, Lines{ticket});
    EXPECT_FALSE(s.ServerJoinedAny());
    EXPECT_TRUE(Logged(log, "A connection is refused with reason 18: its join ticket was not redeemed within 2 s"));
    ExpectNoTicketIn(log, ticket);
}

TEST(HandshakeTests, APeerThatLeavesWhileItsTicketIsRedeemedIsNotAdmittedLater) {
    HandshakeSession s;
    const std::string ticket = "ticket-leaver-22";
    s.Admission.Issue(ticket, SessionName, Student("gil"));
    s.Admission.Hold(ticket, false);  // answers even after its token was cancelled
    RawPeer raw(s, Messages::ProtocolVersion);
    // Disconnecting in mid-handshake needs a peer under the test's control, and its hello can go
    // out only once the connection is up.
    ASSERT_TRUE(s.Session.Until([&] {
        raw.Service();
        return raw.Has(TransportEventType::Connected);
    }));
    raw.Hello(Lobby, ticket);
    ASSERT_TRUE(s.Session.Until([&] { return !s.Admission.Requests.empty(); }));
    raw.Transport->Disconnect(raw.Peer, Messages::CloseWord(0));
    // The cancellation shows that the server has noticed the departure. Releasing the ticket
    // before that could admit a peer that still seemed to be there.
    ASSERT_TRUE(s.Session.Until([&] { return !s.Admission.Cancelled.empty(); }));
    Platform::Testing::ScopedRecordingLogHandler log;
    // The fake answers in spite of the cancellation, so the server gets a good identity for a peer
    // that is gone and has to drop it.
    s.Admission.Release(ticket);
    s.Session.Frames(10);
    // No "left" line is expected either, because the peer never became a player.
    EXPECT_EQ(s.Server->Callbacks.Lines, Lines{"request"});
    EXPECT_TRUE(s.Server->Runner->ActivePlayers().empty());
    EXPECT_TRUE(Logged(log, "A join ticket was redeemed after its peer stopped waiting"));
}

// With two seats, hal is player 1 and ivy player 2, so hal's second connection meets a full
// session. It gets in because the first one is put out, and it is given the new number 3 rather
// than the old 1.
TEST(HandshakeTests, AStudentsSecondConnectionReplacesTheFirstWhichLeavesBeforeTheNewJoins) {
    HandshakeSession s(false, 2);
    s.Admission.Issue("ticket-hal-1", SessionName, Student("hal"));
    s.Admission.Issue("ticket-ivy-1", SessionName, Student("ivy"));
    s.Admission.Issue("ticket-hal-2", SessionName, Student("hal"));
    Peer& first = s.Joined("ticket-hal-1");
    Peer& other = s.Joined("ticket-ivy-1");
    // The first client has to have heard of player 2 before it is replaced, so that nothing but
    // the disconnect and the shutdown is left to come at the end of its lines.
    ASSERT_TRUE(s.Session.Until([&] { return first.Callbacks.Has("joined 2"); }));

    Peer& second = s.Joined("ticket-hal-2");  // the session is full, but its student's seat is freed
    ASSERT_TRUE(s.Session.Until([&] { return first.Callbacks.Has("shutdown 4") && other.Callbacks.Has("joined 3"); }));
    EXPECT_EQ(Lines(first.Callbacks.Lines.end() - 2, first.Callbacks.Lines.end()),
              (Lines{"disconnected 4", "shutdown 4"}));
    // The third request comes before "left 1": the old connection goes only after the new one has
    // asked to join. Then "left 1" comes before "joined 3", so the student is never seated twice.
    EXPECT_EQ(s.Server->Callbacks.Lines,
              (Lines{"request", "joined 1", "request", "joined 2", "request", "left 1", "joined 3"}));
    EXPECT_EQ(other.Callbacks.Lines, (Lines{"joined 1", "joined 2", "left 1", "joined 3"}));
    // The newcomer hears of the player already there and of itself, and nothing of the connection
    // it replaced.
    EXPECT_EQ(second.Callbacks.Lines, (Lines{"joined 2", "joined 3"}));
    EXPECT_EQ(s.Server->Runner->GetPlayerIdentity(PlayerRef::FromEncoded(3)), Student("hal"));
    EXPECT_EQ(s.Server->Runner->GetPlayerIdentity(PlayerRef::FromEncoded(1)), std::nullopt);
}

TEST(HandshakeTests, SeatsAreCountedAsPlayersAreAdmittedAndTheOneTooManyIsRefusedFull) {
    HandshakeSession s(false, 2);
    s.Admission.Issue("ticket-jo", SessionName, Student("jo"));
    s.Joined("ticket-jo");
    // Two redemptions for the last seat, answered together.
    for (const char* ticket : {"ticket-kim", "ticket-lu"}) {
        // The ticket text doubles as the student's id, which makes these two different students;
        // the same student would take over a seat instead of competing for one.
        s.Admission.Issue(ticket, SessionName, Student(ticket));
        s.Admission.Hold(ticket);
    }
    Platform::Testing::ScopedRecordingLogHandler log;
    Peer& kim = s.Session.AddPeer();
    Peer& lu = s.Session.AddPeer();
    auto kimStart = kim.Runner->Start(s.ClientArgs(kim, "ticket-kim"));
    auto luStart = lu.Runner->Start(s.ClientArgs(lu, "ticket-lu"));
    // One request is from the player already seated and two are from the waiting clients. At this
    // point a seat is still free for either, so a check made only on request would let both in.
    ASSERT_TRUE(s.Session.Until([&] { return s.Admission.Requests.size() == 3; }));
    // The order of release decides who gets the last seat: kim is answered first and admitted, and
    // lu finds two players seated.
    s.Admission.Release("ticket-kim");
    s.Admission.Release("ticket-lu");
    ASSERT_TRUE(s.Session.Until([&] { return kimStart.IsCompleted() && luStart.IsCompleted(); }));
    EXPECT_TRUE(kimStart.GetResult().Ok);
    auto full = luStart.GetResult();
    EXPECT_EQ(full.ShutdownReason, SessionShutdownReason::GameIsFull);
    EXPECT_EQ(s.Server->Runner->ActivePlayers().size(), 2u);
    EXPECT_TRUE(Logged(log, "A connection is refused with reason 10: the session is full at 2 players"));
}

}  // namespace
}  // namespace Platform::Net::Tests
