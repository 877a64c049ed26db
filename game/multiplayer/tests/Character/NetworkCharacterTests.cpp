/*
 * Runs characters through whole networked sessions in one process and checks what every peer's
 * copy does. A test spawns a character, advances frames until it settles, then acts through one
 * peer and reads the others' transforms, events, recorded calls and log lines. Sending and
 * arriving are separate: after an operation the session has to be settled before the other copies
 * are read, and the recorded calls are cleared before each step so that what is found belongs to
 * that step. Listeners and timing settings are in place before the spawn they are meant to
 * observe.
 */
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Testing/RecordingLogHandler.h"
#include "game/multiplayer/Character/NetworkCharacterCalls.h"
#include "game/multiplayer/tests/Character/NetCharacterSession.h"

namespace Game::Multiplayer::Tests {
namespace {

using Platform::Character::CharacterEvents;
using Platform::Engine::GameObject;
using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;
using Platform::Net::PlayerRef;
using Platform::Net::SendResult;
namespace Calls = NetworkCharacterCalls;

// Two lower-case digits per byte, in memory order, so expected arguments can be written as text:
// the float 1.0 is stored low byte first and reads "0000803f".
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        // Two digits and the terminating zero that snprintf writes.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", b);
        text += pair;
    }
    return text;
}

// Every peer's "OnPlayerEnteredRoom" and "OnPlayerLeftRoom", as (player, character).
struct RoomEvents {
    // The events are global, so one instance hears the copies of all peers. Both handlers capture
    // this and write into its vectors; a copied or moved instance would leave them pointing at the
    // old one.
    RoomEvents() {
        auto& global = CharacterEvents::Global();
        connections.push_back(global.Register<PlayerRef, GameObject*>(
            "OnPlayerEnteredRoom", std::function<void(PlayerRef, GameObject*)>(
                                       [this](PlayerRef p, GameObject* c) { entered.emplace_back(p, c); })));
        connections.push_back(global.Register<PlayerRef, GameObject*>(
            "OnPlayerLeftRoom", std::function<void(PlayerRef, GameObject*)>(
                                    [this](PlayerRef p, GameObject* c) { left.emplace_back(p, c); })));
    }
    // Compares addresses, because each peer has its own object for the same network id. It returns
    // a count rather than a yes, so a copy that entered twice fails a test that expects 1.
    int EnteredFor(GameObject& character) const {
        int count = 0;
        for (const auto& [player, c] : entered) count += c == &character ? 1 : 0;
        return count;
    }
    std::vector<std::pair<PlayerRef, GameObject*>> entered, left;
    // Declared after the vectors, so the connections are destroyed before the storage their
    // handlers write to.
    std::vector<Platform::Engine::EventConnection> connections;
};

// Durations are written as this times tenths over ten, multiplied first: 50 * 29 / 10 is 1450 / 10
// = 145 frames, or 2.9 seconds. Dividing first would truncate 29 / 10 to 2 and give 100 frames.
constexpr int FramesPerSecond = 50;

TEST(NetworkCharacterSettleTests, ACopySettlesOnceGroundedAfterThreeSecondsAndOnlyTheOwnerKeepsItsLocomotion) {
    NetCharacterSession s;
    // Created before the spawn, so that an event raised too early would be caught as well.
    RoomEvents rooms;
    const std::uint32_t id = s.Spawn(s.Ada().Player());
    s.Session.Frames(FramesPerSecond * 29 / 10);
    for (auto& peer : s.Peers) EXPECT_EQ(rooms.EnteredFor(peer->Character(id)), 0) << "not before three seconds";
    // 25 more frames make 170, or 3.4 seconds, which leaves some slack past the three-second mark
    // without pinning the exact frame.
    s.Session.Frames(FramesPerSecond / 2);
    for (auto& peer : s.Peers) {
        EXPECT_EQ(rooms.EnteredFor(peer->Character(id)), 1);
        EXPECT_TRUE(peer->Network(id).HasSettled());
    }
    // The player in the event is the character's owner, not the peer whose copy raised it;
    // whichever copy settles first must still name Ada.
    EXPECT_EQ(rooms.entered.front().first, s.Ada().Player());
    EXPECT_TRUE(s.Ada().Character(id).GetComponent<Platform::Character::CharacterLocomotion>()->IsEnabled());
    EXPECT_FALSE(s.Ben().Character(id).GetComponent<Platform::Character::CharacterLocomotion>()->IsEnabled());
    EXPECT_FALSE(s.Server().Character(id).GetComponent<Platform::Character::CharacterLocomotion>()->IsEnabled());
}

