#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Log/ILogHandler.h"
#include "game/economy/tests/InventoryTestProgram.h"
#include "game/world/api/EntitySpawnEventArgs.h"

namespace Game::Economy::Testing {
namespace {

using Game::Profile::BaseProfileData;
using Game::Profile::UserCurrencyData;
using Strings = std::vector<std::string>;

std::string Error(const Base::Results::APIResponse<>& response) { return response.Error().value_or(""); }

TEST(PlayerInventoryTest, AddsAreRefusedUntilTheInventoryHasLoaded) {
    InventoryProgram program;
    const auto avatar = program.Item("avatar-knight");
    EXPECT_EQ(Error(program.Add(avatar)), "The inventory has not loaded yet.");
    EXPECT_EQ(Error(program.Add(std::make_shared<PetFoodPack>())), "The inventory has not loaded yet.");
    EXPECT_TRUE(program.Profiles->Writes.empty());

    program.Ready();
    ASSERT_TRUE(program.Inventory->IsLoaded());
    EXPECT_TRUE(program.Add(avatar).Success());
    EXPECT_TRUE(program.Inventory->HasItem("avatar-knight"));
    EXPECT_EQ(program.Profiles->Stored<BaseProfileData>()->Inventory, Strings{"avatar-knight"});
    EXPECT_EQ(Error(program.Add(avatar)), "Item already exists in inventory.");
    EXPECT_EQ(Error(program.Add(nullptr)), "Item is null or has no id.");
    EXPECT_FALSE(program.Inventory->HasItem(""));
    EXPECT_FALSE(program.Inventory->HasItem(nullptr));

    // A currency pack is never owned: it goes to the economy, every time.
    program.Program.Coins->Load(GameCurrencyType::PetFood, 1);
    const auto pack = std::make_shared<PetFoodPack>();
    EXPECT_TRUE(program.Add(pack).Success());
    EXPECT_TRUE(program.Add(pack).Success());
    EXPECT_FALSE(program.Inventory->HasItem(pack.get()));
    EXPECT_EQ(program.Program.Cached(GameCurrencyType::PetFood), 11);
}

// A missing profile (or a failed read, or game services that did not start) fails the
// load's completion, so the saves waiting on it end instead of waiting for ever.
TEST(PlayerInventoryTest, ALoadThatCannotReadTheProfileFailsItsCompletion) {
    struct Case {
        const char* Name;
        std::function<void(InventoryProgram&)> Break;
    };
    for (const Case& c :
         std::vector<Case>{{"no profile", [](InventoryProgram& p) { p.Profiles->NeverFound = true; }},
                           {"unreadable profile", [](InventoryProgram& p) { p.Profiles->ReadsFail = true; }},
                           {"game services down", [](InventoryProgram& p) { p.GameServices->Fails = true; }}}) {
        SCOPED_TRACE(c.Name);
        InventoryProgram program;
        c.Break(program);
        program.Ready();
        auto waiting = program.Inventory->WaitForLoadAsync();
        ASSERT_TRUE(waiting.IsCompleted());
        EXPECT_TRUE(waiting.IsFaulted());
        EXPECT_FALSE(program.Inventory->IsLoaded());
        EXPECT_EQ(program.Program.Log.Count(Platform::Log::LogType::Exception), 1u);
    }
}

// Ids the catalogue does not know (an item taken out of the shops) stay in the saved
// list; only the known ones count as owned.
TEST(PlayerInventoryTest, SavedIdsTheCatalogueDoesNotKnowAreKept) {
    InventoryProgram program;
    BaseProfileData saved;
    saved.Inventory = {"retired-item", "deco-flag", "deco-flag"};
    program.Profiles->Store(saved);
    program.Ready();
    EXPECT_TRUE(program.Inventory->HasItem("deco-flag"));
    EXPECT_FALSE(program.Inventory->HasItem("retired-item"));
    EXPECT_TRUE(program.Program.Log.Contains(Platform::Log::LogType::Log,
                                             "Item with id retired-item not found in in-game shops config."));
    ASSERT_TRUE(program.Add(program.Item("hat-top")).Success());
    EXPECT_EQ(program.Profiles->Stored<BaseProfileData>()->Inventory,
              (Strings{"deco-flag", "hat-top", "retired-item"}));
}

// Leaving GameReady empties the items and their loaded mark; the next student's load
// shows and writes only that student's items, and a save meant for the first never
// lands in the second's record.
TEST(PlayerInventoryTest, ASwitchOfStudentNeverShowsOrWritesTheOtherStudentsItems) {
    InventoryProgram program;
    BaseProfileData ada;
    ada.Inventory = {"avatar-knight"};
    program.Profiles->Store(ada);
    program.Ready("student-ada");
    ASSERT_TRUE(program.Inventory->HasItem("avatar-knight"));

    program.Program.SetState(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student-bo"));
    EXPECT_FALSE(program.Inventory->IsLoaded());
    EXPECT_FALSE(program.Inventory->HasItem("avatar-knight"));

    program.Ready("student-bo");
    EXPECT_FALSE(program.Inventory->HasItem("avatar-knight"));
    EXPECT_EQ(Error(program.Program.Await(program.Inventory->TryAddItemAsync(program.Item("hat-top"), "student-ada"))),
              "The inventory holds another student's items.");
    EXPECT_TRUE(program.Add(program.Item("deco-flag")).Success());
    EXPECT_EQ(program.Profiles->Stored<BaseProfileData>()->Inventory, Strings{"deco-flag"});
    program.Profiles->CurrentStudent = "student-ada";
    EXPECT_EQ(program.Profiles->Stored<BaseProfileData>()->Inventory, Strings{"avatar-knight"});
}

// The move of legacy balances: each entry set in the economy and removed only when the
// set succeeded; Diamond entries removed unset; a balance that moved meanwhile is not
// overwritten; and a second run sets nothing and writes nothing.
TEST(PlayerInventoryTest, TheCurrencyMoveRemovesOnlyWhatItSetAndRunTwiceWritesOnce) {
    InventoryProgram program;
    BaseProfileData saved;
    saved.Currencies = {{GameCurrencyType::Coin, 120}, {GameCurrencyType::Diamond, 9}, {GameCurrencyType::PetFood, 3}};
    program.Profiles->Store(saved);
    program.Program.Coins->FailNext = 0;
    program.Ready();
    EXPECT_EQ(program.Program.Coins->Sets, (std::vector<std::pair<GameCurrencyType, std::int64_t>>{
                                               {GameCurrencyType::Coin, 120}, {GameCurrencyType::PetFood, 3}}));
    EXPECT_TRUE(program.Program.GameServer->Requests.empty()) << "Diamonds are the platform's";
    EXPECT_TRUE(program.Profiles->Stored<BaseProfileData>()->Currencies.empty());
    const auto writes = program.Profiles->Writes.size();

    program.Program.SetState(std::make_shared<Game::Startup::GameLoadingPlatformDataEventArgs>("student-ada"));
    program.Ready();
    EXPECT_EQ(program.Program.Coins->Sets.size(), 2u);
    EXPECT_EQ(program.Profiles->Writes.size(), writes);
}

TEST(PlayerInventoryTest, AFailingSetKeepsItsEntryForTheNextLoad) {
    InventoryProgram program;
    BaseProfileData saved;
    saved.Currencies = {{GameCurrencyType::Coin, 120}, {GameCurrencyType::PetFood, 3}};
    program.Profiles->Store(saved);
    program.Program.Coins->FailNext = 1;
    program.Ready();
    EXPECT_EQ(program.Profiles->Stored<BaseProfileData>()->Currencies,
              (std::vector<UserCurrencyData>{{GameCurrencyType::Coin, 120}}));
    EXPECT_EQ(program.Program.Cached(GameCurrencyType::Coin), std::nullopt) << "the failed set is taken back";
    EXPECT_EQ(program.Program.Cached(GameCurrencyType::PetFood), 3);

    // The next load moves the rest, and the already moved pet food is not set again.
    program.Program.SetState(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student-ada"));
    program.Profiles->Restart();
    program.Ready();
    EXPECT_TRUE(program.Profiles->Stored<BaseProfileData>()->Currencies.empty());
    EXPECT_EQ(program.Program.Cached(GameCurrencyType::Coin), 120);
    EXPECT_EQ(program.Program.Coins->Sets.size(), 3u);
}

TEST(PlayerInventoryTest, ABalanceThatMovesDuringTheMoveIsNotOverwritten) {
    InventoryProgram program;
    BaseProfileData saved;
    saved.Currencies = {{GameCurrencyType::PetFood, 3}, {GameCurrencyType::Coin, 120}};
    program.Profiles->Store(saved);
    program.Program.Coins->Load(GameCurrencyType::Coin, 40);
    // A reward lands while the first set runs.
    auto subscription =
        program.Program.Container->Resolve<Platform::Bus::ISubscriber<PlayerCurrencyBalanceChangedEventArgs>>()
            ->Subscribe([&program, done = false](const PlayerCurrencyBalanceChangedEventArgs& args) mutable {
                if (done || args.CurrencyType() != GameCurrencyType::PetFood) return;
                done = true;
                program.Program.Coins->Load(GameCurrencyType::Coin, 45);
            });
    program.Ready();
    EXPECT_EQ(program.Program.Cached(GameCurrencyType::Coin), 45);
    EXPECT_EQ(program.Profiles->Stored<BaseProfileData>()->Currencies,
              (std::vector<UserCurrencyData>{{GameCurrencyType::Coin, 120}}));
}

}  // namespace
}  // namespace Game::Economy::Testing

namespace Game::Economy::Testing {
namespace {

// The character controller's inventory on the local character.
class RecordingCharacterInventory final : public Platform::Engine::Component,
                                          public Game::Character::ICharacterItemInventory {
public:
    void PickUp(Platform::Engine::GameObject& pickup, int slot, const std::string& itemIdentifier) override {
        PickedUp.push_back({pickup.GetTransform().GetPosition().x, slot, itemIdentifier});
    }
    struct PickUpCall {
        float X;
        int Slot;
        std::string Item;
    };
    std::vector<PickUpCall> PickedUp;
};

// Bought equipment goes to the local character at once, or when it spawns if it has not.
TEST(PlayerInventoryTest, EquipmentIsHandedToTheLocalCharacter) {
    auto sword = std::make_shared<Game::Shop::EquipmentShopItem>();
    sword->Id = "sword";
    sword->Pickup = [](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
        return parent.GetGameObject().GetScene()->CreateGameObject("Sword pickup", &parent);
    };
    InventoryProgram program({}, true);
    program.Catalogue->EquipmentShopItems = {sword};
    program.Ready();
    ASSERT_TRUE(program.Add(sword).Success());

    auto& engine = program.Program.Loop.Engine()->Get();
    engine.Scenes().RegisterScene("World", [](Platform::Engine::Scene&) {});
    auto& character = engine.Scenes().LoadScene("World").CreateGameObject("Character");
    auto* inventory = character.AddComponent<RecordingCharacterInventory>();
    auto spawns = program.Program.Container->Resolve<Platform::Bus::IPublisher<Game::World::EntitySpawnEventArgs>>();
    spawns->Publish(Game::World::PlayerSpawnEventArgs(&character, true, Game::World::EntitySpawnEventType::Spawned));
    ASSERT_EQ(inventory->PickedUp.size(), 1u);
    EXPECT_EQ(inventory->PickedUp[0].Item, "sword");
    EXPECT_EQ(inventory->PickedUp[0].Slot, -1);
    EXPECT_EQ(inventory->PickedUp[0].X, PlayerInventory::DefaultItemPosition);
    EXPECT_EQ(program.Inventory->Player(), &character);

    Platform::Engine::GameObject::DestroyImmediate(character);
    EXPECT_EQ(program.Inventory->Player(), nullptr);
}

}  // namespace
}  // namespace Game::Economy::Testing
