#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "AbilitySession.h"
#include "Platform/Character/Jump.h"
#include "Platform/Character/MoveTowards.h"
#include "Platform/Character/SpeedChange.h"
#include "Platform/Net/ByteCodec.h"
#include "game/multiplayer/Character/NetworkLocomotionHandler.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"

namespace Game::Multiplayer::Tests {
namespace {

using Platform::Character::AbilityStartData;
using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;
using Syncer = NetworkCharacterAbilitySyncer;

std::string Player(const Platform::Net::Tests::Peer& peer) {
    return "Player:" + std::to_string(peer.Runner->LocalPlayer().RawEncoded);
}

// The start data's own format: a tag per element, and nothing that does not decode whole.
TEST(AbilityStartData, ElementsTravelTaggedInAnyOrderAndComeBackTheSame) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        AbilityStartData data;
        std::vector<float> raw;
    };
    for (const Case& test : {Case{"none", {}, {}}, Case{"one vector", {Vector3{1, 2, 3}}, {1, 1, 2, 3}},
                             Case{"vector, rotation, vector, vector",
                                  {Vector3{1, 2, 3}, Quaternion{0, 0, 0, 1}, Vector3{4, 5, 6}, Vector3{7, 8, 9}},
                                  {1, 1, 2, 3, 2, 0, 0, 0, 1, 1, 4, 5, 6, 1, 7, 8, 9}},
                             Case{"rotations first",
                                  {Quaternion{0, 1, 0, 0}, Quaternion{0, 0, 1, 0}, Vector3{-1, 0, 0.5f}},
                                  {2, 0, 1, 0, 0, 2, 0, 0, 1, 0, 1, -1, 0, 0.5f}}}) {
        EXPECT_EQ(Syncer::SerializeStartData(test.data), test.raw) << test.name;
        const auto back = Syncer::DeserializeStartData(test.raw);
        ASSERT_TRUE(back.has_value()) << test.name;
        EXPECT_EQ(*back, test.data) << test.name;
    }

    struct Refused {
        const char* name;
        std::vector<float> raw;
    };
    for (const Refused& test :
         {Refused{"a bare vector without its tag", {1, 2, 3}}, Refused{"an unknown tag", {3, 1, 2, 3}},
          Refused{"a vector cut short", {1, 1, 2}}, Refused{"a rotation cut short", {1, 1, 2, 3, 2, 0, 0, 1}},
          Refused{"a tag left over", {1, 1, 2, 3, 1}}, Refused{"a NaN", {1, nan, 2, 3}},
          Refused{"an infinite tag", {std::numeric_limits<float>::infinity(), 0, 0, 0}},
          Refused{"a zero rotation", {2, 0, 0, 0, 0}}}) {
        EXPECT_FALSE(Syncer::DeserializeStartData(test.raw).has_value()) << test.name;
    }
    const auto normalised = Syncer::DeserializeStartData(std::vector<float>{2, 0, 0, 0, 2});
    ASSERT_TRUE(normalised.has_value());
    EXPECT_EQ(std::get<Quaternion>(normalised->front()), (Quaternion{0, 0, 0, 1})) << "a rotation comes back unit";
}

TEST(AbilityStartData, TheCallsArgumentsAreLittleEndianWords) {
    EXPECT_EQ(Syncer::EncodeAbilityActive(true, 258, false),
              (std::vector<std::uint8_t>{1, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0, 0}));
    const std::vector<float> raw{1.0f};
    EXPECT_EQ(Syncer::EncodeStartAbility(false, 3, raw),
              (std::vector<std::uint8_t>{0, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0x00, 0x00, 0x80, 0x3f}));
}