TEST(NetworkCharacterSettleTests, ACharacterDespawnedAt2Point9SecondsNeverEntersAndIsNotTouchedAgain) {
    NetCharacterSession s;
    RoomEvents rooms;
    const std::uint32_t id = s.Spawn(s.Ada().Player());
    s.Session.Frames(FramesPerSecond * 29 / 10);
    // Despawned by the server a tenth of a second before the copies would settle. The 250 frames
    // that follow run well past that moment, so a wait left pending would show up as an entry.
    s.Server().Runner().Despawn(*s.Server().Runner().FindObject(id));
    s.Session.Frames(FramesPerSecond * 5);
    EXPECT_TRUE(rooms.entered.empty());
    EXPECT_EQ(rooms.left.size(), s.Peers.size()) << "each peer's copy left once";
    // Settling is what switches a copy's locomotion off. Finding it still on at every peer shows
    // that the pending step did not run on the despawned character.
    for (auto& peer : s.Peers) {
        EXPECT_TRUE(peer->Character(id).GetComponent<Platform::Character::CharacterLocomotion>()->IsEnabled());
    }
}

TEST(NetworkCharacterSettleTests, ACharacterThatNeverLandsSettlesAfterTheTimeOutWithALogLine) {
    NetCharacterSession s;
    // Set before the spawn. The time-out is counted after the three seconds, so a character still
    // in the air settles at 3 + 2 = 5 seconds.
    s.Settings->SettleTimeoutSeconds = 2.0f;
    RoomEvents rooms;
    Platform::Testing::ScopedRecordingLogHandler log;
    const std::uint32_t id = s.Spawn(s.Ada().Player(), {500, 50, 0});
    // 245 frames are 4.9 seconds, just short of the limit; the 10 frames added below bring it to
    // 5.1.
    s.Session.Frames(FramesPerSecond * 49 / 10);
    EXPECT_TRUE(rooms.entered.empty()) << "airborne, within the time-out";
    s.Session.Frames(FramesPerSecond / 5);
    for (auto& peer : s.Peers) EXPECT_EQ(rooms.EnteredFor(peer->Character(id)), 1);
    // The expected text stops before the duration, so this check does not depend on how the
    // seconds are printed.
    EXPECT_TRUE(log.Contains(
        Platform::Log::LogType::Warning,
        "NetworkCharacter: Player:" + std::to_string(s.Ada().Player().RawEncoded) + " did not land within"));
    // Giving up on the landing ends in the same state as a landing does: a copy that is not the
    // owner's loses its locomotion.
    EXPECT_FALSE(s.Ben().Character(id).GetComponent<Platform::Character::CharacterLocomotion>()->IsEnabled());
}

// One operation of the owner's copy: the call it sends, its exact arguments, and what the
// others' copies show after replaying it.
struct CallCase {
    const char* What;
    std::function<void(NetworkCharacter&)> Operation;
    // The one call expected at each receiver. The test compares the whole list of names, so an
    // extra call fails it too.
    const char* Call;
    // The arguments as Hex prints them. A bool takes four bytes, and a text is preceded by its
    // length in four bytes.
    const char* Bytes;
    // Run against the server's copy and then Ben's, after the call has reached both.
    std::function<bool(GameObject&)> Replayed;
};

