#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "Platform/Net/NetworkTransform.h"
#include "game/character/api/ICharacterAttributes.h"
#include "game/multiplayer/Character/NetworkCharacter.h"
#include "game/multiplayer/Character/NetworkCharacterAnimatorMonitor.h"
#include "game/multiplayer/Character/NetworkCharacterAttributesMonitor.h"
#include "game/multiplayer/Character/NetworkCharacterCalls.h"
#include "game/multiplayer/Character/NetworkCharacterStateManager.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"
#include "game/multiplayer/api/NetworkKeysUtils.h"
#include "tests/LayerClient.h"
#include "tests/ModifiedClientFixture.h"
#include "tests/SharedWorldFixture.h"

namespace App::Testing {
namespace {

using Game::Multiplayer::CallArguments;
using Game::Multiplayer::NetworkCharacter;
using Game::Multiplayer::NetworkCharacterAnimatorMonitor;
using Game::Multiplayer::NetworkCharacterAttributesMonitor;
using Game::Multiplayer::NetworkCharacterStateManager;
using Game::Multiplayer::NetworkEntitySlotId;
using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;
using Platform::Net::NetworkObject;
using Platform::Net::PlayerRef;
namespace Calls = Game::Multiplayer::NetworkCharacterCalls;

constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
// The default loadout's sword, in slot 0 with its slash as action 0.
constexpr std::uint32_t Sword = 101;
constexpr int SwordSlot = 0;
constexpr int SlashAction = 0;
// An item id of no item at all: no copy holds it.
constexpr std::uint32_t UnheldWeapon = 103;
// Far beyond the map of the test content, whose slots lie near (500, 0, 560).
const Vector3 AcrossTheMap{-4000.0F, 0.0F, -4000.0F};

// The shared world with Ada playing headless and a client of the layer holding Ben's
// valid join ticket beside her. A part of the character logs each refusal of a reason of
// its own, so each bad call below has its own line.
class CharacterRefusal : public ModifiedClientFixture {
protected:
    // The server, Ada ready, and Ben joined and seeing his character and hers, while hers
    // sees his.
    void StartSession() {
        ASSERT_NO_FATAL_FAILURE(StartServerForClient());
        ada = &StartPlayer(AdaAccount());
        ASSERT_TRUE(WaitForReady(*ada)) << Describe();
        ASSERT_NO_FATAL_FAILURE(JoinBen());
        using Game::Multiplayer::MultiplayerSpawnContent;
        ASSERT_TRUE(ben->Until([&] {
            own = ben->Own(MultiplayerSpawnContent::PlayerTypeName);
            hers = ben->Others(MultiplayerSpawnContent::PlayerTypeName);
            return own && hers;
        })) << Describe();
        benPlayer = ben->Runner().LocalPlayer();
        adaPlayer = hers->InputAuthority();
        ASSERT_TRUE(ben->Until([&] { return ada->Logged("NetworkPlayerInfo: " + Name(benPlayer) + " is student"); }))
            << "Ada's peer never had Ben's character\n"
            << Describe();
    }

    // Ben turns, as a sound client does, and Ada replays it: behind every call he sent
    // before on the same ordered channel, so that the server has dealt with all of those.
    bool SoundCallReachesAda() {
        const std::string replay = " replays " + std::string(Calls::SetRotation) + " on " + Name(benPlayer);
        const std::size_t before = ada->Occurrences(replay);
        return ben->SendCall(*own, Calls::SetRotation,
                             CallArguments().Rotation(Quaternion::Identity()).Bool(false).Take()) &&
               ben->Until([&] { return ada->Occurrences(replay) > before; });
    }

    static std::string Name(PlayerRef player) { return "Player:" + std::to_string(player.RawEncoded); }
    std::string Refused(const char* component, const std::string& operation, const std::string& why) const {
        return std::string(component) + ": refused " + operation + " from " + Name(benPlayer) + ": " + why;
    }
    // The layer's own refusal of a call, before any component sees it.
    std::string LayerRefused(NetworkObject& object, const char* call, const std::string& why) const {
        return "Refused a remote call from player " + std::to_string(benPlayer.RawEncoded) + ", object " +
               std::to_string(object.Id()) + ", call " + std::to_string(object.CallNumber(call)) + ": " + why;
    }

