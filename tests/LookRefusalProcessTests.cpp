#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkRunner.h"
#include "base/serialization/CompressionUtils.h"
#include "game/multiplayer/Avatar/PlayerAvatarCustomizationSyncer.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"
#include "game/multiplayer/api/Avatar/AvatarPayload.h"
#include "game/profile/api/AvatarCustomizationData.h"
#include "tests/LayerClient.h"
#include "tests/LookLogs.h"
#include "tests/ModifiedClientFixture.h"
#include "tests/SharedWorldFixture.h"

namespace App::Testing {
namespace {

using Game::Multiplayer::AvatarPayload;
using Game::Multiplayer::PlayerAvatarCustomizationSyncer;
using Game::Profile::AvatarCustomizationData;
using Platform::Net::NetworkObject;
using Bytes = std::vector<std::uint8_t>;

// A look the game could send, with its hair as a mark of which payload it is.
AvatarCustomizationData Look(const std::string& mark) {
    AvatarCustomizationData record;
    record.BaseAvatarName = "Kid_Artist";
    record.Hair = mark;
    record.FirstTimeUser = false;
    return record;
}

Bytes Payload(const AvatarCustomizationData& record) {
    const auto payload = AvatarPayload::Encode(record);
    return payload.value_or(Bytes());
}

// The record's JSON with its body size written as the text given, compressed as a payload
// is: a number no parser of doubles takes.
Bytes PayloadWithBodySize(const std::string& bodySize) {
    AvatarCustomizationData record = Look("SM_Chr_Hair_Bob");
    record.BodySizeFactor = 1.125F;
    const Bytes payload = Payload(record);
    const auto inflated = Base::Serialization::CompressionUtils::Decompress(std::span<const std::uint8_t>(payload));
    if (!inflated) return {};
    std::string json(inflated->begin(), inflated->end());
    const std::string member = "\"bodySizeFactor\":1.125";
    const auto at = json.find(member);
    if (at == std::string::npos) return {};
    json.replace(at, member.size(), "\"bodySizeFactor\":" + bodySize);
    const Bytes text(json.begin(), json.end());
    return Base::Serialization::CompressionUtils::Compress(std::span<const std::uint8_t>(text)).value_or(Bytes());
}

// The call's one argument: a byte array, its u32 count (little-endian) and its bytes.
Bytes Argument(const Bytes& payload) {
    Bytes args;
    const auto count = static_cast<std::uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i) args.push_back(static_cast<std::uint8_t>(count >> (8 * i)));
    args.insert(args.end(), payload.begin(), payload.end());
    return args;
}

// The shared world with Ada playing headless and a client of the layer holding Ben's valid
// join ticket beside her, sending looks of his character as a modified client would.
class LookRefusal : public ModifiedClientFixture {
protected:
    void StartSession() {
        ASSERT_NO_FATAL_FAILURE(StartServerForClient());
        ada = &StartPlayer(AdaAccount());
        ASSERT_TRUE(WaitForReady(*ada)) << Describe();
        ASSERT_NO_FATAL_FAILURE(JoinBen());
        using Game::Multiplayer::MultiplayerSpawnContent;
        ASSERT_TRUE(ben->Until([&] {
            own = ben->Own(MultiplayerSpawnContent::PlayerTypeName);
            return own != nullptr;
        })) << Describe();
        benPlayer = std::to_string(ben->Runner().LocalPlayer().RawEncoded);
        ASSERT_TRUE(ben->Until([&] { return ada->Logged("NetworkPlayerInfo: Player:" + benPlayer + " is student"); }))
            << "Ada's peer never had Ben's character\n"
            << Describe();
    }

    bool Share(const Bytes& payload) {
        return ben->SendCall(*own, PlayerAvatarCustomizationSyncer::ShareCall, Argument(payload));
    }
    std::string Refused(const std::string& why) const {
        return std::string(PlayerAvatarCustomizationSyncer::ComponentName) + ": refused " +
               PlayerAvatarCustomizationSyncer::ShareCall + " from Player:" + benPlayer + ": " + why;
    }
    std::string LayerRefused() const {
        return "Refused a remote call from player " + benPlayer + ", object " + std::to_string(own->Id()) + ", call " +
               std::to_string(own->CallNumber(PlayerAvatarCustomizationSyncer::ShareCall)) + ": its object refused it";
    }
    // Every wait after Ben's join is his, so that his connection is served meanwhile.
    bool UntilLogged(SharedWorldProgram& peer, const std::string& line) {
        return ben->Until([&] { return peer.Logged(line); });
    }
    // Until the peer has applied a look of Ben's holding the texts.
    bool UntilLookOn(SharedWorldProgram& peer, const std::vector<std::string>& texts) {
        return ben->Until([&] { return LooksHolding(peer, benPlayer, texts) > 0; });
    }

