/*
 * Sends remote calls and reliable data between a server and two clients, A and B, and checks who
 * hears them, who sent them and what is refused. Each peer's pawn carries a CallRecorder that
 * turns a call into a line of text in that peer's Calls, while data shows up in the runner's
 * Callbacks. Honest traffic goes through the runner, which checks it when sent; SendRaw puts
 * hand-built bytes on the wire so that the server's own checks have to catch them. Client messages
 * pass through the server, so Settle must run before a result is read. Refusals show in the log,
 * held to one line per reason and interval.
 */
#include <gtest/gtest.h>

#include "Messages.h"
#include "NetSession.h"
#include "Platform/Net/ByteCodec.h"
#include "Platform/Testing/RecordingLogHandler.h"

namespace Platform::Net::Tests {
namespace {

using Lines = std::vector<std::string>;

// Calls are numbered from 1 in the order of this list: ToAll is 2, ToPlayer 3 and Typed 7. The raw
// messages below use those numbers, so a new call belongs at the end. The bool says whether the
// call also runs on its sender, which is why FromServer and AnyToAll are heard "here" and ToAll is
// not. Just Typed has declared arguments that the server decodes.
NetworkObjectTypeInfo PawnType() {
    return {"Pawn",
            {{"Health"}},
            {
                {"ToServer", RpcSources::InputAuthority, RpcTargets::StateAuthority, false, {}},
                {"ToAll", RpcSources::InputAuthority, RpcTargets::All, false, {}},
                {"ToPlayer", RpcSources::InputAuthority, RpcTargets::Player, false, {}},
                {"FromServer", RpcSources::StateAuthority, RpcTargets::All, true, {}},
                {"AnyToAll", RpcSources::All, RpcTargets::All, true, {}},
                {"ProxyToServer", RpcSources::Proxies, RpcTargets::StateAuthority, false, {}},
                {"Typed", RpcSources::All, RpcTargets::All, false,
                 std::vector<RpcArgument>{RpcArgument::Bool, RpcArgument::Text, RpcArgument::Players}},
            }};
}

// Notes every call its object hears: "ToAll from 1" (" here" when run on its sender).
class CallRecorder final : public INetworkBehaviour {
public:
    explicit CallRecorder(Lines& log) : _log(log) {}
    void OnRpc(NetworkObject&, const NetworkRpcInfo& call, const RpcInfo& info,
               std::span<const std::uint8_t> args) override {
        // Argument bytes are noted by count alone, such as " +506", and left out when there are
        // none.
        _log.push_back(call.Name + " from " + std::to_string(info.Source.RawEncoded) +
                       (info.IsInvokedLocally ? " here" : "") +
                       (args.empty() ? "" : " +" + std::to_string(args.size())));
    }

private:
    // Refers to a list owned by the CallPeer, which therefore has to outlive the networked object.
    Lines& _log;
};

// One side of the session. Runner points at the Peer, whose own Runner member is the network
// runner, hence the Runner->Runner seen throughout. It is null until the CallSession has started
// that peer.
struct CallPeer {
    Peer* Runner = nullptr;
    TestProvider Provider;
    Lines Calls;
};

// A server and two clients, A holding the input authority of one pawn.
class CallSession {
public:
    explicit CallSession(bool udp = false, LoopbackConditions conditions = {.LatencySeconds = 0.02})
        : Session(udp, conditions) {
        // The order gives A player number 1 and B number 2, which the expected lines and the
        // claimed sources below rely on.
        Server.Runner = &Session.StartServer(4, GameMode::Server, Setup(Server));
        A.Runner = &Session.StartClient(*Server.Runner, Setup(A));
        B.Runner = &Session.StartClient(*Server.Runner, Setup(B));
        auto task = Server.Runner->Runner->Spawn("Pawn", A.Runner->Runner->LocalPlayer());
        // On the server a spawn is complete when the call returns, so its result is taken without
        // stepping a frame.
        Id = task.GetResult()->Id();
        // The clients get their copies over the wire. Until then Object() is null and the tests
        // could not dereference it.
        EXPECT_TRUE(Session.Until([&] { return Object(A) && Object(B); }));
    }
    // Ends the runners while the providers and call lists they refer to still exist. Server, A and
    // B are declared after Session and so would be destroyed before it.
    ~CallSession() { Session.Peers.clear(); }
    std::function<void(NetworkRunner&)> Setup(CallPeer& peer) {
        // Captures the peer by reference, as the hook it installs runs again for each object
        // acquired later. All three peers register the same type, so that call numbers mean the
        // same everywhere.
        return [&peer](NetworkRunner& runner) {
            runner.RegisterObjectType(PawnType());
            peer.Provider.OnAcquired = [&peer](NetworkObject& o) {
                o.AddBehaviour(std::make_shared<CallRecorder>(peer.Calls));
            };
            runner.SetObjectProvider(&peer.Provider);
        };
    }
    NetworkObject* Object(CallPeer& peer) { return peer.Runner->Runner->FindObject(Id); }
    PlayerRef Player(CallPeer& peer) { return peer.Runner->Runner->LocalPlayer(); }
    // Ten frames of 0.02 s are 0.2 s. A relayed call needs two hops of 0.02 s in the default
    // conditions, so there is time to spare.
    void Settle() { Session.Frames(10); }
    // A message as a client would put it on the wire, bypassing its runner's checks.
    void SendRaw(CallPeer& peer, const std::vector<std::uint8_t>& bytes) {
        // The 1 is the client transport's id for its connection to the server, not a player
        // number.
        peer.Runner->Transport->Send(1, Channel::Reliable, bytes);
    }
    // Writes the type byte, object, call number, claimed source, target and arguments, in that
    // order. The source is whatever the test wants to claim; a target of 0 names nobody.
    std::vector<std::uint8_t> RawCall(std::uint16_t number, std::uint32_t claimedSource, std::size_t argBytes,
                                      std::uint32_t target = 0) {
        ByteWriter w;
        w.U8(static_cast<std::uint8_t>(Messages::Type::Rpc));
        w.U32(Id);
        w.U16(number);
        w.U32(claimedSource);
        w.U32(target);
        w.Append(std::vector<std::uint8_t>(argBytes, 0x41));
        return w.Take();
    }