    SharedWorldProgram* ada = nullptr;
    NetworkObject* own = nullptr;   // Ben's character
    NetworkObject* hers = nullptr;  // Ada's character
    PlayerRef benPlayer;
    PlayerRef adaPlayer;
};

// A modified client sends what no sound client sends to the character's parts: values out
// of range or not finite, names of what does not exist, a state of another's character,
// impacts and pushes in another's name or far away. The server refuses each with its line,
// no peer replays any, and the session goes on: the client's sound call afterwards reaches
// Ada, behind all of them on the same ordered channel.
TEST_F(CharacterRefusal, AModifiedClientsCallsAreRefusedByTheServerSeenByNoPeerAndTheSessionGoesOn) {
    ASSERT_NO_FATAL_FAILURE(StartSession());
    // Energy: a fighter's health, which an owner may raise by a question's reward at most.
    const std::string attribute = Game::Character::ICharacterAttributes::EnergyAttributeName;
    auto sendAttribute = [this, attribute](const std::string& name, float value) {
        return [this, name, value] {
            return ben->SendCall(*own, NetworkCharacterAttributesMonitor::SendAttributeCall,
                                 CallArguments().Text(name).Float(value).Take());
        };
    };
    auto onOwn = [this](const char* call, std::vector<std::uint8_t> args, PlayerRef target = {}) {
        return [this, call, args, target] { return ben->SendCall(*own, call, args, target); };
    };
    // As a sound client does, Ben takes his loadout and draws his sword first: his
    // impacts name its slash.
    ASSERT_TRUE(ben->SendCall(*own, Calls::LoadDefaultLoadout, {}));
    ASSERT_TRUE(
        ben->SendCall(*own, Calls::EquipUnequipItem, CallArguments().UInt(Sword).Int(SwordSlot).Bool(true).Take()));
    ASSERT_TRUE(ben->Until([&] {
        return ada->Logged(" replays " + std::string(Calls::EquipUnequipItem) + " on " + Name(benPlayer));
    })) << "Ada never saw Ben draw his sword\n"
        << Describe();
    Vector3 at;
    ASSERT_TRUE(ben->Until([&] {
        const auto pose = Platform::Net::NetworkProperty<Platform::Net::NetworkPose>(
                              *own, Platform::Net::NetworkTransform::DefaultProperty)
                              .Get();
        at = pose.Position;
        return pose.IsWritten();
    })) << Describe();
    // A slash's impact: its source Ben's sword on a character, `impact` the object struck.
    auto impact = [this](std::uint32_t sourceCharacter, std::uint32_t struck, Vector3 point, Vector3 direction) {
        return CallArguments()
            .Int(SwordSlot)
            .Int(SlashAction)
            .Int(0)
            .Int(1)
            .Slot(NetworkEntitySlotId::FromObjectId(0))
            .Slot(NetworkEntitySlotId::FromNetworkId(sourceCharacter))
            .Slot(NetworkEntitySlotId::FromNetworkId(own->Id()))
            .Slot(NetworkEntitySlotId::FromNetworkId(struck))
            .Slot(NetworkEntitySlotId::FromNetworkId(struck))
            .Vector(point)
            .Vector(direction)
            .Float(1.0F)
            .Take();
    };
    const Vector3 up{0.0F, 1.0F, 0.0F};
    Game::Multiplayer::StateData state;
    state.SetPlayer(hers->Id());
    state.StateName = "Emote";
    state.PlayerReceivedAllStateEvents = true;
    const std::vector<std::uint8_t> stateBytes = state.ToBytes();

    struct BadCall {
        std::string What;
        std::function<bool()> Send;
        // A line of the server's log that says why (it may end in a figure not named here).
        std::string ServerLine;
        // What Ada's log would say had she replayed it; empty: nothing of hers to check.
        std::string Replay;
    };
    const std::vector<BadCall> calls = {
        {"an attribute of 10^9, the first set",
         sendAttribute(attribute, 1e9F),
         std::string(NetworkCharacterAttributesMonitor::ComponentName) + ": clamped \"" + attribute + "\" from " +
             Name(benPlayer) + " from ",
         {}},
        {"a fall of the attribute", sendAttribute(attribute, 0.0F), {}, {}},
        {"an attribute of 10^9 after the first set",
         sendAttribute(attribute, 1e9F),
         Refused(NetworkCharacterAttributesMonitor::ComponentName, NetworkCharacterAttributesMonitor::SendAttributeCall,
                 "a rise of \"" + attribute + "\" by "),
         {}},
        {"an attribute of NaN",
         sendAttribute(attribute, NotANumber),
         Refused(NetworkCharacterAttributesMonitor::ComponentName, NetworkCharacterAttributesMonitor::SendAttributeCall,
                 "the value of \"" + attribute + "\" is not finite"),
         {}},
        {"an attribute of an unknown name",
         sendAttribute("Invincibility", 5.0F),
         Refused(NetworkCharacterAttributesMonitor::ComponentName, NetworkCharacterAttributesMonitor::SendAttributeCall,
                 "the character has no attribute \"Invincibility\""),
         {}},
        {"a state of Ada's character",
         [this, stateBytes] {
             return ben->SendData(Game::Multiplayer::NetworkKeysUtils::CharacterStatesKey, stateBytes, adaPlayer) ==
                    Platform::Net::SendResult::Sent;
         },
         Refused(NetworkCharacterStateManager::ComponentName, NetworkCharacterStateManager::OperationName,
                 "it does not own the character of network object " + std::to_string(hers->Id())),
         " replays " + std::string(NetworkCharacterStateManager::OperationName)},
        {"an impact in Ada's name", onOwn(Calls::InvokeMeleeImpactModules, impact(hers->Id(), hers->Id(), at, up)),
         Refused(NetworkCharacter::ComponentName, Calls::InvokeMeleeImpactModules,
                 "an impact in another character's name"),
         " replays " + std::string(Calls::InvokeMeleeImpactModules)},
        {"an impact across the map by its point",
         onOwn(Calls::InvokeMeleeImpactModules, impact(own->Id(), hers->Id(), AcrossTheMap, up)),
         Refused(NetworkCharacter::ComponentName, Calls::InvokeMeleeImpactModules, "an impact point beyond "),
         " replays " + std::string(Calls::InvokeMeleeImpactModules)},
        // Its point is Ben's own, its collider Ada's, a slot away: the hit rebuilt on it is far.
        {"an impact across the map by its collider",
         onOwn(Calls::InvokeMeleeImpactModules, impact(own->Id(), hers->Id(), at, up)),
         Refused(NetworkCharacter::ComponentName, Calls::InvokeMeleeImpactModules, "a rebuilt hit beyond "),
         " replays " + std::string(Calls::InvokeMeleeImpactModules)},
        {"item parameters of slot 1000",
         onOwn(NetworkCharacterAnimatorMonitor::SynchronizeItemParametersCall,
               CallArguments().Int(1000).Int(0).Int(0).Int(0).Take(), adaPlayer),
         Refused("NetworkCharacterAnimatorMonitor", NetworkCharacterAnimatorMonitor::SynchronizeItemParametersCall,
                 "slot 1000 is outside 0 to "),
         " replays " + std::string(NetworkCharacterAnimatorMonitor::SynchronizeItemParametersCall)},
        {"a push of NaN",
         onOwn(Calls::PushRigidbody,
               CallArguments().UInt(hers->Id()).Vector({NotANumber, 0.0F, 0.0F}).Vector({0.0F, 0.0F, 0.0F}).Take()),
         Refused(NetworkCharacter::ComponentName, Calls::PushRigidbody, "a force that is not finite"),
         " replays " + std::string(Calls::PushRigidbody)},
        {"a push across the map",
         onOwn(Calls::PushRigidbody,
               CallArguments().UInt(hers->Id()).Vector({1.0F, 0.0F, 0.0F}).Vector(AcrossTheMap).Take()),
         Refused(NetworkCharacter::ComponentName, Calls::PushRigidbody, "a point beyond "),
         " replays " + std::string(Calls::PushRigidbody)},
        {"a bool event naming a typed event",
         onOwn(Calls::ExecuteBoolEvent, CallArguments().Text("OnCharacterAttachLookSource").Bool(true).Take()),
         Refused(NetworkCharacter::ComponentName, Calls::ExecuteBoolEvent,
                 "an event \"OnCharacterAttachLookSource\" not declared with one bool"),
         " replays " + std::string(Calls::ExecuteBoolEvent) + " on " + Name(benPlayer)},
        {"an equip of a weapon Ben's copy does not hold",
         onOwn(Calls::EquipUnequipItem, CallArguments().UInt(UnheldWeapon).Int(0).Bool(true).Take()),
         Refused(NetworkCharacter::ComponentName, Calls::EquipUnequipItem,
                 "an equip of an item its copy does not hold"),
         " replays " + std::string(Calls::EquipUnequipItem)},
    };
    // What Ada had replayed before: the loadout and the sword are Ben's sound calls.
    std::vector<std::size_t> replaysBefore;
    for (const BadCall& call : calls) replaysBefore.push_back(call.Replay.empty() ? 0 : ada->Occurrences(call.Replay));
    for (const BadCall& call : calls) EXPECT_TRUE(call.Send()) << call.What << ": not sent";
    ASSERT_TRUE(SoundCallReachesAda()) << "the session did not go on\n" << Describe();

    for (std::size_t i = 0; i < calls.size(); ++i) {
        const BadCall& call = calls[i];
        SCOPED_TRACE(call.What);
        if (!call.ServerLine.empty()) {
            // The server said it before Ada heard the later call, yet this process may read
            // her pipe first.
            EXPECT_TRUE(ben->Until([&] { return server->Logged(call.ServerLine); }))
                << "the server never said: " << call.ServerLine;
        }
        if (!call.Replay.empty()) {
            EXPECT_EQ(ada->Occurrences(call.Replay), replaysBefore[i]) << "Ada's peer saw it: " << call.Replay;
        }
    }
    // Her character stays where she keeps it, as the server tells Ben.
    const auto herPose = Platform::Net::NetworkProperty<Platform::Net::NetworkPose>(
                             *hers, Platform::Net::NetworkTransform::DefaultProperty)
                             .Get();
    EXPECT_LT(Vector3::Distance(herPose.Position, at), 2.0F * SlotSpacing) << "Ada's character was moved";
    // Of the attribute's four sets, the first and the fall took.
    EXPECT_EQ(server->Occurrences(" replays " + std::string(NetworkCharacterAttributesMonitor::SendAttributeCall) +
                                  " on " + Name(benPlayer)),
              2U)
        << Describe();
    // Ada is still in the session, and Ben too.
    EXPECT_TRUE(ben->Runner().IsRunning());
    EXPECT_FALSE(ada->Closed()) << Describe();
    EXPECT_FALSE(server->Logged("OnPlayerLeft:")) << Describe();
}

// What the layer refuses before any part of the character sees it: a call on another's
// character and one past the size limit. The layer logs one such refusal of a sender per
// interval, so each is the first of its own session.
struct LayerCase {
    const char* Name;
    bool OnAdasCharacter;
    const char* Call;
    std::vector<std::uint8_t> (*Arguments)();
    const char* Why;
};

class CharacterRefusalLayer : public CharacterRefusal, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(CharacterRefusalLayer, TheServerRefusesTheCallNoPeerSeesItAndTheSessionGoesOn) {
    ASSERT_NO_FATAL_FAILURE(StartSession());
    const LayerCase& bad = GetParam();
    NetworkObject& target = bad.OnAdasCharacter ? *hers : *own;
    const std::string replay = " replays " + std::string(bad.Call);
    const std::size_t before = ada->Occurrences(replay);
    ASSERT_TRUE(ben->SendCall(target, bad.Call, bad.Arguments()));
    ASSERT_TRUE(SoundCallReachesAda()) << "the session did not go on\n" << Describe();
    EXPECT_TRUE(ben->Until([&] { return server->Logged(LayerRefused(target, bad.Call, bad.Why)); })) << Describe();
    EXPECT_EQ(ada->Occurrences(replay), before) << "Ada's peer saw it";
    EXPECT_FALSE(server->Logged("OnPlayerLeft:")) << Describe();
}

INSTANTIATE_TEST_SUITE_P(
    CharacterRefusalByTheLayer, CharacterRefusalLayer,
    ::testing::Values(LayerCase{"AMoveOfAdasCharacter", true, Calls::SetPosition,
                                [] { return CallArguments().Vector(AcrossTheMap).Bool(true).Take(); },
                                "its sender lacks the call's source authority"},
                      LayerCase{"ABoolEventOfAdasCharacter", true, Calls::ExecuteBoolEvent,
                                [] { return CallArguments().Text("OnShowUI").Bool(false).Take(); },
                                "its sender lacks the call's source authority"},
                      // A call's object (4 bytes) and number (2) with 507 bytes of arguments make 513.
                      LayerCase{"ACallOf513Bytes", false, Calls::ChangeModels,
                                [] { return std::vector<std::uint8_t>(507, 0x41); }, "513 bytes, past 512"}),
    [](const ::testing::TestParamInfo<LayerCase>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace App::Testing
