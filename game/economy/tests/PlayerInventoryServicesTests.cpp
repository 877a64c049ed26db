#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Log/ILogHandler.h"
#include "Platform/Services/Testing/FakeEconomy.h"
#include "game/economy/tests/InventoryTestProgram.h"

namespace Game::Economy::Testing {
namespace {

using Game::Profile::BaseProfileData;
using Strings = std::vector<std::string>;

std::string Error(const Base::Results::APIResponse<>& response) { return response.Error().value_or(""); }

// The inventory over the profile store and the game services' record of the player's
// items; the test counts the item-change announcements.
struct ServicesInventory {
    ServicesInventory()
        : Program([this](Platform::Di::ContainerBuilder& builder) {
              builder.RegisterInstance(Services).As<Platform::Services::IEconomy>();
          }) {
        Changes =
            Program.Program.Container->Resolve<Platform::Bus::ISubscriber<Game::Shop::PlayerItemsChangedEventArgs>>()
                ->Subscribe([this](const Game::Shop::PlayerItemsChangedEventArgs&) { ++Announced; });
    }
    void Saved(Strings ids) {
        BaseProfileData saved;
        saved.Inventory = std::move(ids);
        Program.Profiles->Store(saved);
    }
    // A balance stored in the economy's cache, as the services' poll reports a change made
    // by the server.
    void BalanceChanged() {
        Program.Program.Container->Resolve<Platform::Bus::IPublisher<PlayerCurrencyBalanceChangedEventArgs>>()->Publish(
            PlayerCurrencyBalanceChangedEventArgs(GameCurrencyType::PetFood, 10));
        Program.Program.Loop.Steps(2);
    }

    std::shared_ptr<Platform::Services::Testing::FakeEconomy> Services =
        std::make_shared<Platform::Services::Testing::FakeEconomy>();
    InventoryProgram Program;
    int Announced = 0;
    Platform::Bus::Subscription Changes;
};

// What the services hold is owned beside the profile's items, the catalogue's unknown ids
// too (a pet's item, a hand item), yet never written into the profile: the services keep
// it, and a profile copy would outlive the services' record.
TEST(PlayerInventoryServicesTest, TheServicesItemsAreOwnedButNeverSavedIntoTheProfile) {
    ServicesInventory world;
    world.Saved({"deco-flag"});
    world.Services->Inventory = {"pet-pup", "sword", "deco-flag"};
    world.Program.Ready();
    ASSERT_TRUE(world.Program.Inventory->IsLoaded());
    for (const char* id : {"deco-flag", "pet-pup", "sword"}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(world.Program.Inventory->HasItem(id));
    }
    EXPECT_EQ(Error(world.Program.Add(world.Program.Item("deco-flag"))), "Item already exists in inventory.");

    EXPECT_TRUE(world.Program.Add(world.Program.Item("hat-top")).Success());
    EXPECT_EQ(world.Program.Profiles->Stored<BaseProfileData>()->Inventory, (Strings{"deco-flag", "hat-top"}));
    EXPECT_EQ(world.Program.Inventory->SavedIds(), (Strings{"deco-flag", "hat-top"}));
}

// A services read that fails (not signed in, a locked database) leaves the profile's items
// and a loaded inventory, and says why in the log.
TEST(PlayerInventoryServicesTest, AFailedServicesReadLeavesTheProfilesItems) {
    ServicesInventory world;
    world.Saved({"avatar-knight"});
    world.Services->InventoryFailure = "database is locked";
    world.Program.Ready();
    auto waiting = world.Program.Inventory->WaitForLoadAsync();
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(waiting.IsFaulted());
    EXPECT_TRUE(world.Program.Inventory->IsLoaded());
    EXPECT_TRUE(world.Program.Inventory->HasItem("avatar-knight"));
    EXPECT_TRUE(world.Program.Program.Log.Contains(Platform::Log::LogType::Warning, "database is locked"));
    EXPECT_EQ(world.Program.Program.Log.Count(Platform::Log::LogType::Exception), 0u);

    // A later read that fails too keeps what the last good read had.
    world.Services->InventoryFailure.reset();
    world.Services->Inventory = {"sword"};
    world.BalanceChanged();
    ASSERT_TRUE(world.Program.Inventory->HasItem("sword"));
    world.Services->InventoryFailure = "database is locked";
    world.BalanceChanged();
    EXPECT_TRUE(world.Program.Inventory->HasItem("sword"));
    EXPECT_TRUE(world.Program.Inventory->HasItem("avatar-knight"));
}

// A server's purchase for the student pays, so the balance change it causes brings the
// bought item in and announces it once; a change that brings nothing new announces nothing.
TEST(PlayerInventoryServicesTest, ABalanceChangeBringsInWhatTheServerBought) {
    ServicesInventory world;
    world.Program.Ready();
    ASSERT_FALSE(world.Program.Inventory->HasItem("pet-pup"));
    const int afterLoad = world.Announced;

    world.Services->Inventory = {"pet-pup"};
    world.BalanceChanged();
    EXPECT_TRUE(world.Program.Inventory->HasItem("pet-pup"));
    EXPECT_EQ(world.Announced, afterLoad + 1);
    EXPECT_EQ(world.Program.Inventory->ServicesIds(), Strings{"pet-pup"});

    world.BalanceChanged();
    EXPECT_EQ(world.Announced, afterLoad + 1);
    EXPECT_TRUE(world.Program.Profiles->Stored<BaseProfileData>()->Inventory.empty()) << "nothing saved for it";
}

// One read at a time: changes during a read ask for one more read after it, not one each;
// and a read that answers after the student's load ended changes nothing.
TEST(PlayerInventoryServicesTest, ReadsAfterBalanceChangesRunOneAtATimeForTheirLoadOnly) {
    ServicesInventory world;
    world.Program.Ready();
    world.Services->HoldInventoryReads = true;
    const int before = world.Services->InventoryReads;

    world.BalanceChanged();
    world.BalanceChanged();
    world.BalanceChanged();
    ASSERT_EQ(world.Services->InventoryReads, before + 1);
    world.Services->HeldInventoryReads.back()->TrySetResult({"pet-pup"});
    world.Program.Program.Loop.Steps(2);
    ASSERT_EQ(world.Services->InventoryReads, before + 2) << "one more read for the changes during the first";
    world.Services->HeldInventoryReads.back()->TrySetResult({"pet-pup", "sword"});
    world.Program.Program.Loop.Steps(2);
    EXPECT_TRUE(world.Program.Inventory->HasItem("sword"));
    EXPECT_EQ(world.Services->InventoryReads, before + 2);

    // Ada's read is still out when the game leaves GameReady and Bo's load begins.
    world.BalanceChanged();
    const auto adasRead = world.Services->HeldInventoryReads.back();
    world.Program.Program.SetState(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student-bo"));
    world.Services->HoldInventoryReads = false;
    world.Services->Inventory = {};
    world.Program.Ready("student-bo");
    ASSERT_TRUE(world.Program.Inventory->IsLoaded());
    adasRead->TrySetResult({"pet-pup", "sword", "pet-kitten"});
    world.Program.Program.Loop.Steps(2);
    EXPECT_FALSE(world.Program.Inventory->HasItem("pet-kitten"));
    EXPECT_FALSE(world.Program.Inventory->HasItem("sword"));

    // Bo's own changes still read: the ended read left no mark of a read running.
    world.Services->Inventory = {"pet-kitten"};
    world.BalanceChanged();
    EXPECT_TRUE(world.Program.Inventory->HasItem("pet-kitten"));
}

}  // namespace
}  // namespace Game::Economy::Testing