    // The typed call (number 7): a bool, text of the given bytes, and a list of players
    // whose count may lie; `extra` bytes trail it.
    std::vector<std::uint8_t> RawTyped(std::vector<std::uint8_t> text, std::uint32_t claimedCount,
                                       std::size_t extra = 0) {
        // The bool takes 4 bytes, the text a 4 byte length and its bytes, the player count 4 more:
        // "ok" with no players makes 4 + 4 + 2 + 4 = 14. No player is ever written, so a count
        // above 0 promises data that is not there.
        ByteWriter args;
        args.U32(1);
        args.Bytes(text);
        args.U32(claimedCount);
        args.Append(std::vector<std::uint8_t>(extra, 0));
        auto call = RawCall(7, 2, 0);
        call.insert(call.end(), args.Data().begin(), args.Data().end());
        return call;
    }

    NetSession Session;
    CallPeer Server, A, B;
    // The same number finds the pawn on each peer.
    std::uint32_t Id = 0;
};

// Each row names a sender, a call and perhaps a target, then what each peer should hear. A holds
// the input authority, B is a proxy and the server has the state authority and appears as source
// 0. A refused call must leave all three lists empty, which shows that it stopped at the sender.
TEST(RemoteCallTests, EachCallShapeRunsWhereItsTargetsAreAndOnlyThere) {
    struct Case {
        const char* Sender;
        const char* Call;
        const char* Target;
        SendResult Result;
        Lines Server, A, B;
    };
    const Case cases[] = {
        {"A", "ToServer", "", SendResult::Sent, {"ToServer from 1"}, {}, {}},
        {"B", "ToServer", "", SendResult::NoSourceAuthority, {}, {}, {}},
        {"A", "ToAll", "", SendResult::Sent, {"ToAll from 1"}, {}, {"ToAll from 1"}},
        {"A", "ToPlayer", "B", SendResult::Sent, {}, {}, {"ToPlayer from 1"}},
        {"A", "ToPlayer", "A", SendResult::TargetIsSelf, {}, {}, {}},
        {"Server", "ToPlayer", "B", SendResult::NoSourceAuthority, {}, {}, {}},
        {"Server",
         "FromServer",
         "",
         SendResult::Sent,
         {"FromServer from 0 here"},
         {"FromServer from 0"},
         {"FromServer from 0"}},
        {"A", "FromServer", "", SendResult::NoSourceAuthority, {}, {}, {}},
        {"B", "AnyToAll", "", SendResult::Sent, {"AnyToAll from 2"}, {"AnyToAll from 2"}, {"AnyToAll from 2 here"}},
        {"B", "ProxyToServer", "", SendResult::Sent, {"ProxyToServer from 2"}, {}, {}},
        {"A", "ProxyToServer", "", SendResult::NoSourceAuthority, {}, {}, {}},
    };
    CallSession s;
    // Names other than A and B stand for the server.
    auto peer = [&](std::string_view name) -> CallPeer& { return name == "A" ? s.A : name == "B" ? s.B : s.Server; };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Sender) + " " + c.Call + " " + c.Target);
        // The session is shared by all rows, so the lists are emptied before each.
        for (CallPeer* p : {&s.Server, &s.A, &s.B}) p->Calls.clear();
        PlayerRef target = std::string_view(c.Target).empty() ? PlayerRef{} : s.Player(peer(c.Target));
        CallPeer& sender = peer(c.Sender);
        EXPECT_EQ(sender.Runner->Runner->Rpc(*s.Object(sender), c.Call, {}, target), c.Result);
        // Also runs after a refusal, so that a call sent by mistake would have time to show.
        s.Settle();
        EXPECT_EQ(s.Server.Calls, c.Server);
        EXPECT_EQ(s.A.Calls, c.A);
        EXPECT_EQ(s.B.Calls, c.B);
    }
}