// The player template: its input handler before its locomotion (a frame's input moves it that
// frame), the fall and jump abilities, and the syncer's calls on the character's type as the
// owner's to send.
TEST(AbilityTemplate, ThePlayerCarriesTheAbilityPartsAndDeclaresTheCalls) {
    Platform::Testing::ScopedRecordingLogHandler log;
    Platform::Testing::SteppedEngine engine;
    engine.Get().Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
    Platform::Engine::Scene& scene = engine.Get().Scenes().LoadScene("World");
    Platform::Engine::GameObject& root = scene.CreateGameObject("Players");
    Platform::Engine::GameObject& player = MultiplayerSpawnContent::CreatePlayer(root.GetTransform());
    const auto components = player.GetComponents<Platform::Engine::Component>();
    const auto at = [&components](const Platform::Engine::Component* component) {
        return std::find(components.begin(), components.end(), component) - components.begin();
    };
    auto* locomotion = player.GetComponent<Platform::Character::CharacterLocomotion>();
    ASSERT_NE(locomotion, nullptr);
    ASSERT_NE(player.GetComponent<NetworkLocomotionHandler>(), nullptr);
    EXPECT_LT(at(player.GetComponent<NetworkLocomotionHandler>()), at(locomotion));
    EXPECT_NE(player.GetComponent<NetworkCharacterAbilitySyncer>(), nullptr);
    EXPECT_NE(player.GetComponent<NetworkCharacterAbilityUpdater>(), nullptr);
    EXPECT_NE(locomotion->GetAbility<Platform::Character::Fall>(), nullptr);
    EXPECT_NE(locomotion->GetAbility<Platform::Character::Jump>(), nullptr);
    EXPECT_NE(locomotion->GetAbility<Platform::Character::MoveTowards>(), nullptr);
    EXPECT_NE(locomotion->GetAbility<Platform::Character::SpeedChange>(), nullptr);

    const Platform::Net::NetworkObjectTypeInfo type = MultiplayerSpawnContent::PlayerTypeInfo();
    for (const char* name : {Syncer::OnAbilityActiveCall, Syncer::StartAbilityCall}) {
        const auto call = std::find_if(type.Calls.begin(), type.Calls.end(),
                                       [name](const Platform::Net::NetworkRpcInfo& c) { return c.Name == name; });
        ASSERT_NE(call, type.Calls.end()) << name;
        EXPECT_EQ(call->Sources, Platform::Net::RpcSources::InputAuthority) << name;
        EXPECT_FALSE(call->InvokeLocal) << name;
        EXPECT_TRUE(call->Arguments.has_value()) << name;
    }
}

class AbilityReplication : public AbilitySession {
protected:
    AbilityReplication() { _ada = SpawnCharacter(Ada->Runner->LocalPlayer()); }

    CharacterCopy& AdaOn(Platform::Net::Tests::Peer& peer) { return Copy(peer, _ada); }

    std::uint32_t _ada = 0;
};

// Each start and stop on the owner's copy is replayed on every other copy, and never again on
// the sender's; ability and item ability alike.
TEST_F(AbilityReplication, StartsAndStopsReachEveryOtherCopyNeverTheSender) {
    struct Case {
        const char* name;
        NotedAbility* CharacterCopy::*ability;
        const char* call;
    };
    for (const Case test : {Case{"ability", &CharacterCopy::Aim, "RPC_OnAbilityActive(Aim, "},
                            Case{"item ability", &CharacterCopy::Equip, "RPC_OnAbilityActive(Equip, "}}) {
        NotedAbility& own = *(AdaOn(*Ada).*test.ability);
        ASSERT_TRUE(AdaOn(*Ada).Locomotion->TryStartAbility(own)) << test.name;
        Session.Frames(5);
        for (auto* peer : {Server, Ben}) {
            EXPECT_TRUE((AdaOn(*peer).*test.ability)->IsActive()) << test.name;
            EXPECT_EQ((AdaOn(*peer).*test.ability)->Starts, 1) << test.name;
        }
        EXPECT_EQ(own.Starts, 1) << test.name << ": not replayed on the sender";
        ASSERT_TRUE(AdaOn(*Ada).Locomotion->TryStopAbility(own)) << test.name;
        Session.Frames(5);
        for (auto* peer : {Server, Ben}) EXPECT_FALSE((AdaOn(*peer).*test.ability)->IsActive()) << test.name;
        EXPECT_EQ(Replays(std::string(test.call) + "true)", *Ada), 2u) << test.name << ": the server and Ben";
        EXPECT_EQ(Replays(std::string(test.call) + "false)", *Ada), 2u) << test.name;
    }
}

// Only the owner sends: the server's copy and Ben's are subscribed or not, but starting an
// ability there reaches no one.
TEST_F(AbilityReplication, CopiesThatAreNotTheOwnersSendNothing) {
    for (auto* peer : {Server, Ben}) {
        ASSERT_TRUE(AdaOn(*peer).Locomotion->TryStartAbility(*AdaOn(*peer).Guard));
    }
    Session.Frames(5);
    EXPECT_FALSE(AdaOn(*Ada).Guard->IsActive());
    EXPECT_EQ(AdaOn(*Server).Guard->Starts, 1);
    EXPECT_EQ(AdaOn(*Ben).Guard->Starts, 1);
    EXPECT_FALSE(Log.Contains(Platform::Log::LogType::Log, "replays"));
}