TEST(NetworkCharacterCallTests, EachCallIsReplayedOnEveryOtherCopyNeverOnItsSenderWithItsExactBytes) {
    NetCharacterSession s;
    const std::uint32_t id = s.SpawnSettled(s.Ada().Player());
    ASSERT_FALSE(s.Ben().Runner().FindObject(id)->IsInInterest())
        << "Ben's copy is frozen: calls reach it all the same";
    // Both flags are set by handlers on Ben's copy alone. They still serve when the server's copy
    // is checked, because the session has been settled before either check and Ben's handlers have
    // run by then.
    bool shown = false;
    auto showUi =
        CharacterEvents::Of(s.Ben().Character(id)).Register<bool>("OnShowUI", std::function<void(bool)>([&](bool v) {
                                                                      shown = v;
                                                                  }));
    bool custom = false;
    auto customEvent = CharacterEvents::Of(s.Ben().Character(id))
                           .Register<bool>("OnCustomFlag", std::function<void(bool)>([&](bool v) { custom = v; }));
    // Positions are compared with a tolerance of a millimetre-sized 0.001 units, not bit by bit;
    // the exactness of the call is covered by its bytes.
    auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; };
    // The cases share one character and run in this order: "shown again while hidden" needs the
    // inactive object that "hidden" leaves behind. As an example of the bytes, the bool event
    // starts with 0c000000, the 12 characters of "OnCustomFlag", continues with the name itself
    // and ends with 01000000 for true.
    const std::vector<CallCase> cases = {
        {"position",
         [](NetworkCharacter& c) {
             // Three floats and a bool, 16 bytes: 0000803f, 00000040 and 00004040 are 1, 2 and 3,
             // then 01000000 is true.
             c.SetPosition({1, 2, 3}, true);
         },
         Calls::SetPosition, "0000803f000000400000404001000000",
         [&](GameObject& o) {
             return near(o.GetTransform().GetPosition(), {1, 2, 3});
         }},
        {"rotation",
         [](NetworkCharacter& c) {
             // A half turn about y, sent in the order x, y, z, w. The check takes the absolute
             // value of y because a quaternion and its negation are the same rotation.
             c.SetRotation({0, 1, 0, 0}, false);
         },
         Calls::SetRotation, "000000000000803f000000000000000000000000",
         [](GameObject& o) { return std::abs(o.GetTransform().GetRotation().y) > 0.999f; }},
        {"position and rotation",
         [](NetworkCharacter& c) {
             // 12 bytes of position, 16 of rotation and two bools of 4 make 36. The identity's w
             // of 1 is the seventh group, directly before the bools.
             c.SetPositionAndRotation({4, 0, 0}, Quaternion::Identity(), true, true);
         },
         Calls::SetPositionAndRotation,
         "00008040"
         "00000000"
         "00000000"
         "00000000"
         "00000000"
         "00000000"
         "0000803f"
         "01000000"
         "01000000",
         [&](GameObject& o) {
             return near(o.GetTransform().GetPosition(), {4, 0, 0});
         }},
        {"reset", [](NetworkCharacter& c) { c.ResetRotationPosition(); }, Calls::ResetRotationPosition, "",
         [](GameObject&) { return true; }},
        {"model", [](NetworkCharacter& c) { c.ChangeModels(2); }, Calls::ChangeModels, "02000000",
         [](GameObject& o) { return o.GetComponent<NetworkCharacter>()->ActiveModelIndex() == 2; }},
        {"bool event", [](NetworkCharacter& c) { c.ExecuteBoolEvent("OnCustomFlag", true); }, Calls::ExecuteBoolEvent,
         "0c0000004f6e437573746f6d466c616701000000", [&](GameObject&) { return custom; }},
        {"hidden", [](NetworkCharacter& c) { c.SetActive(false, true); }, Calls::SetActive, "0000000001000000",
         [&](GameObject& o) { return !o.IsActiveSelf() && !shown; }},
        {"shown again while hidden", [](NetworkCharacter& c) { c.SetActive(true, true); }, Calls::SetActive,
         "0100000001000000", [&](GameObject& o) { return o.IsActiveSelf() && shown; }},
    };
    for (const CallCase& test : cases) {
        SCOPED_TRACE(test.What);
        // Without this the calls of earlier cases would stay in the lists, and index 0 below would
        // be the first case's call.
        s.ClearHeard();
        test.Operation(s.Ada().Network(id));
        s.Settle();
        EXPECT_TRUE(s.Ada().Heard[id].empty()) << "never on its sender";
        for (CharacterPeer* peer : {&s.Server(), &s.Ben()}) {
            // An assertion that stops the test, because the next line indexes the first call heard
            // and an empty list would be read out of bounds.
            ASSERT_EQ(peer->CallNames(id), std::vector<std::string>{test.Call});
            EXPECT_EQ(Hex(peer->Heard[id][0].Args), test.Bytes);
            EXPECT_TRUE(test.Replayed(peer->Character(id)));
        }
    }
    // The copies whose locomotion is off still go where they are told.
    (void)showUi;
    (void)customEvent;
}