TEST(RemoteCallTests, ACallOfMoreThan512BytesIsRefusedAtSendAndOnReceipt) {
    CallSession s;
    Platform::Testing::ScopedRecordingLogHandler log;
    // A call's encoded size is its object (4 bytes), its number (2) and its arguments:
    // 506 bytes of arguments make 512, 507 make 513.
    std::vector<std::uint8_t> fits(506), over(507);
    EXPECT_EQ(s.A.Runner->Runner->Rpc(*s.Object(s.A), "ToServer", fits), SendResult::Sent);
    EXPECT_EQ(s.A.Runner->Runner->Rpc(*s.Object(s.A), "ToServer", over), SendResult::TooLarge);
    s.Settle();
    EXPECT_EQ(s.Server.Calls, Lines{"ToServer from 1 +506"});

    // Skips the sender's check, leaving the server to count: 4 + 2 + 507 = 513. The claimed source
    // and the target in the message are not part of that size.
    s.SendRaw(s.A, s.RawCall(2, 1, 507));
    s.Settle();
    EXPECT_EQ(s.Server.Calls, Lines{"ToServer from 1 +506"});
    EXPECT_TRUE(s.B.Calls.empty());
    auto messages = log.Messages();
    std::string expected =
        "Refused a remote call from player 1, object " + std::to_string(s.Id) + ", call 2: 513 bytes, past 512";
    EXPECT_NE(std::find(messages.begin(), messages.end(), expected), messages.end());
}

TEST(RemoteCallTests, ACallCarries125PlayerReferencesAndRefuses126) {
    CallSession s;
    Platform::Testing::ScopedRecordingLogHandler log;
    auto references = [](std::uint32_t count) {
        ByteWriter w;
        w.U32(count);
        for (std::uint32_t i = 1; i <= count; ++i) w.U32(i);
        return w.Take();
    };
    // 125 references are 4 + 125 x 4 = 504 bytes, and with 6 for object and number 510, within
    // 512. One more makes 514.
    EXPECT_EQ(s.A.Runner->Runner->Rpc(*s.Object(s.A), "ToAll", references(125)), SendResult::Sent);
    EXPECT_EQ(s.A.Runner->Runner->Rpc(*s.Object(s.A), "ToAll", references(126)), SendResult::TooLarge);
    s.Settle();
    EXPECT_EQ(s.B.Calls, Lines{"ToAll from 1 +504"});
}