// A copy is not asked whether the ability may start (it started on the owner); the fall still
// is, so a standing copy told to fall keeps standing.
TEST_F(AbilityReplication, CopiesSkipTheCanStartCheckButNotForTheFall) {
    for (auto* peer : {Server, Ben}) AdaOn(*peer).Aim->MayStart = false;
    ASSERT_TRUE(AdaOn(*Ada).Locomotion->TryStartAbility(*AdaOn(*Ada).Aim));
    const auto fall = Syncer::EncodeAbilityActive(false, AdaOn(*Ada).Fall->Index(), true);
    EXPECT_EQ(Ada->Runner->Rpc(Object(*Ada, _ada), Syncer::OnAbilityActiveCall, fall), Platform::Net::SendResult::Sent);
    Session.Frames(5);
    for (auto* peer : {Server, Ben}) {
        EXPECT_TRUE(AdaOn(*peer).Aim->IsActive());
        EXPECT_GE(AdaOn(*peer).Aim->Asked, 1) << "asked, the answer not used";
        EXPECT_TRUE(AdaOn(*peer).Locomotion->IsGrounded());
        EXPECT_FALSE(AdaOn(*peer).Fall->IsActive()) << "the fall keeps its check";
    }
    EXPECT_EQ(Replays("RPC_OnAbilityActive(Fall, true)", *Ada), 2u);
}

// When a player's character settles on the owner's peer, the owner sends that player (and no
// one else) its active abilities with their start data, abilities before item abilities.
TEST_F(AbilityReplication, ASettlingPlayerGetsTheActiveAbilitiesWithTheirStartData) {
    const AbilityStartData data{Vector3{1, 2, 3}, Quaternion{0, 0.6f, 0, 0.8f}, Vector3{4, 5, 6}, Vector3{7, 8, 9}};
    AdaOn(*Ada).Aim->Hands = data;
    ASSERT_TRUE(AdaOn(*Ada).Locomotion->TryStartAbility(*AdaOn(*Ada).Equip));
    ASSERT_TRUE(AdaOn(*Ada).Locomotion->TryStartAbility(*AdaOn(*Ada).Aim));
    Session.Frames(5);
    // Ben's copy as a late joiner has it: without the abilities.
    AdaOn(*Ben).Locomotion->StopAllAbilities();
    Log.Clear();

    EnteredRoom(Ben->Runner->LocalPlayer(), nullptr);
    EnteredRoom(Ada->Runner->LocalPlayer(), AdaOn(*Ada).Object);
    Session.Frames(5);
    EXPECT_TRUE(AdaOn(*Ben).Aim->IsActive());
    EXPECT_TRUE(AdaOn(*Ben).Equip->IsActive());
    ASSERT_EQ(AdaOn(*Ben).Aim->Took.size(), 1u);
    EXPECT_EQ(AdaOn(*Ben).Aim->Took.front(), data);
    EXPECT_EQ(AdaOn(*Ben).Equip->Took, std::vector<AbilityStartData>{AbilityStartData{}}) << "none: an empty list";
    EXPECT_TRUE(AdaOn(*Server).Aim->Took.empty()) << "targeted at the settling player only";
    EXPECT_TRUE(AdaOn(*Ada).Aim->Took.empty()) << "never to the character's own player";
    // The server's copy has both active too and hears the settle, but only the owner sends.
    EXPECT_EQ(Replays("RPC_StartAbility(Aim)", *Ada), 1u) << "on Ben's peer alone, from Ada's alone";
    EXPECT_EQ(Replays("RPC_StartAbility(Equip)", *Ada), 1u);

    // With nothing active, a settling player hears nothing.
    AdaOn(*Ada).Locomotion->StopAllAbilities();
    Session.Frames(5);
    Log.Clear();
    EnteredRoom(Ben->Runner->LocalPlayer(), nullptr);
    Session.Frames(5);
    EXPECT_EQ(Replays("RPC_StartAbility(Aim)", *Ada), 0u);
}

// The call takes at most 512 bytes: 123 floats of start data fit, one element more is not sent.
TEST_F(AbilityReplication, StartDataUpToTheCallsLimitArrivesAndOneElementMoreIsNotSent) {
    AbilityStartData fits{Vector3{1, 0, 0}, Vector3{0, 1, 0}};
    for (int i = 0; i < 23; ++i) fits.emplace_back(Quaternion{0, 0, 0, 1});
    ASSERT_EQ(Syncer::SerializeStartData(fits).size(), 123u);
    AbilityStartData over = fits;
    over.emplace_back(Vector3{0, 0, 1});
    struct Case {
        const char* name;
        const AbilityStartData* data;
        bool arrives;
    };
    for (const Case test : {Case{"123 floats", &fits, true}, Case{"one vector more", &over, false}}) {
        AdaOn(*Ben).Aim->Took.clear();
        AdaOn(*Ben).Locomotion->StopAllAbilities();
        AdaOn(*Ada).Aim->Hands = *test.data;
        AdaOn(*Ada).Syncer->SyncStartedAbilityToPlayer(Ben->Runner->LocalPlayer(), AdaOn(*Ada).Aim);
        Session.Frames(5);
        EXPECT_EQ(AdaOn(*Ben).Aim->IsActive(), test.arrives) << test.name;
        EXPECT_EQ(AdaOn(*Ben).Aim->Took.size(), test.arrives ? 1u : 0u) << test.name;
    }
    EXPECT_TRUE(Log.Contains(Platform::Log::LogType::Warning, "past 512; not sent"));
}