TEST(NetworkCharacterCallTests, AModelIndexOutsideTheModelsChangesNothingAndASettlingPlayerHearsTheActiveModel) {
    NetCharacterSession s;
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    // The nearest values outside on either side: index 2 is accepted in the call test above, and 3
    // is not.
    for (int index : {-1, 3}) {
        s.Ada().Network(ada).ChangeModels(index);
        s.Settle();
        EXPECT_EQ(s.Ben().Network(ada).ActiveModelIndex(), 0) << index;
    }
    // Switched on the model manager itself instead of through ChangeModels, so the others are
    // expected to learn of it from the announcement made when another player's character settles.
    auto* models = s.Ada().Character(ada).GetComponent<Platform::Character::ModelManager>();
    models->SwitchCharacterModel(*models->GetModels()[1]);
    s.ClearHeard();
    s.SpawnSettled(s.Ben().Player());
    s.Settle();
    EXPECT_EQ(s.Ben().Network(ada).ActiveModelIndex(), 1) << "announced to all when Ben's character settled";
    EXPECT_EQ(s.Server().Network(ada).ActiveModelIndex(), 1);
}

TEST(NetworkCharacterCallTests, AHostsOwnCharacterCountsAsConnectedAndTellsTheClients) {
    // A host is server and player at once, so the character's owner here is the peer that the
    // other tests use as a plain server.
    NetCharacterSession s(Platform::Net::GameMode::Host, 1);
    const std::uint32_t id = s.SpawnSettled(s.Server().Player());
    EXPECT_TRUE(s.Server().Network(id).IsConnected());
    s.Server().Network(id).SetActive(false, false);
    s.Server().Network(id).SetPosition({2, 0, 2}, true);
    s.Settle();
    // Compared as an ordered list: the calls arrive in the order they were made, and hiding the
    // character first does not keep the later position from being delivered.
    EXPECT_EQ(s.Ada().CallNames(id), (std::vector<std::string>{Calls::SetActive, Calls::SetPosition}));
    EXPECT_FALSE(s.Ada().Character(id).IsActiveSelf());
    EXPECT_TRUE(s.Server().Heard[id].empty());
}

// A call a modified client puts on the wire through its layer, past its own character.
struct ForgedCall {
    const char* What;
    const char* Call;
    std::vector<std::uint8_t> Args;
    // Follows the sender in the expected warning. It may be just the start of the reason, as "a
    // point beyond" is, so that a configured distance need not be repeated.
    const char* Why;
};