// Each message is broken in one way and sent past the runner's checks. The server has to name the
// right reason, blame the player on the connection and not the one claimed, pass nothing on and
// keep the session going.
TEST(RemoteCallTests, ForgedCallsAreRefusedSeenByNoPeerAndTheSessionGoesOn) {
    CallSession s;
    Platform::Testing::ScopedRecordingLogHandler log;
    struct Forgery {
        const char* What;
        CallPeer* Sender;
        std::vector<std::uint8_t> Bytes;
        const char* Why;
    };
    // A and B are 1 and 2, so the first entry has B claim to be A. In the call cut short, two
    // bytes remain of a 4 byte object id. 0xC3 needs a continuation byte, which 0x28 is not. The
    // count of 900 has no players behind it, and the last entry has one byte too many.
    std::vector<Forgery> forgeries = {
        {"a proxy claiming the input authority", &s.B, s.RawCall(2, 1, 0),
         "its sender lacks the call's source authority"},
        {"an unknown call", &s.B, s.RawCall(99, 2, 0), "it does not decode (unknown call)"},
        {"a call cut short",
         &s.B,
         {static_cast<std::uint8_t>(Messages::Type::Rpc), 1, 0},
         "it does not decode (unknown object)"},
        {"a targeted call to its own sender", &s.A, s.RawCall(3, 1, 0, 1), "it is addressed to its sender"},
        {"a targeted call to nobody there", &s.A, s.RawCall(3, 1, 0, 77), "its target is not in the session"},
        {"text of invalid UTF-8", &s.B, s.RawTyped({0xC3, 0x28}, 0), "it does not decode (its arguments)"},
        {"a length past the end", &s.B, s.RawTyped({'o', 'k'}, 900), "it does not decode (its arguments)"},
        {"bytes left over", &s.B, s.RawTyped({'o', 'k'}, 0, 1), "it does not decode (its arguments)"},
    };
    for (const auto& forgery : forgeries) {
        SCOPED_TRACE(forgery.What);
        s.SendRaw(*forgery.Sender, forgery.Bytes);
        s.Settle();
        EXPECT_TRUE(s.Server.Calls.empty());
        EXPECT_TRUE(s.A.Calls.empty());
        EXPECT_TRUE(s.B.Calls.empty());
        auto messages = log.Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.back().find(forgery.Why), std::string::npos) << messages.back();
        // Built from the real sender, so it also fails if the server believes the claimed source.
        std::string from = "from player " + std::to_string(s.Player(*forgery.Sender).RawEncoded);
        EXPECT_NE(messages.back().find(from), std::string::npos);
        // Refusals of one kind are held to one line an interval: step past it.
        s.Session.Frames(static_cast<int>(s.Session.Settings.RefusalLogIntervalSeconds / 0.02) + 1);
    }
    // The sender of most of the forgeries is still connected, and a proper call from it is relayed
    // as before.
    EXPECT_TRUE(s.B.Runner->Runner->IsRunning());
    s.SendRaw(s.B, s.RawTyped({'o', 'k'}, 0));
    s.Settle();
    EXPECT_EQ(s.A.Calls, Lines{"Typed from 2 +14"}) << "a well-formed typed call goes through";
    s.A.Calls.clear();
    EXPECT_EQ(s.A.Runner->Runner->Rpc(*s.Object(s.A), "ToAll", {}), SendResult::Sent);
    s.Settle();
    EXPECT_EQ(s.B.Calls, Lines{"ToAll from 1"});
}

