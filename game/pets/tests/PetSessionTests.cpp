#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/pets/tests/PetSession.h"
#include "game/shop/api/testing/FakePlayerInventory.h"

namespace Game::Pets::Testing {
namespace {

using Game::Economy::GameCurrencyType;
using Platform::Engine::Vector3;

bool Logged(const Platform::Testing::RecordingLogHandler& log, const std::string& line) {
    const auto messages = log.Messages();
    return std::find(messages.begin(), messages.end(), line) != messages.end();
}
bool LoggedStart(const Platform::Testing::RecordingLogHandler& log, const std::string& start) {
    for (const auto& message : log.Messages())
        if (message.rfind(start, 0) == 0) return true;
    return false;
}

// Ada and Ben, each with a character near one pet, Ada holding 100 "Pet Food" and Ben 500.
class PetCalls : public ::testing::Test {
protected:
    void SetUp() override {
        session.Start(2);
        pet = session.Spawn(PetNetworkType::TypeName, {});
        ada = session.SpawnCharacter(Ada(), {1, 0, 0});
        ben = session.SpawnCharacter(Ben(), {-1, 0, 0});
        adaPlayer = Ada().Runner().LocalPlayer().RawEncoded;
        benPlayer = Ben().Runner().LocalPlayer().RawEncoded;
        session.Charges->Wallets[adaPlayer].PetFood = 100;
        session.Charges->Wallets[benPlayer].PetFood = 500;
        for (auto& peer : session.Peers) peer->Economy->Balances[GameCurrencyType::PetFood] = 100;
    }
    PetPeer& Ada() { return session.Client(0); }
    PetPeer& Ben() { return session.Client(1); }

    // Ada tames the pet through her copy and the server's charge.
    void AdaTames() {
        auto taming = Ada().Pet(pet)->TryCollectPetAsync(true, std::nullopt);
        ASSERT_TRUE(session.Session.Until([&] { return taming.IsCompleted(); }));
        const auto answer = taming.GetResult();
        ASSERT_TRUE(answer.Success()) << answer.Error().value_or("");
        ASSERT_TRUE(session.Session.Until([&] { return Ben().Pet(pet)->Owner() != nullptr; }));
    }