TEST(NetworkCharacterRefusalTests, TheServerRefusesUnsoundCallsBeforeTheyReachAnyPeerAndEveryReceiverChecksAgain) {
    NetCharacterSession s;
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    const std::uint32_t ben = s.SpawnSettled(s.Ben().Player(), {3, 0.05f, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // These calls carry the full set of arguments, so they decode and are refused for their
    // values. The zero rotation is finite but has no length to divide by, which is why it has a
    // reason apart from the NaN one; the push at 900 is finite as well and fails on distance
    // alone.
    const std::vector<ForgedCall> forged = {
        {"a NaN position", Calls::SetPosition, CallArguments().Vector({nan, 0, 0}).Bool(true).Take(),
         "a position that is not finite"},
        {"an infinite position", Calls::SetPositionAndRotation,
         CallArguments().Vector({0, inf, 0}).Rotation(Quaternion::Identity()).Bool(true).Bool(false).Take(),
         "a position that is not finite"},
        {"a zero rotation", Calls::SetRotation, CallArguments().Rotation({0, 0, 0, 0}).Bool(true).Take(),
         "a rotation of near-zero length"},
        {"a NaN rotation", Calls::SetPositionAndRotation,
         CallArguments().Vector({0, 0, 0}).Rotation({nan, 0, 0, 1}).Bool(true).Bool(false).Take(),
         "a rotation that is not finite"},
        {"a push of NaN", Calls::PushRigidbody, CallArguments().UInt(ben).Vector({nan, 0, 0}).Vector({0, 0, 0}).Take(),
         "a force that is not finite"},
        {"a push across the map", Calls::PushRigidbody,
         CallArguments().UInt(ben).Vector({1, 0, 0}).Vector({900, 0, 0}).Take(), "a point beyond"},
        {"a bool event naming a typed event", Calls::ExecuteBoolEvent,
         CallArguments().Text("OnAbilityWillEquipItem").Bool(true).Take(),
         "an event \"OnAbilityWillEquipItem\" not declared with one bool"},
    };
    Platform::Testing::ScopedRecordingLogHandler log;
    for (const ForgedCall& call : forged) {
        SCOPED_TRACE(call.What);
        s.ClearHeard();
        const Vector3 before = s.Ben().Character(ada).GetTransform().GetPosition();
        // Handed to the runner directly, bypassing the checks of Ada's own NetworkCharacter. The
        // result is still Sent, since the refusal happens on the server after the call has left.
        EXPECT_EQ(s.Ada().Runner().Rpc(*s.Ada().Runner().FindObject(ada), call.Call, call.Args), SendResult::Sent);
        s.Settle();
        for (auto& peer : s.Peers) EXPECT_TRUE(peer->Heard[ada].empty()) << "seen by no peer";
        EXPECT_TRUE(log.Contains(Platform::Log::LogType::Warning,
                                 std::string("NetworkCharacter: refused ") + call.Call +
                                     " from Player:" + std::to_string(s.Ada().Player().RawEncoded) + ": " + call.Why));
        // Ben never received the call, so his copy's check is asked directly. A value in the
        // result is the reason for refusing; an empty one would mean acceptance.
        EXPECT_TRUE(s.Ben().Network(ada).Check(call.Call, call.Args).has_value()) << "a receiver refuses it too";
        const Vector3 after = s.Ben().Character(ada).GetTransform().GetPosition();
        // Exact equality is intended. It also catches a NaN that got through, because a distance
        // computed from NaN compares unequal to 0.
        EXPECT_EQ(Vector3::Distance(before, after), 0.0f);
        // Warnings are limited per interval, so each case waits it out; otherwise the next refusal
        // could go unlogged and its check would fail.
        s.PastRefusalInterval();
    }
    const auto refusals = log.Lines(Platform::Log::LogType::Warning).size();
    // Two refusals in quick succession may add two lines in total, one from each of the two places
    // that log, where unlimited logging would add four.
    for (int i = 0; i < 2; ++i) {
        s.Ada().Runner().Rpc(*s.Ada().Runner().FindObject(ada), forged[0].Call, forged[0].Args);
    }
    s.Settle();
    EXPECT_EQ(log.Lines(Platform::Log::LogType::Warning).size(), refusals + 2)
        << "one line of ours and one of the layer's for two refusals within the interval";
    s.PastRefusalInterval();
    s.ClearHeard();
    // 12 bytes where SetPosition expects 16. The sender does not notice; the failure comes when
    // the arguments are read.
    EXPECT_EQ(s.Ada().Runner().Rpc(*s.Ada().Runner().FindObject(ada), Calls::SetPosition,
                                   CallArguments().Vector({1, 0, 0}).Take()),
              SendResult::Sent);
    s.Settle();
    EXPECT_TRUE(s.Ben().Heard[ada].empty()) << "a call missing its bool does not decode";
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Warning, "it does not decode (its arguments)"));

    // Length 2 is usable, unlike length 0: dividing by it gives {0, 0, 0, 1}, so the call is
    // delivered and w ends at 1.
    s.Ada().Runner().Rpc(*s.Ada().Runner().FindObject(ada), Calls::SetRotation,
                         CallArguments().Rotation({0, 0, 0, 2}).Bool(true).Take());
    s.Settle();
    EXPECT_EQ(s.Ben().CallNames(ada), std::vector<std::string>{Calls::SetRotation});
    const Quaternion rotation = s.Ben().Character(ada).GetTransform().GetRotation();
    EXPECT_NEAR(rotation.w, 1.0f, 1e-5f) << "a long rotation is normalised";
    // A run of refused calls does not cost the sender its session.
    EXPECT_TRUE(s.Ada().Runner().IsRunning());
}

TEST(NetworkCharacterRefusalTests, AnEventNameAtTheCallLimitIsSentAndOneMoreCharacterIsNot) {
    NetCharacterSession s;
    const std::uint32_t ada = s.SpawnSettled(s.Ada().Player());
    // A call's object (4 bytes) and number (2) leave 506 for its arguments: the name's
    // length (4) and the bool (4) leave 498 for the name.
    const std::string atLimit(498, 'e');
    // Receivers refuse an event that is not declared with one bool, so the name is declared on
    // every copy. The longer name needs no declaration because it is stopped before sending.
    for (auto& peer : s.Peers) (void)CharacterEvents::Of(peer->Character(ada)).Declare<bool>(atLimit);
    Platform::Testing::ScopedRecordingLogHandler log;
    s.Ada().Network(ada).ExecuteBoolEvent(atLimit, true);
    s.Ada().Network(ada).ExecuteBoolEvent(atLimit + "e", true);
    s.Settle();
    // Exactly one call arrives: 498 characters fill the 512 bytes, and the 499th makes the 513
    // named in the warning.
    EXPECT_EQ(s.Ben().CallNames(ada), std::vector<std::string>{Calls::ExecuteBoolEvent});
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Warning, "takes 513 bytes, past 512; not sent"));
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