// Two reasons within one interval are two lines; the same reason again is held back and
// counted on its next line.
TEST(RemoteCallTests, EachReasonOfRefusalIsLoggedOnItsOwnWithinAnInterval) {
    CallSession s;
    Platform::Testing::ScopedRecordingLogHandler log;
    s.SendRaw(s.B, s.RawCall(99, 2, 0));
    s.SendRaw(s.B, s.RawCall(2, 1, 0));
    // Repeats the first refusal within the same interval, so it is counted and not logged.
    s.SendRaw(s.B, s.RawCall(99, 2, 0));
    s.Settle();
    const auto lines = [&log](const std::string& text) {
        std::size_t count = 0;
        for (const std::string& message : log.Messages()) count += message.find(text) != std::string::npos ? 1 : 0;
        return count;
    };
    EXPECT_EQ(lines("it does not decode (unknown call)"), 1u);
    EXPECT_EQ(lines("its sender lacks the call's source authority"), 1u);
    s.Session.Frames(static_cast<int>(s.Session.Settings.RefusalLogIntervalSeconds / 0.02) + 1);
    // The first of its kind in the new interval: it gets a line, and that line reports the one
    // held back.
    s.SendRaw(s.B, s.RawCall(99, 2, 0));
    s.Settle();
    EXPECT_EQ(lines("(unknown call) (1 more since the last notice)"), 1u);
}

TEST(RemoteCallTests, AFloodingPeerIsHeldToItsBudgetWithOneLogLine) {
    CallSession s;
    Platform::Testing::ScopedRecordingLogHandler log;
    const int budget = s.Session.Settings.MaxPeerCallsPerSecond;
    // All sent with no frame between, so they fall into one budget period. With a budget of 100,
    // 400 would be sent and 100 would run.
    for (int i = 0; i < budget * 4; ++i) s.A.Runner->Runner->Rpc(*s.Object(s.A), "ToAll", {});
    s.Settle();
    EXPECT_EQ(static_cast<int>(s.Server.Calls.size()), budget);
    EXPECT_EQ(static_cast<int>(s.B.Calls.size()), budget) << "the excess never reaches another peer";
    int budgetLines = 0;
    for (const auto& m : log.Messages()) budgetLines += m.find("past its budget") != std::string::npos ? 1 : 0;
    EXPECT_EQ(budgetLines, 1);
    // 55 frames of 0.02 s are 1.1 s, just past the second the budget covers.
    s.Session.Frames(55);
    s.B.Calls.clear();
    s.A.Runner->Runner->Rpc(*s.Object(s.A), "ToAll", {});
    s.Settle();
    EXPECT_EQ(s.B.Calls.size(), 1u) << "a new second, a new budget";
}

// ---- reliable data ----

std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    // Steps by 7 and wraps at 256, so seed 1 gives 1, 8, 15, 22. As 7 is odd, a value comes back
    // just after 256 bytes, and a piece lost or out of place shows when the bytes are compared.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

// Sends the largest payload first and nineteen small ones behind it, over a link that loses and
// reorders packets. The small ones must not overtake it, and each has to arrive once and in one
// piece.
TEST(ReliableDataTests, RelayedDataCarriesItsTrueSenderInOrderAndWhole) {
    CallSession s(false, {.LatencySeconds = 0.15, .JitterSeconds = 0.03, .LossChance = 0.1, .ReorderChance = 0.3});
    const std::size_t limit = static_cast<std::size_t>(s.Session.Settings.MaxReliablePayloadBytes);
    ASSERT_EQ(limit, 200u * 1024u);
    PlayerRef b = s.Player(s.B);
    auto whole = Pattern(limit, 3);
    EXPECT_EQ(s.A.Runner->Runner->SendReliableDataToPlayer(b, {1, 2, 3, 4}, whole), SendResult::Sent);
    for (int i = 2; i <= 20; ++i) s.A.Runner->Runner->SendReliableDataToPlayer(b, {i, 0, 0, 0}, Pattern(10, 1));
    EXPECT_EQ(s.A.Runner->Runner->SendReliableDataToServer({7, 0, 0, 0}, Pattern(5, 1)), SendResult::Sent);
    // Key 20 was sent to B last, so with order kept the other nineteen are there by now.
    ASSERT_TRUE(s.Session.Until([&] { return s.B.Runner->Callbacks.Has("data from 1 key 20 10 bytes"); }));
    Lines data;
    for (const auto& line : s.B.Runner->Callbacks.Lines)
        if (line.starts_with("data")) data.push_back(line);
    ASSERT_EQ(data.size(), 20u);
    EXPECT_EQ(data[0], "data from 1 key 1 204800 bytes");
    // Key i was sent as number i, so it stands at index i - 1.
    for (int i = 2; i <= 20; ++i)
        EXPECT_EQ(data[static_cast<std::size_t>(i - 1)], "data from 1 key " + std::to_string(i) + " 10 bytes");
    EXPECT_TRUE(s.Server.Runner->Callbacks.Has("data from 1 key 7 5 bytes"));
    EXPECT_FALSE(s.A.Runner->Callbacks.Has("data from 1 key 1 204800 bytes"));
}

