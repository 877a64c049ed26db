/*
 * Checks how a character's named states travel between peers as StateData messages: the JSON body
 * itself, then whole sessions in which a controller switches a state on one peer and the others
 * are inspected. A switch goes out from the owner's peer, which also keeps the set of active
 * states and replays it to the owner of a character that settles there later. Receivers match the
 * sender against the character's owner before they apply anything. Messages need simulated frames
 * to arrive, so the tests run frames between an action and its checks, and they count log lines to
 * prove how often something happened.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CharacterStateSession.h"
#include "Platform/Net/NetworkRunner.h"

namespace Game::Multiplayer::Tests {
namespace {

using States = std::set<std::string, std::less<>>;

// The braces pick the iterator range constructor, because iterators cannot become std::uint8_t
// elements. Bytes are copied as they are, so text that is not valid UTF-8 gets through to the
// parser.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
// Writes members in the order ToBytes uses, so the result can be compared as text with what a peer
// received. The state name is not escaped and must hold no quote or backslash. Body(7, "Sit",
// true) gives {"TargetPlayerRaw":7,"StateName":"Sit","PlayerReceivedAllStateEvents":true}.
std::string Body(std::uint32_t id, const std::string& state, bool on) {
    return "{\"TargetPlayerRaw\":" + std::to_string(id) + ",\"StateName\":\"" + state +
           "\",\"PlayerReceivedAllStateEvents\":" + (on ? "true" : "false") + "}";
}

TEST(StateDataTest, TheBodyIsOneLineOfJsonInItsOrder) {
    StateData data;
    data.SetPlayer(7);
    data.StateName = "Emote";
    data.PlayerReceivedAllStateEvents = true;
    const std::vector<std::uint8_t> bytes = data.ToBytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "{\"TargetPlayerRaw\":7,\"StateName\":\"Emote\",\"PlayerReceivedAllStateEvents\":true}");
    struct Case {
        const char* what;
        std::string body;
        bool parses;
    };
    // Writing has one fixed order, but reading accepts any. 4294967296 is 2^32, one above the
    // largest std::uint32_t, so it must be refused rather than wrap to 0. The body "[7]" is valid
    // JSON and fails only because it is not an object.
    const std::vector<Case> cases = {
        {"as written", Body(7, "Emote", false), true},
        {"members in another order",
         "{\"StateName\":\"Sit\",\"PlayerReceivedAllStateEvents\":true,\"TargetPlayerRaw\":3}", true},
        {"not JSON", "{\"TargetPlayerRaw\":", false},
        {"not an object", "[7]", false},
        {"a negative id", "{\"TargetPlayerRaw\":-1,\"StateName\":\"Sit\",\"PlayerReceivedAllStateEvents\":true}",
         false},
        {"an id past 32 bits",
         "{\"TargetPlayerRaw\":4294967296,\"StateName\":\"Sit\",\"PlayerReceivedAllStateEvents\":true}", false},
        {"a flag that is no boolean",
         "{\"TargetPlayerRaw\":1,\"StateName\":\"Sit\",\"PlayerReceivedAllStateEvents\":1}", false},
        {"no name", "{\"TargetPlayerRaw\":1,\"PlayerReceivedAllStateEvents\":true}", false},
        {"not UTF-8", "{\"TargetPlayerRaw\":1,\"StateName\":\"\xff\",\"PlayerReceivedAllStateEvents\":true}", false},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto body = Bytes(c.body);
        EXPECT_EQ(StateData::Parse(body, why).has_value(), c.parses) << c.what;
        // The reason is filled exactly when parsing fails; a success must leave it empty.
        EXPECT_EQ(why.empty(), c.parses) << c.what;
    }
}

class NetworkCharacterStateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the session starts. Tests here count refusal lines exactly, even several in
        // quick succession, so no interval may hold one back.
        s.Session.Settings.RefusalLogIntervalSeconds = 0.0;
        s.Start(Platform::Net::GameMode::Server, 1);
        ada = s.SpawnCharacter(s.Client(0).Player());
        s.SettleEverywhere(ada);
    }
    StatePeer& Ada() { return s.Client(0); }
    // Returns what SetState reported before any frame ran, so true means the state changed on
    // Ada's copy, not that a message reached another peer. The eight frames afterwards give the
    // message time to arrive.
    bool SwitchOnAdasPeer(const std::string& state, bool on) {
        const bool changed = s.Controller->SetState(Ada().Copy(ada), state, on);
        s.Frames(8);
        return changed;
    }

    CharacterStateSession s;
    // The network object id of Ada's character, not her player number; 0 until SetUp has spawned
    // it.
    std::uint32_t ada = 0;
};

TEST_F(NetworkCharacterStateManagerTest, ASettlingCharactersOwnerReceivesTheOwnersActiveStates) {
    for (const char* state : {"Sprint", "Emote", "Sit"}) EXPECT_TRUE(SwitchOnAdasPeer(state, true));
    EXPECT_EQ(*Ada().ActiveStates(ada), (States{"Emote", "Sit", "Sprint"}));
    // Ben arrives later: his character settles on every peer.
    StatePeer& ben = s.Join();
    // The states were switched on before Ben joined, and joining alone must not bring them over.
    EXPECT_FALSE(ben.IsOn(ada, "Sprint"));
    const std::uint32_t bens = s.SpawnCharacter(ben.Player());
    // Ada's character settles on Ben's peer first, so that his copy is ready to take the states
    // that Ada's peer sends once his own character settles there.
    s.Settle(ben, ada);
    s.SettleEverywhere(bens);
    s.Frames(8);
    const std::string from = "from " + std::to_string(Ada().Player().RawEncoded) + ": ";
    // The replay follows the sorted order of the set, Emote, Sit, Sprint, and not the order
    // Sprint, Emote, Sit in which they were switched on.
    EXPECT_EQ(ben.Received.Messages,
              (std::vector<std::string>{from + Body(ada, "Emote", true), from + Body(ada, "Sit", true),
                                        from + Body(ada, "Sprint", true)}));
    for (const char* state : {"Sprint", "Emote", "Sit"}) EXPECT_TRUE(ben.IsOn(ada, state)) << state;
    EXPECT_EQ(*ben.ActiveStates(ada), (States{"Emote", "Sit", "Sprint"}));
    // Three active states replayed to one newcomer make three lines; a repeated replay would raise
    // the count.
    EXPECT_EQ(s.LinesWith("NetworkCharacterStateManager: tick "), 3u);
    EXPECT_EQ(s.LinesWith("replays StateData on Player:" + std::to_string(Ada().Player().RawEncoded)), 3u);
    // Ada's own peer sends nothing of Ben's (he has no states) and nothing to herself.
    EXPECT_TRUE(Ada().Received.Messages.empty());
    EXPECT_EQ(s.LinesWith("refused"), 0u);
}

TEST_F(NetworkCharacterStateManagerTest, AStateSwitchedOffTravelsAsFalseAndLeavesEverySet) {
    StatePeer& ben = s.Join();
    s.Settle(ben, ada);
    EXPECT_TRUE(SwitchOnAdasPeer("Emote", true));
    EXPECT_TRUE(ben.IsOn(ada, "Emote"));
    EXPECT_TRUE(SwitchOnAdasPeer("Emote", false));
    EXPECT_FALSE(ben.IsOn(ada, "Emote"));
    EXPECT_EQ(ben.Received.Messages.back(),
              "from " + std::to_string(Ada().Player().RawEncoded) + ": " + Body(ada, "Emote", false));
    // The set is empty but still there: the peer goes on tracking the character. A forgotten
    // character gives a null pointer instead.
    EXPECT_TRUE(ben.ActiveStates(ada)->empty());
    EXPECT_TRUE(Ada().ActiveStates(ada)->empty());
}

TEST_F(NetworkCharacterStateManagerTest, AStateSwitchedBeforeTheCharacterSettlesIsSentAndKeptForLaterJoiners) {
    StatePeer& ben = s.Join();
    const std::uint32_t bens = s.SpawnCharacter(ben.Player());
    // Ben's character has settled nowhere yet: his switch still reaches Ada, and his peer
    // keeps it for those who come later.
    EXPECT_TRUE(s.Controller->SetState(ben.Copy(bens), "Sit", true));
    s.Frames(8);
    EXPECT_EQ(*ben.ActiveStates(bens), (States{"Sit"}));
    EXPECT_TRUE(Ada().IsOn(bens, "Sit"));
    // The reference to Ben's peer is used again after this, so Join must not move the peers that
    // already exist.
    StatePeer& cara = s.Join();
    const std::uint32_t caras = s.SpawnCharacter(cara.Player());
    // Only Cara's character settles on Ben's peer. That is enough to make his peer send Cara the
    // kept "Sit", although his own character has still not settled.
    s.Settle(ben, caras);
    s.Frames(8);
    EXPECT_TRUE(cara.IsOn(bens, "Sit"));
    // Once it leaves, a settled character is forgotten too.
    Platform::Character::CharacterEvents::Global().Execute<Platform::Net::PlayerRef, Platform::Engine::GameObject*>(
        "OnPlayerLeftRoom", Ada().Player(), &Ada().Copy(ada));
    // Null rather than an empty set shows that the whole entry is gone. The event was raised by
    // hand, so no player really left the session.
    EXPECT_EQ(Ada().ActiveStates(ada), nullptr);
}

TEST_F(NetworkCharacterStateManagerTest, OnlyTheCharactersOwnerSwitchesItsStatesAnywhere) {
    StatePeer& ben = s.Join();
    s.Settle(ben, ada);
    const std::string benFrom = "from Player:" + std::to_string(ben.Player().RawEncoded);
    struct Case {
        const char* what;
        bool toServer;  // else relayed to Ada
        std::string body;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"a state of Ada's character, relayed", false, Body(ada, "Emote", true),
         "refused StateData " + benFrom + ": it does not own the character"},
        {"a state of Ada's character, to the server", true, Body(ada, "Emote", true),
         "refused StateData " + benFrom + ": it does not own the character"},
        {"a body that is not JSON", false, "{\"TargetPlayerRaw\"",
         "refused StateData " + benFrom + ": it is not a JSON"},
        {"an unknown character", false, Body(999, "Emote", true), "no character has the network object id 999"},
    };
    for (const Case& c : cases) {
        // The first two cases expect the same line, so without clearing the log the second would
        // count 2 instead of 1.
        s.Log.Clear();
        const auto body = Bytes(c.body);
        if (c.toServer) {
            ben.Runner().SendReliableDataToServer(NetworkKeysUtils::CharacterStatesKey, body);
        } else {
            ben.Runner().SendReliableDataToPlayer(Ada().Player(), NetworkKeysUtils::CharacterStatesKey, body);
        }
        s.Frames(8);
        EXPECT_TRUE(Ada().Received.Messages.empty()) << c.what;
        EXPECT_FALSE(Ada().IsOn(ada, "Emote")) << c.what;
        EXPECT_FALSE(s.Server().IsOn(ada, "Emote")) << c.what;
        EXPECT_EQ(s.LinesWith(c.line), 1u) << c.what;
    }
    // Ada's own message of a state her character does not know goes nowhere either.
    s.Log.Clear();
    // Ada owns this character, so the ownership check passes and only the unknown state name can
    // stop the message.
    Ada().Runner().SendReliableDataToPlayer(ben.Player(), NetworkKeysUtils::CharacterStatesKey,
                                            Bytes(Body(ada, "Fly", true)));
    s.Frames(8);
    EXPECT_TRUE(ben.Received.Messages.empty());
    EXPECT_EQ(s.LinesWith("the character has no state \"Fly\""), 1u);
    // A receiver checks again: a body that reached it from another than the owner is refused.
    s.Log.Clear();
    // These calls go straight to Ben's manager, past the server, so only the receiver's own checks
    // are at work.
    ben.States->ProcessEvent(s.Server().Player(), Bytes(Body(ada, "Emote", true)));
    ben.States->ProcessEvent(ben.Player(), Bytes(Body(ada, "Emote", true)));
    ben.States->ProcessEvent(Ada().Player(), Bytes(Body(ada, "Fly", true)));
    ben.States->ProcessEvent(Ada().Player(), Bytes(Body(12345, "Emote", true)));  // dropped silently
    EXPECT_FALSE(ben.IsOn(ada, "Emote"));
    // The server's player, Ben himself and the unknown state "Fly" make three; the unknown id
    // 12345 adds no line.
    EXPECT_EQ(s.LinesWith("refused StateData"), 3u);
    // The same body as the two refused above, now with the owner as sender, shows that the sender
    // alone made the difference.
    ben.States->ProcessEvent(Ada().Player(), Bytes(Body(ada, "Emote", true)));
    EXPECT_TRUE(ben.IsOn(ada, "Emote"));
}

TEST_F(NetworkCharacterStateManagerTest, ASessionsEndForgetsItsRunnerAndPlayers) {
    StatePeer& ben = s.Join();
    // A manager lists the other players and leaves out its own, so with Ada and Ben in the session
    // each set holds one entry.
    EXPECT_EQ(Ada().States->AllPlayers(), (std::set<Platform::Net::PlayerRef>{ben.Player()}));
    EXPECT_EQ(ben.States->AllPlayers(), (std::set<Platform::Net::PlayerRef>{Ada().Player()}));
    ben.Runner().Shutdown();
    s.Frames(10);
    EXPECT_EQ(ben.States->Runner(), nullptr);
    EXPECT_TRUE(ben.States->AllPlayers().empty());
    // Ben's copy of the character outlives the shutdown and serves as the key here, while the
    // manager's entry for it is gone.
    EXPECT_EQ(ben.States->ActiveStates(ben.Copy(ada)), nullptr);
    EXPECT_TRUE(Ada().States->AllPlayers().empty());  // he left
    // A state switched after the end goes nowhere and breaks nothing.
    EXPECT_TRUE(s.Controller->SetState(ben.Copy(ada), "Sit", true));
}

// In host mode the server peer also has a player and owns a character, so it is sender and server
// at once. Both clients must get the state, while the host receives no message of its own.
TEST(NetworkCharacterStateManagerHostTest, AHostsOwnCharacterTellsEveryClientButItself) {
    CharacterStateSession s;
    s.Start(Platform::Net::GameMode::Host, 2);
    StatePeer& host = s.Server();
    const std::uint32_t hosts = s.SpawnCharacter(host.Player());
    s.SettleEverywhere(hosts);
    EXPECT_TRUE(s.Controller->SetState(host.Copy(hosts), "Sit", true));
    s.Frames(8);
    EXPECT_TRUE(s.Client(0).IsOn(hosts, "Sit"));
    EXPECT_TRUE(s.Client(1).IsOn(hosts, "Sit"));
    EXPECT_TRUE(host.Received.Messages.empty());
    // Both spellings are looked for, so a refusal logged with a capital letter is caught as well.
    EXPECT_EQ(s.LinesWith("Refused"), 0u);
    EXPECT_EQ(s.LinesWith("refused"), 0u);
}

TEST(NetworkCharacterStateManagerSceneTest, TheWorldsManagerSwitchesOnTheControllersEvents) {
    CharacterStateSession s;
    // Read before Start, to show that the flag is off by default and that the start turns it on.
    // No client is needed for that: the server's peer is enough.
    EXPECT_FALSE(s.Controller->sendStateChangeEvents);
    s.Start(Platform::Net::GameMode::Server, 0);  // each peer's manager starts with its frames
    EXPECT_TRUE(s.Controller->sendStateChangeEvents);
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