    PetSession session;
    std::uint32_t pet = 0, ada = 0, ben = 0;
    std::uint32_t adaPlayer = 0, benPlayer = 0;
};

// A taming is charged once by the server, sets the owner and level 1 on every peer, drops
// the price's food on the server and announces the capture everywhere.
TEST_F(PetCalls, TamingIsChargedByTheServerAndSeenEverywhere) {
    AdaTames();
    EXPECT_EQ(session.Charges->Purchases, (std::vector<std::pair<std::uint32_t, std::string>>{{adaPlayer, "pup"}}));
    EXPECT_EQ(session.Charges->Wallets[adaPlayer].PetFood, 60);
    EXPECT_TRUE(Ada().Economy->Changes.empty());
    for (auto& peer : session.Peers) {
        EXPECT_EQ(PetSession::OwnerOn(*peer, pet), ada);
        EXPECT_EQ(peer->Pet(pet)->CurrentLevel(), 1);
    }
    EXPECT_EQ(Ben().Pet(pet)->Owner(), Ben().Find(ada));
    EXPECT_EQ(session.Server().Food->Spawned.size(), 2u);
    EXPECT_TRUE(Ada().Food->Spawned.empty());
    ASSERT_TRUE(session.Session.Until([&] { return !Ben().Captures.empty(); }));
    EXPECT_EQ(Ada().Captures.size(), 1u);
    EXPECT_EQ(Ada().Dialogs->MessageBoxes.size(), 1u);
    // Each peer logs the change it saw once.
    session.Session.Frames(20);
    const auto messages = session.Log.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Pet pup: owner Player:" + std::to_string(adaPlayer)), 3);
}

// The server's answer reaches the asker even while the pet is out of the asker's interest
// (frozen there): a taming asked from afar is answered, never awaited for good.
TEST_F(PetCalls, AnAskerOutOfThePetsInterestStillHearsItsAnswer) {
    session.Server().Runner().FindObject(pet)->SetPosition({500, 0, 0});
    ASSERT_TRUE(session.Session.Until([&] { return !Ada().Runner().FindObject(pet)->IsInInterest(); }));
    auto taming = Ada().Pet(pet)->TryCollectPetAsync(false, std::nullopt);
    ASSERT_TRUE(session.Session.Until([&] { return taming.IsCompleted(); }));
    EXPECT_TRUE(taming.GetResult().Success()) << taming.GetResult().Error().value_or("");
}

// A feed is priced by the server at level x FeedCost and debited once; the level rises on
// every peer.
TEST_F(PetCalls, FeedingIsDebitedByTheServer) {
    AdaTames();
    auto feeding = Ada().Pet(pet)->TryFeedPet(true);
    ASSERT_TRUE(session.Session.Until([&] { return feeding.IsCompleted(); }));
    EXPECT_EQ(feeding.GetResult(), PetFeedError::None);
    EXPECT_EQ(session.Charges->Debits, (std::vector<std::pair<std::uint32_t, std::int32_t>>{{adaPlayer, 10}}));
    EXPECT_TRUE(Ada().Economy->Changes.empty());
    ASSERT_TRUE(session.Session.Until([&] { return Ben().Pet(pet)->CurrentLevel() == 2; }));
    EXPECT_TRUE(Logged(session.Log, "Pet pup: level 2"));
}

// Forged calls: a claim naming another's character, a feed of another's pet asking a
// million pieces, and a capture announcement from a client. Each is refused with its line,
// costs nothing and changes nothing anywhere.
TEST_F(PetCalls, ForgedCallsAreRefused) {
    Platform::Net::ByteWriter claim;
    claim.U32(ada);
    PetSession::Call(Ben(), pet, PetNetworkType::SetOwner, claim.Data());
    session.Session.Frames(10);
    EXPECT_EQ(PetSession::OwnerOn(session.Server(), pet), 0);
    EXPECT_TRUE(LoggedStart(session.Log, "Pet pup: refused RPC_SetOwner from Player:" + std::to_string(benPlayer)));

    AdaTames();
    Platform::Net::ByteWriter forged;
    forged.U32(adaPlayer);
    forged.I32(1000000);
    PetSession::Call(Ben(), pet, PetNetworkType::TryPetFeedInternal, forged.Data());
    Platform::Net::ByteWriter steal;
    steal.U32(ben);
    PetSession::Call(Ben(), pet, PetNetworkType::SetOwner, steal.Data());
    PetSession::Call(Ben(), pet, PetNetworkType::PublishPetCapture);
    session.Session.Frames(10);
    EXPECT_TRUE(session.Charges->Debits.empty());
    EXPECT_EQ(session.Charges->Purchases.size(), 1u);
    EXPECT_EQ(PetSession::OwnerOn(session.Server(), pet), ada);
    EXPECT_EQ(session.Server().Pet(pet)->CurrentLevel(), 1);
    EXPECT_EQ(session.Server().Food->Spawned.size(), 2u);
    EXPECT_EQ(Ada().Captures.size(), 1u);
    EXPECT_TRUE(LoggedStart(session.Log, "Pet pup: refused RPC_TryPetFeedInternal from Player:" +
                                             std::to_string(benPlayer) + ": the pet is another student's"));
}

// A double click feeds once: the second feed arrives while the first is being charged.
TEST_F(PetCalls, OneFeedingAtATime) {
    AdaTames();
    session.Charges->Hold = true;
    PetSession::Call(Ada(), pet, PetNetworkType::TryPetFeedInternal, std::vector<std::uint8_t>(8, 0));
    PetSession::Call(Ada(), pet, PetNetworkType::TryPetFeedInternal, std::vector<std::uint8_t>(8, 0));
    session.Session.Frames(10);
    EXPECT_EQ(session.Charges->Debits.size(), 1u);
    session.Charges->Release();
    session.Session.Frames(10);
    EXPECT_EQ(session.Server().Pet(pet)->CurrentLevel(), 2);
    EXPECT_EQ(session.Charges->Debits.size(), 1u);
}

// A double click tames once, and a taming asked again by the owner neither resets the level
// nor drops more food.
TEST_F(PetCalls, OneTamingAtATimeAndOnce) {
    session.Charges->Hold = true;
    PetSession::Call(Ada(), pet, PetNetworkType::TryCollectPetInternal);
    PetSession::Call(Ada(), pet, PetNetworkType::TryCollectPetInternal);
    session.Session.Frames(10);
    EXPECT_EQ(session.Charges->Purchases.size(), 1u);
    session.Charges->Release();
    ASSERT_TRUE(session.Session.Until([&] { return PetSession::OwnerOn(Ben(), pet) == ada; }));
    auto feeding = Ada().Pet(pet)->TryFeedPet(false);
    ASSERT_TRUE(session.Session.Until([&] { return feeding.IsCompleted(); }));
    ASSERT_EQ(session.Server().Pet(pet)->CurrentLevel(), 2);
    PetSession::Call(Ada(), pet, PetNetworkType::TryCollectPetInternal);
    Platform::Net::ByteWriter claim;
    claim.U32(ada);
    PetSession::Call(Ada(), pet, PetNetworkType::SetOwner, claim.Data());
    session.Session.Frames(10);
    EXPECT_EQ(session.Charges->Purchases.size(), 1u);
    EXPECT_EQ(session.Server().Pet(pet)->CurrentLevel(), 2);
    EXPECT_EQ(session.Server().Food->Spawned.size(), 3u);
}

// A student whose inventory holds the kind claims the pet from the inventory; the server
// checks the holding and charges nothing.
TEST_F(PetCalls, AnInventoryClaimOfAHeldItemIsFree) {
    session.Charges->Wallets[adaPlayer].Items.insert("pup");
    Game::Shop::Testing::FakePlayerInventory inventory;
    inventory.PlayerObject = Ada().Find(ada);
    inventory.Items = {"pup"};
    Ada().Services->Resolve<Platform::Bus::IPublisher<Game::Shop::PlayerItemsChangedEventArgs>>()->Publish(
        Game::Shop::PlayerItemsChangedEventArgs(&inventory));
    ASSERT_TRUE(session.Session.Until([&] { return PetSession::OwnerOn(Ben(), pet) == ada; }));
    EXPECT_TRUE(session.Charges->Purchases.empty());
    EXPECT_EQ(session.Server().Pet(pet)->CurrentLevel(), 0);
    EXPECT_EQ(Ada().Pet(pet)->Owner(), Ada().Find(ada));
}

// A refused charge tames nothing: the asker hears why and nobody owns the pet.
TEST_F(PetCalls, ARefusedChargeTamesNothing) {
    session.Charges->Wallets[adaPlayer].PetFood = 10;
    auto taming = Ada().Pet(pet)->TryCollectPetAsync(true, std::nullopt);
    ASSERT_TRUE(session.Session.Until([&] { return taming.IsCompleted(); }));
    EXPECT_FALSE(taming.GetResult().Success());
    EXPECT_EQ(PetSession::OwnerOn(session.Server(), pet), 0);
    EXPECT_EQ(session.Server().Pet(pet)->CurrentLevel(), 0);
    EXPECT_TRUE(session.Server().Food->Spawned.empty());
}

// The owner's character leaving the session sets the pet free on every peer.
TEST_F(PetCalls, TheOwnersDespawnFreesThePet) {
    AdaTames();
    session.Server().Runner().Despawn(*session.Server().Runner().FindObject(ada));
    ASSERT_TRUE(session.Session.Until([&] {
        for (auto& peer : session.Peers)
            if (PetSession::OwnerOn(*peer, pet) != 0 || peer->Pet(pet)->Owner() != nullptr) return false;
        return true;
    }));
    EXPECT_TRUE(Logged(session.Log, "Pet pup: owner none"));
}

// The host plays as well as serves: it tames and feeds its pet like any client, charged
// through the same checks.
TEST(PetHost, TamesAndFeedsLikeAnyone) {
    PetSession session;
    session.Start(0, Platform::Net::GameMode::Host);
    PetPeer& host = session.Server();
    const std::uint32_t pet = session.Spawn(PetNetworkType::TypeName, {});
    const std::uint32_t character = session.SpawnCharacter(host, {1, 0, 0});
    const std::uint32_t player = host.Runner().LocalPlayer().RawEncoded;
    session.Charges->Wallets[player].PetFood = 100;
    host.Economy->Balances[GameCurrencyType::PetFood] = 100;

    auto taming = host.Pet(pet)->TryCollectPetAsync(true, std::nullopt);
    ASSERT_TRUE(session.Session.Until([&] { return taming.IsCompleted(); }));
    const auto tamed = taming.GetResult();
    ASSERT_TRUE(tamed.Success()) << tamed.Error().value_or("");
    EXPECT_EQ(PetSession::OwnerOn(host, pet), character);

    auto feeding = host.Pet(pet)->TryFeedPet(true);
    ASSERT_TRUE(session.Session.Until([&] { return feeding.IsCompleted(); }));
    EXPECT_EQ(feeding.GetResult(), PetFeedError::None);
    EXPECT_EQ(host.Pet(pet)->CurrentLevel(), 2);
    EXPECT_EQ(session.Charges->Debits, (std::vector<std::pair<std::uint32_t, std::int32_t>>{{player, 10}}));
    EXPECT_EQ(session.Charges->Wallets[player].PetFood, 50);
}

}  // namespace
}  // namespace Game::Pets::Testing