TEST(ReliableDataTests, OneByteOverTheLimitIsRefusedAtSendAndOnReceiptAndAForgedSenderIsReplaced) {
    CallSession s;
    Platform::Testing::ScopedRecordingLogHandler log;
    const std::size_t limit = static_cast<std::size_t>(s.Session.Settings.MaxReliablePayloadBytes);
    PlayerRef b = s.Player(s.B);
    EXPECT_EQ(s.A.Runner->Runner->SendReliableDataToPlayer(b, {}, Pattern(limit + 1, 0)), SendResult::TooLarge);
    // A data message by hand: type, target, claimed sender, a key of four nines and the payload
    // with its length.
    auto raw = [&](std::uint32_t target, std::uint32_t claimed, std::size_t size) {
        ByteWriter w;
        w.U8(static_cast<std::uint8_t>(Messages::Type::Data));
        w.U32(target);
        w.U32(claimed);
        for (int i = 0; i < 4; ++i) w.I32(9);
        w.Bytes(Pattern(size, 0));
        return w.Take();
    };
    s.SendRaw(s.A, raw(b.RawEncoded, 1, limit + 1));
    s.Settle();
    // B would have heard this line if the server had passed the payload on.
    EXPECT_FALSE(s.B.Runner->Callbacks.Has("data from 1 key 9 204801 bytes"));
    auto messages = log.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Refused reliable data from player 1: 204801 bytes, past 204800");

    s.SendRaw(s.A, raw(b.RawEncoded, 99, 4));  // claims to come from player 99
    // The server puts in the sender it knows from the connection, so B hears player 1 and not 99.
    ASSERT_TRUE(s.Session.Until([&] { return s.B.Runner->Callbacks.Has("data from 1 key 9 4 bytes"); }));
}

// What a server's check of relayed data was asked, refusing one key.
class RelayGate final : public INetworkRunnerCallbacks {
public:
    // One line for each time the server asked, whether it was let through or not.
    Lines Asked;
    bool OnReliableDataRelay(NetworkRunner&, PlayerRef source, PlayerRef target, ReliableKey key,
                             std::span<const std::uint8_t>) override {
        Asked.push_back(std::to_string(source.RawEncoded) + " to " + std::to_string(target.RawEncoded) + " key " +
                        std::to_string(key.A));
        // False keeps the data from being passed on; the key 13 is the one the test uses for that.
        return key.A != 13;
    }
};

TEST(ReliableDataTests, TheServerRelaysOnlyWhatItsCallBacksLetThrough) {
    RelayGate gate;  // outlives the session that holds it
    CallSession s;
    s.Server.Runner->Runner->AddCallbacks(&gate);
    const PlayerRef b = s.Player(s.B);
    // The answer is Sent although this data will be dropped: the server decides later and the
    // sender is not told.
    EXPECT_EQ(s.A.Runner->Runner->SendReliableDataToPlayer(b, {13, 0, 0, 0}, Pattern(1, 0)), SendResult::Sent);
    EXPECT_EQ(s.A.Runner->Runner->SendReliableDataToPlayer(b, {14, 0, 0, 0}, Pattern(2, 0)), SendResult::Sent);
    EXPECT_EQ(s.A.Runner->Runner->SendReliableDataToServer({13, 0, 0, 0}, Pattern(3, 0)), SendResult::Sent);
    // Key 14 was sent after 13, so once it is here a relayed 13 would have been heard before it.
    ASSERT_TRUE(s.Session.Until([&] { return s.B.Runner->Callbacks.Has("data from 1 key 14 2 bytes"); }));
    s.Settle();
    EXPECT_FALSE(s.B.Runner->Callbacks.Has("data from 1 key 13 1 bytes"));
    EXPECT_TRUE(s.Server.Runner->Callbacks.Has("data from 1 key 13 3 bytes"));  // data for the server is not relayed
    const std::string to = " to " + std::to_string(b.RawEncoded) + " key ";
    // Two questions for three sends, as data meant for the server itself does not go through the
    // gate.
    EXPECT_EQ(gate.Asked, (Lines{"1" + to + "13", "1" + to + "14"}));
    s.Server.Runner->Runner->RemoveCallbacks(&gate);
}