// What a modified owner sends that does not decode whole, or names no ability of the copy, is
// refused by every receiver with a line, rate-limited per sender and call; the session goes on.
TEST_F(AbilityReplication, StartDataThatDoesNotDecodeWholeIsRefused) {
    auto send = [this](std::vector<float> raw, int index) {
        const auto args = Syncer::EncodeStartAbility(false, index, raw);
        return Ada->Runner->Rpc(Object(*Ada, _ada), Syncer::StartAbilityCall, args, Ben->Runner->LocalPlayer());
    };
    const std::string refused = "NetworkCharacterAbilitySyncer: refused RPC_StartAbility from " + Player(*Ada) + ": ";
    EXPECT_EQ(send({1, 2, 3}, AdaOn(*Ada).Aim->Index()), Platform::Net::SendResult::Sent);
    EXPECT_EQ(send({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, AdaOn(*Ada).Aim->Index()),
              Platform::Net::SendResult::Sent);
    Session.Frames(5);
    EXPECT_FALSE(AdaOn(*Ben).Aim->IsActive());
    EXPECT_TRUE(AdaOn(*Ben).Aim->Took.empty());
    EXPECT_EQ(Warnings(refused + "its start data does not decode whole"), 1u) << "the second within the interval";

    send({}, 99);
    Session.Frames(5);
    EXPECT_EQ(Warnings(refused + "this copy has no ability 99"), 1u);

    // Bytes that are not whole floats: the layer relays a well-formed byte array, the
    // receiver refuses it.
    Platform::Net::ByteWriter writer;
    writer.I32(0);
    writer.I32(AdaOn(*Ada).Aim->Index());
    writer.U32(3);
    writer.Append(std::vector<std::uint8_t>{1, 2, 3});
    Ada->Runner->Rpc(Object(*Ada, _ada), Syncer::StartAbilityCall, writer.Data(), Ben->Runner->LocalPlayer());
    Session.Frames(5);
    EXPECT_EQ(Warnings(refused + "its arguments do not decode"), 1u);

    EXPECT_EQ(send({1, 1, 2, 3}, AdaOn(*Ada).Aim->Index()), Platform::Net::SendResult::Sent);
    Session.Frames(5);
    EXPECT_TRUE(AdaOn(*Ben).Aim->IsActive()) << "the session goes on";
}

// The late step of a copy's active abilities: the locomotion runs it while enabled, the
// updater once it is switched off, never both and never on the owner's copy.
TEST_F(AbilityReplication, TheUpdaterStepsOnlyRemoteCopiesWhoseLocomotionIsOff) {
    ASSERT_TRUE(AdaOn(*Ada).Locomotion->TryStartAbility(*AdaOn(*Ada).Aim));
    Session.Frames(5);
    struct Case {
        const char* name;
        bool locomotionOn;
        int ownerSteps;
        int copySteps;
    };
    for (const Case test : {Case{"locomotion running", true, 4, 4}, Case{"locomotion off", false, 0, 4}}) {
        for (auto* peer : {Server, Ada, Ben}) {
            AdaOn(*peer).Locomotion->SetEnabled(test.locomotionOn);
            AdaOn(*peer).Aim->LateSteps = 0;
        }
        Session.Frames(4);
        EXPECT_EQ(AdaOn(*Ada).Aim->LateSteps, test.ownerSteps) << test.name;
        EXPECT_EQ(AdaOn(*Ben).Aim->LateSteps, test.copySteps) << test.name;
        EXPECT_EQ(AdaOn(*Server).Aim->LateSteps, test.copySteps) << test.name;
        EXPECT_EQ(AdaOn(*Ben).Guard->LateSteps, 0) << test.name << ": not active";
    }

    AdaOn(*Ben).Aim->FailLate = true;
    Session.Frames(3);
    EXPECT_EQ(AdaOn(*Ben).Aim->LateSteps, 7);
    EXPECT_EQ(Warnings("NetworkCharacterAbilityUpdater: the late step of Aim failed; stepping on"), 1u);
}

}  // namespace
}  // namespace Game::Multiplayer::Tests
