#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Platform/Engine/Quaternion.h"
#include "Platform/Net/NetworkProperty.h"
#include "Platform/Net/NetworkRunner.h"
#include "game/multiplayer/Character/NetworkCharacterCalls.h"
#include "game/multiplayer/Spawning/MultiplayerSpawnContent.h"
#include "game/pets/PetRefusalLog.h"
#include "game/pets/api/PetNetworkType.h"
#include "tests/GameServicesLedger.h"
#include "tests/LayerClient.h"
#include "tests/ModifiedClientFixture.h"
#include "tests/SharedWorldFixture.h"
#include "tests/TempDirectory.h"

namespace App::Testing {
namespace {

using Game::Multiplayer::CallArguments;
using Game::Pets::PetNetworkType;
using Platform::Net::NetworkObject;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;
namespace Calls = Game::Multiplayer::NetworkCharacterCalls;

constexpr const char* PetFood = "PET_FOOD";
constexpr const char* Coins = "COINS";
// The networked types of the two pets and their log names on every peer (their items' ids).
constexpr const char* PupType = "NetworkPup";
constexpr const char* KittenType = "NetworkKitten";
constexpr const char* Pup = "Pet pet-pup";
constexpr const char* Kitten = "Pet pet-kitten";
// Ada's "Pet Food" once the Pup is hers: 80 less its price of 30.
constexpr std::int64_t AdasPetFoodAfterTaming = 50;
// A feeding asking this much food, were the sender's price taken.
constexpr std::int32_t MillionFood = 1000000;

// The first spawned object of the type the peer holds. Each pet kind is spawned once.
NetworkObject* PetOf(NetworkRunner& runner, const std::string& typeName) {
    // Objects are numbered from 1 in spawn order; a short session holds few.
    for (std::uint32_t id = 1; id < 4096; ++id) {
        NetworkObject* object = runner.FindObject(id);
        if (object && object->TypeName() == typeName) return object;
    }
    return nullptr;
}

// Ada plays headless and tames the Pup by her script; then a client of the layer holding
// Ben's valid join ticket joins beside her and sends the pet calls a sound client never
// sends: claims of the Pup and the wild Kitten in her character's name or over her
// ownership, a taming of her Pup, its capture's announcement and a feeding of it asking
// a million pieces of food.
class PetRefusal : public ModifiedClientFixture {
protected:
    void StartSession() {
        ASSERT_NO_FATAL_FAILURE(StartServerForClient());
        // A taming is no call of reach: she asks for it on her way to the Pup.
        const auto file = folder.Path() / "ada.txt";
        std::ofstream(file) << "1 pet Pup\n2 tame\n90 quit\n";
        ada = &StartPlayer(AdaAccount(), {"--script", file.string()});
        ASSERT_TRUE(WaitForLine(*ada, "ScriptedPlayer: line 2 tames")) << Describe();
        std::string adas;
        ASSERT_TRUE(WaitUntil([&] {
            const std::regex line("NetworkPlayerInfo: Player:(\\d+) is student " + AdaAccount().StudentId + " ");
            std::smatch match;
            const std::string log = server->Log();
            if (!std::regex_search(log, match, line)) return false;
            adas = match[1].str();
            return true;
        })) << Describe();
        // The server's own copy: the Pup is hers once the taming's charge went through.
        ASSERT_TRUE(WaitForLine(*server, std::string(Pup) + ": owner Player:" + adas + "\n")) << Describe();

        ASSERT_NO_FATAL_FAILURE(JoinBen());
        using Game::Multiplayer::MultiplayerSpawnContent;
        ASSERT_TRUE(ben->Until([&] {
            own = ben->Own(MultiplayerSpawnContent::PlayerTypeName);
            hers = ben->Others(MultiplayerSpawnContent::PlayerTypeName);
            pup = PetOf(ben->Runner(), PupType);
            kitten = PetOf(ben->Runner(), KittenType);
            return own && hers && pup && kitten;
        })) << "Ben's peer never had both characters and both pets\n"
            << Describe();
        benPlayer = ben->Runner().LocalPlayer();
        adaPlayer = hers->InputAuthority();
        ASSERT_EQ(std::to_string(adaPlayer.RawEncoded), adas);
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
                             CallArguments().Rotation(Platform::Engine::Quaternion::Identity()).Bool(false).Take()) &&
               ben->Until([&] { return ada->Occurrences(replay) > before; });
    }