TEST(RemoteCallTests, CallsAndDataTravelOverUdp) {
    CallSession s(true);
    EXPECT_EQ(s.A.Runner->Runner->Rpc(*s.Object(s.A), "ToAll", {}), SendResult::Sent);
    auto whole = Pattern(static_cast<std::size_t>(s.Session.Settings.MaxReliablePayloadBytes), 5);
    EXPECT_EQ(s.B.Runner->Runner->SendReliableDataToPlayer(s.Player(s.A), {1, 0, 0, 0}, whole), SendResult::Sent);
    ASSERT_TRUE(s.Session.Until([&] { return s.A.Runner->Callbacks.Has("data from 2 key 1 204800 bytes"); }));
    // Compares the bytes and not just the size, as this payload has to be cut into packets and put
    // together again.
    EXPECT_EQ(s.A.Runner->Callbacks.LastData, whole);
    // The call goes from A to B and the data from B to A, so the arrival of one says nothing about
    // the other.
    ASSERT_TRUE(s.Session.Until([&] { return !s.B.Calls.empty(); }));
    EXPECT_EQ(s.B.Calls, Lines{"ToAll from 1"});
}

TEST(ReliableDataTests, AHostsDataForItselfIsDeliveredHere) {
    NetSession session;
    Peer& host = session.StartServer(4, GameMode::Host);
    // Delivered inside the call, with no frame stepped, and the answer says that nothing went out.
    EXPECT_EQ(host.Runner->SendReliableDataToPlayer(host.Runner->LocalPlayer(), {5, 0, 0, 0}, Pattern(3, 0)),
              SendResult::InvokedLocallyOnly);
    EXPECT_TRUE(host.Callbacks.Has("data from 1 key 5 3 bytes"));
}

TEST(PeerBacklogTests, APeerThatStopsReadingIsDroppedPastTheBacklogLimit) {
    CallSession s;
    Platform::Testing::ScopedRecordingLogHandler log;
    // A client that says hello and then never reads again.
    auto silent = s.Session.Network.CreateTransport();
    PeerId toServer = silent->Connect("", s.Server.Runner->Runner->Port(), Messages::ProtocolVersion);
    std::vector<TransportEvent> events;
    // Serviced until the connection is reported, then not once more, so whatever the server sends
    // to it piles up.
    ASSERT_TRUE(s.Session.Until([&] {
        silent->Service(events);
        return !events.empty();
    }));
    ByteWriter hello;
    hello.U8(static_cast<std::uint8_t>(Messages::Type::Hello));
    hello.Text("");
    hello.Bytes({});
    silent->Send(toServer, Channel::Reliable, hello.Data());
    // A and B came first, so the silent one is player 3.
    ASSERT_TRUE(s.Session.Until([&] { return s.Server.Runner->Callbacks.Has("joined 3"); }));
    auto chunk = Pattern(200 * 1024, 1);
    // Ends as soon as the peer is dropped. Twelve chunks of 200 KiB are 2,457,600 bytes at most,
    // which must be enough to pass the backlog limit.
    for (int i = 0; i < 12 && !s.Server.Runner->Callbacks.Has("left 3"); ++i) {
        s.Server.Runner->Runner->SendReliableDataToPlayer(PlayerRef::FromEncoded(3), {i, 0, 0, 0}, chunk);
        s.Session.Frames(1);
    }
    ASSERT_TRUE(s.Session.Until([&] { return s.Server.Runner->Callbacks.Has("left 3"); }, 5));
    EXPECT_TRUE(s.A.Runner->Runner->IsRunning()) << "the readers stay";
    bool logged = false;
    for (const auto& m : log.Messages()) logged |= m.starts_with("Player 3 is dropped");
    EXPECT_TRUE(logged);
    silent.reset();
}

}  // namespace
}  // namespace Platform::Net::Tests