    SharedWorldProgram* ada = nullptr;
    NetworkObject* own = nullptr;  // Ben's character
    std::string benPlayer;
};

// A payload of 501 bytes and one whose body size is 1e400 are refused by the server, each
// with its reason, and reach no peer; a body size of a million is kept, and every peer
// clamps it to the slider's end as it dresses Ben's copy, saying so. The look sent last is
// behind the others on the same ordered channel: once Ada has it, the server has dealt with
// all of them.
TEST_F(LookRefusal, OversizedAndUnreadableLooksAreRefusedAndAHugeBodyIsClampedOnEveryPeer) {
    ASSERT_NO_FATAL_FAILURE(StartSession());
    const Bytes tooLong(AvatarPayload::MaxPayloadBytes + 1, 0x41);
    const Bytes beyondDoubles = PayloadWithBodySize("1e400");
    ASSERT_FALSE(beyondDoubles.empty());
    AvatarCustomizationData huge = Look("SM_Chr_Hair_Ponytail");
    huge.BodySizeFactor = 1e6F;
    const Bytes hugeBody = Payload(huge);
    ASSERT_FALSE(hugeBody.empty());
    ASSERT_LE(hugeBody.size(), AvatarPayload::MaxPayloadBytes);

    ASSERT_TRUE(Share(tooLong));
    ASSERT_TRUE(Share(beyondDoubles));
    ASSERT_TRUE(Share(hugeBody));
    const std::vector<std::string> clampedLook = {"hair=\"SM_Chr_Hair_Ponytail\"", "bodySizeFactor=1.25 "};
    ASSERT_TRUE(UntilLookOn(*ada, clampedLook)) << "Ada never got the look sent last" << Describe();

    // The server said each before Ada had the look sent last, yet this process may read her
    // pipe first.
    for (const std::string& line :
         {Refused("its payload is 501 bytes, past 500"), Refused("its payload is not JSON: "), LayerRefused()}) {
        EXPECT_TRUE(UntilLogged(*server, line)) << "the server never said: " << line << Describe();
    }
    // Ada applied one look of Ben's, the one kept: none of the refused ones, and the body
    // size within its slider.
    const std::vector<std::string> adasLooks = LooksOn(*ada, benPlayer);
    EXPECT_EQ(adasLooks.size(), 1U) << Describe();
    EXPECT_EQ(LooksHolding(*ada, benPlayer, {"hair=\"SM_Chr_Hair_Bob\""}), 0U) << "Ada's peer saw the 1e400 look";

    // Each peer dressing Ben's copy clamps the body size and says so: Ada's and the server's.
    const std::string clamp = std::string(PlayerAvatarCustomizationSyncer::ComponentName) +
                              ": clamps bodySizeFactor of Player:" + benPlayer + " from 1000000 to 1.25";
    EXPECT_TRUE(UntilLookOn(*server, clampedLook)) << Describe();
    for (SharedWorldProgram* peer : {ada, server}) {
        SCOPED_TRACE(peer->Name());
        EXPECT_TRUE(UntilLogged(*peer, clamp)) << Describe();
        EXPECT_EQ(LooksHolding(*peer, benPlayer, {"bodySizeFactor=1000000"}), 0U) << "a look kept its huge body";
    }
    // The session goes on.
    EXPECT_TRUE(ben->Runner().IsRunning());
    EXPECT_FALSE(server->Logged("OnPlayerLeft:")) << Describe();
}

// The server dresses its copy of Ben only in the hand items he owns: a look naming the
// knight's sword, which he has never bought, leaves the server's copy of him with the
// default hand item (none), and says so; the look itself is kept and reaches Ada.
TEST_F(LookRefusal, ALookNamingAWeaponBenDoesNotOwnGivesTheServersCopyOfHimTheDefault) {
    ASSERT_NO_FATAL_FAILURE(StartSession());
    AvatarCustomizationData armed = Look("SM_Chr_Hair_Spiky");
    armed.SelectedWeapon = "knight-sword";
    ASSERT_TRUE(Share(Payload(armed)));
    const std::vector<std::string> look = {"hair=\"SM_Chr_Hair_Spiky\"", "selectedWeapon=\"knight-sword\""};
    ASSERT_TRUE(UntilLookOn(*server, look)) << Describe();
    ASSERT_TRUE(UntilLookOn(*ada, look)) << Describe();

    EXPECT_TRUE(UntilLogged(*server, "names the hand item knight-sword that its student does not own: not carried"))
        << Describe();
    std::vector<std::string> holdings;
    ASSERT_TRUE(ben->Until([&] {
        holdings = HoldingsOn(*server, benPlayer);
        return holdings.size() >= LooksOn(*server, benPlayer).size() + LooksAgainOn(*server, benPlayer);
    })) << Describe();
    ASSERT_FALSE(holdings.empty());
    for (const HeldItem& item : HeldItemsOf(holdings.back())) {
        EXPECT_NE(item.Id, "sword") << "the server's copy of Ben carries the sword: " << holdings.back() << Describe();
    }
}

}  // namespace
}  // namespace App::Testing