    // The server logs one refusal of a reason of a pet a second: waiting that long lets
    // the next call's line be the first of its window.
    bool RefusalWindowPasses() {
        const auto end =
            std::chrono::steady_clock::now() +
            std::chrono::milliseconds(static_cast<int>(Game::Pets::PetRefusalLog::IntervalSeconds * 1000) + 200);
        return ben->Until([end] { return std::chrono::steady_clock::now() >= end; });
    }

    static std::string Name(PlayerRef player) { return "Player:" + std::to_string(player.RawEncoded); }
    std::string Refused(const char* pet, const char* call, const std::string& why) const {
        return std::string(pet) + ": refused " + call + " from " + Name(benPlayer) + ": " + why;
    }

    TempDirectory folder;
    SharedWorldProgram* ada = nullptr;
    NetworkObject* own = nullptr;     // Ben's character
    NetworkObject* hers = nullptr;    // Ada's character
    NetworkObject* pup = nullptr;     // Ada's Pup
    NetworkObject* kitten = nullptr;  // a wild Kitten
    PlayerRef benPlayer;
    PlayerRef adaPlayer;
};

// Each call is refused by the server with its own line, no peer sees a change of either
// pet or its capture again, nobody is charged, and the session goes on: Ben's sound call
// afterwards reaches Ada behind all of them.
TEST_F(PetRefusal, AModifiedClientsPetCallsAreRefusedByTheServerSeenByNoPeerAndChargeNobody) {
    ASSERT_NO_FATAL_FAILURE(StartSession());
    GameServicesLedger ledger(data.Path());
    const std::int64_t adasChanges = ledger.Changes(AdaSubject, PetFood);
    const std::int64_t bensFoodChanges = ledger.Changes(BenSubject, PetFood);
    const std::int64_t bensCoinChanges = ledger.Changes(BenSubject, Coins);
    const auto bensFood = ledger.Balance(BenSubject, PetFood);
    const auto bensCoins = ledger.Balance(BenSubject, Coins);
    EXPECT_EQ(ledger.Balance(AdaSubject, PetFood), AdasPetFoodAfterTaming) << Describe();

    auto claim = [](std::uint32_t character) { return CallArguments().UInt(character).Take(); };
    auto feed = [](PlayerRef feeder) { return CallArguments().UInt(feeder.RawEncoded).Int(MillionFood).Take(); };
    struct BadCall {
        std::string What;
        NetworkObject* Pet;
        const char* Call;
        std::vector<std::uint8_t> Arguments;
        // The server's line that says why.
        std::string ServerLine;
    };
    const std::vector<BadCall> calls = {
        {"a claim of Ada's Pup for her character", pup, PetNetworkType::SetOwner, claim(hers->Id()),
         Refused(Pup, PetNetworkType::SetOwner, "the character named is not the sender's")},
        {"a claim of Ada's Pup for Ben's character", pup, PetNetworkType::SetOwner, claim(own->Id()),
         Refused(Pup, PetNetworkType::SetOwner, "another owner holds the pet")},
        {"a claim of the wild Kitten for Ada's character", kitten, PetNetworkType::SetOwner, claim(hers->Id()),
         Refused(Kitten, PetNetworkType::SetOwner, "the character named is not the sender's")},
        {"a claim of the wild Kitten for an object that is no character", kitten, PetNetworkType::SetOwner,
         claim(pup->Id()), Refused(Kitten, PetNetworkType::SetOwner, "the character named is not the sender's")},
        {"a taming of Ada's Pup",
         pup,
         PetNetworkType::TryCollectPetInternal,
         {},
         Refused(Pup, PetNetworkType::TryCollectPetInternal, "another owner holds the pet")},
        {"a feeding of Ada's Pup asking a million food", pup, PetNetworkType::TryPetFeedInternal, feed(benPlayer),
         Refused(Pup, PetNetworkType::TryPetFeedInternal, "the pet is another student's")},
        {"a feeding of Ada's Pup in her name asking a million food", pup, PetNetworkType::TryPetFeedInternal,
         feed(adaPlayer), Refused(Pup, PetNetworkType::TryPetFeedInternal, "the pet is another student's")},
        // The announcement is the server's alone: the layer refuses it before the pet sees it.
        {"an announcement of the Pup's capture",
         pup,
         PetNetworkType::PublishPetCapture,
         {},
         "Refused a remote call from player " + std::to_string(benPlayer.RawEncoded) + ", object " +
             std::to_string(pup->Id()) + ", call " +
             std::to_string(pup->CallNumber(PetNetworkType::PublishPetCapture)) +
             ": its sender lacks the call's source authority"},
    };
    // What the server logged of the pets before, which none of the calls may add to: their
    // owners, levels, captures and food. The taming's food may still be eaten meanwhile.
    const std::vector<std::string> changes = {
        std::string(Pup) + ": owner ",     std::string(Pup) + ": level ",
        std::string(Pup) + ": captured",   "PetFoodSpawnPublisher: Spawned PetFood",
        std::string(Kitten) + ": owner ",  std::string(Kitten) + ": level ",
        std::string(Kitten) + ": captured"};
    std::vector<std::size_t> serverBefore;
    for (const std::string& change : changes) serverBefore.push_back(server->Occurrences(change));
    // Ada's peer gets a pet's changes only while it is in her interest (the tamed Pup comes
    // to her meanwhile): what would show a call taken is named, and the capture, which
    // reaches every copy, is counted.
    const std::vector<std::string> neverOnAdas = {std::string(Pup) + ": owner " + Name(benPlayer) + "\n",
                                                  std::string(Pup) + ": level 2\n",
                                                  std::string(Kitten) + ": owner " + Name(benPlayer) + "\n",
                                                  std::string(Kitten) + ": owner " + Name(adaPlayer) + "\n",
                                                  std::string(Kitten) + ": level ",
                                                  std::string(Kitten) + ": captured"};
    const std::size_t capturesOnAdas = ada->Occurrences(std::string(Pup) + ": captured");

    for (const BadCall& call : calls) {
        SCOPED_TRACE(call.What);
        ASSERT_TRUE(ben->SendCall(*call.Pet, call.Call, call.Arguments)) << "not sent";
        EXPECT_TRUE(ben->Until([&] { return server->Logged(call.ServerLine); }))
            << "the server never said: " << call.ServerLine << Describe();
        ASSERT_TRUE(RefusalWindowPasses());
    }
    ASSERT_TRUE(SoundCallReachesAda()) << "the session did not go on\n" << Describe();

    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(server->Occurrences(changes[i]), serverBefore[i]) << "the server made: " << changes[i] << Describe();
    }
    for (const std::string& line : neverOnAdas) EXPECT_FALSE(ada->Logged(line)) << "Ada's peer saw: " << line;
    EXPECT_EQ(ada->Occurrences(std::string(Pup) + ": captured"), capturesOnAdas) << Describe();
    // Nobody paid for any of it.
    EXPECT_EQ(ledger.Balance(AdaSubject, PetFood), AdasPetFoodAfterTaming);
    EXPECT_EQ(ledger.Changes(AdaSubject, PetFood), adasChanges);
    EXPECT_EQ(ledger.Balance(BenSubject, PetFood), bensFood);
    EXPECT_EQ(ledger.Changes(BenSubject, PetFood), bensFoodChanges);
    EXPECT_EQ(ledger.Balance(BenSubject, Coins), bensCoins);
    EXPECT_EQ(ledger.Changes(BenSubject, Coins), bensCoinChanges);
    // Ada is still in the session, and Ben too.
    EXPECT_TRUE(ben->Runner().IsRunning());
    EXPECT_FALSE(ada->Closed()) << Describe();
    EXPECT_FALSE(server->Logged("OnPlayerLeft:")) << Describe();
}

}  // namespace
}  // namespace App::Testing
