#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Bus/Interfaces.h"
#include "game/multiplayer/api/Gameplay/NetworkObjectComponent.h"
#include "game/pets/tests/PetWorld.h"
#include "game/shop/api/testing/FakePlayerInventory.h"

namespace Game::Pets::Testing {
namespace {

using Game::Economy::GameCurrencyType;
using Game::Economy::PurchaseItemError;
using Platform::Engine::Vector3;
using Response = Base::Results::APIResponse<>;

template <class T>
T Finished(Platform::Async::Task<T>& task) {
    EXPECT_TRUE(task.IsCompleted());
    return task.GetResult();
}

class PetTaming : public ::testing::Test {
protected:
    PetTaming() { world.Character({1, 0, 0}); }
    PetWorld world;
};

// A taming's food: one piece per 20 of a "Pet Food" price; an item priced in coins
// drops none. Either way the pet starts at level 1.
TEST_F(PetTaming, DropsFoodWorthAPetFoodPrice) {
    const struct {
        GameCurrencyType currency;
        std::int32_t price;
        std::size_t pieces;
    } cases[] = {
        {GameCurrencyType::PetFood, 50, 2}, {GameCurrencyType::PetFood, 10, 1},   {GameCurrencyType::PetFood, 30, 2},
        {GameCurrencyType::PetFood, 70, 4}, {GameCurrencyType::PetFood, 200, 10}, {GameCurrencyType::Coin, 200, 0},
        {GameCurrencyType::Diamond, 50, 0},
    };
    for (const auto& c : cases) {
        world.Food->Spawned.clear();
        FeedablePet& pet = world.MakePet(PetWorld::Item("pup", c.currency, c.price));
        auto task = pet.TryCollectPetAsync(true, std::nullopt);
        ASSERT_TRUE(Finished(task).Success()) << c.price;
        EXPECT_EQ(pet.CurrentLevel(), 1);
        EXPECT_EQ(world.Food->Spawned.size(), c.pieces) << c.price;
        EXPECT_EQ(pet.Owner(), world.Player->character);
    }
}

// A successful taming shows the dialog, makes the local character the owner and
// announces the capture once.
TEST_F(PetTaming, SuccessShowsTheDialogAndAnnouncesTheCapture) {
    FeedablePet& pet = world.MakePet(PetWorld::Item("pup", GameCurrencyType::Coin, 10));
    auto task = pet.TryCollectPetAsync(true, std::nullopt);
    ASSERT_TRUE(Finished(task).Success());
    ASSERT_EQ(world.Dialogs->MessageBoxes.size(), 1u);
    EXPECT_EQ(world.Dialogs->MessageBoxes[0].title, "Tamed!");
    EXPECT_EQ(world.Dialogs->MessageBoxes[0].content, "You tamed Pup");
    ASSERT_TRUE(world.Dialogs->MessageBoxes[0].yesButton.has_value());
    EXPECT_EQ(world.Dialogs->MessageBoxes[0].yesButton->Text, "Great");
    EXPECT_EQ(world.Captures, std::vector<ICollectablePet*>{&pet});
    ASSERT_EQ(world.Purchases->Purchases.size(), 1u);
    EXPECT_EQ(world.Purchases->Purchases[0].Item, pet.DataContext());
}

// The refusals: what the check answers, the text it shows, and that nothing is bought.
TEST_F(PetTaming, RefusalsShowTheirTextAndBuyNothing) {
    const struct {
        const char* name;
        bool owned;
        PurchaseItemError purchase;
        CollectPetError error;
        std::string text;
    } cases[] = {
        {"owned", true, PurchaseItemError::None, CollectPetError::AlreadyOwned, "Already owned"},
        {"invalid item", false, PurchaseItemError::InvalidItem, CollectPetError::InvalidItem, "Invalid item"},
        {"poor", false, PurchaseItemError::NotEnoughCurrency, CollectPetError::NotEnoughCurrency, "Not enough Coins"},
        {"no currency", false, PurchaseItemError::InvalidPurchaseCurrency, CollectPetError::UnknownPurchaseError,
         "No such currency"},
    };
    for (const auto& c : cases) {
        world.Notifications->Toasts.clear();
        world.Purchases->CanPurchase = c.purchase;
        FeedablePet& pet = world.MakePet(PetWorld::Item("pup", GameCurrencyType::Coin, 10));
        if (c.owned) pet.SetOwner(&world.Other({}));
        std::string text;
        EXPECT_EQ(pet.CanCollectPet(text, std::nullopt), c.error) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        auto quiet = pet.TryCollectPetAsync(false, std::nullopt);
        EXPECT_FALSE(Finished(quiet).Success()) << c.name;
        EXPECT_TRUE(world.Notifications->Toasts.empty()) << c.name;
        auto shown = pet.TryCollectPetAsync(true, std::nullopt);
        EXPECT_EQ(Finished(shown).Error().value_or(""), c.text) << c.name;
        ASSERT_EQ(world.Notifications->Toasts.size(), 1u) << c.name;
        EXPECT_EQ(world.Notifications->Toasts[0].Message, c.text);
        EXPECT_EQ(world.Notifications->Toasts[0].Flags, Game::UI::NotificationFlags::All);
        EXPECT_TRUE(world.Purchases->Purchases.empty()) << c.name;
        EXPECT_EQ(pet.CurrentLevel(), 0);
    }
}

// A second taming while the first purchase runs buys nothing; a failed purchase comes
// back unchanged and tames nothing.
TEST_F(PetTaming, OneTamingAtATime) {
    FeedablePet& pet = world.MakePet(PetWorld::Item("pup", GameCurrencyType::PetFood, 40));
    world.Purchases->Hold = true;
    auto first = pet.TryCollectPetAsync(true, std::nullopt);
    auto second = pet.TryCollectPetAsync(true, std::nullopt);
    EXPECT_FALSE(Finished(second).Success());
    EXPECT_EQ(world.Purchases->Purchases.size(), 1u);
    world.Purchases->Answer(Response::FromError("The shop is closed"));
    EXPECT_EQ(Finished(first).Error().value_or(""), "The shop is closed");
    EXPECT_EQ(pet.Owner(), nullptr);
    EXPECT_TRUE(world.Food->Spawned.empty());
    EXPECT_TRUE(world.Captures.empty());

    auto again = pet.TryCollectPetAsync(true, std::nullopt);
    world.Purchases->Answer(Response::FromSuccess());
    EXPECT_TRUE(Finished(again).Success());
    EXPECT_EQ(world.Food->Spawned.size(), 2u);
}

// A pet gone while its purchase runs is left alone when the answer comes.
TEST_F(PetTaming, APetGoneDuringThePurchaseIsNotTouched) {
    FeedablePet& pet = world.MakePet(PetWorld::Item("pup", GameCurrencyType::PetFood, 40));
    world.Purchases->Hold = true;
    auto task = pet.TryCollectPetAsync(true, std::nullopt);
    Platform::Engine::GameObject::Destroy(pet.GetGameObject());
    world.Step();
    world.Purchases->Answer(Response::FromSuccess());
    EXPECT_TRUE(Finished(task).Success());
    EXPECT_TRUE(world.Food->Spawned.empty());
    EXPECT_TRUE(world.Captures.empty());
}

// The inventory decides the owner away from a session: holding the kind's item makes its
// player the owner, losing it sets the pet free; another kind's item does nothing.
TEST_F(PetTaming, TheInventoryDecidesTheOwner) {
    FeedablePet& pet = world.MakePet(PetWorld::Item("pup", GameCurrencyType::Coin, 10));
    auto publisher = world.Container->Resolve<Platform::Bus::IPublisher<Game::Shop::PlayerItemsChangedEventArgs>>();
    Game::Shop::Testing::FakePlayerInventory inventory;
    inventory.PlayerObject = world.Player->character;
    inventory.Items = {"kitten"};
    publisher->Publish(Game::Shop::PlayerItemsChangedEventArgs(&inventory));
    EXPECT_EQ(pet.Owner(), nullptr);
    inventory.Items.insert("pup");
    publisher->Publish(Game::Shop::PlayerItemsChangedEventArgs(&inventory));
    EXPECT_EQ(pet.Owner(), world.Player->character);
    inventory.Items.erase("pup");
    publisher->Publish(Game::Shop::PlayerItemsChangedEventArgs(&inventory));
    EXPECT_EQ(pet.Owner(), nullptr);
}

// A pet whose networked object never spawned (a quest pet a client made) keeps to the
// local road: it tames and levels without a session.
TEST_F(PetTaming, AnUnspawnedNetworkedPetTakesTheLocalRoad) {
    FeedablePet& pet = world.MakePet(PetWorld::Item("pup", GameCurrencyType::PetFood, 20));
    pet.GetGameObject().AddComponent<Game::Multiplayer::NetworkObjectComponent>();
    EXPECT_FALSE(pet.IsNetworked());
    auto task = pet.TryCollectPetAsync(false, std::nullopt);
    EXPECT_TRUE(Finished(task).Success());
    EXPECT_EQ(pet.CurrentLevel(), 1);
    EXPECT_EQ(world.Food->Spawned.size(), 1u);
}

class PetFeeding : public ::testing::Test {
protected:
    PetFeeding() { world.Character({1, 0, 0}); }
    // A pet tamed by the local player, at the level, with the food cost.
    FeedablePet& Tamed(std::int32_t level, std::int32_t feedCost) {
        FeedablePet& pet = world.MakePet(PetWorld::Item("pup", GameCurrencyType::Coin, 10));
        pet.levelsConfig.FeedCost = feedCost;
        auto task = pet.TryCollectPetAsync(false, std::nullopt);
        EXPECT_TRUE(Finished(task).Success());
        world.Economy->Balances[GameCurrencyType::PetFood] = 1000;
        for (int i = pet.CurrentLevel(); i < level; ++i) pet.RunFeedingStep(0);
        world.Food->Spawned.clear();
        EXPECT_EQ(pet.CurrentLevel(), level);
        return pet;
    }
    PetWorld world;
};

// A feeding costs level x FeedCost, spends it once, drops a piece per 20 of it (at least
// one) and raises the level.
TEST_F(PetFeeding, CostsLevelTimesFeedCost) {
    const struct {
        std::int32_t level;
        std::int32_t feedCost;
        std::int32_t cost;
        std::size_t pieces;
    } cases[] = {{1, 20, 20, 1}, {3, 20, 60, 3}, {1, 0, 0, 1}, {2, 10, 20, 1}};
    for (const auto& c : cases) {
        world.Economy->Changes.clear();
        FeedablePet& pet = Tamed(c.level, c.feedCost);
        EXPECT_EQ(pet.CalculateRequiredFood(), c.cost);
        auto task = pet.TryFeedPet(true);
        EXPECT_EQ(Finished(task), PetFeedError::None);
        ASSERT_EQ(world.Economy->Changes.size(), 1u) << c.level;
        EXPECT_EQ(world.Economy->Changes[0], std::make_pair(GameCurrencyType::PetFood, -c.cost));
        EXPECT_EQ(world.Food->Spawned.size(), c.pieces) << c.level << " x " << c.feedCost;
        EXPECT_EQ(pet.CurrentLevel(), c.level + 1);
    }
}

// The check's rules, first failing wins: another's pet before anything, the missing
// balance before the distance.
TEST_F(PetFeeding, RefusalsInTheirOrder) {
    const struct {
        const char* name;
        bool othersPet;
        std::optional<std::int64_t> balance;
        Vector3 feeder;
        PetFeedError error;
        std::string text;
    } cases[] = {
        {"another's pet", true, 1000, {1, 0, 0}, PetFeedError::NotYourPet, "That pet is not yours"},
        {"no balance, far", false, std::nullopt, {50, 0, 0}, PetFeedError::CurrencyNotFound, "No Pet Food"},
        {"poor", false, 19, {1, 0, 0}, PetFeedError::NotEnoughFood, "Not enough Pet Food"},
        {"far", false, 1000, {50, 0, 0}, PetFeedError::TooFar, "Too far"},
        {"fine", false, 20, {1, 0, 0}, PetFeedError::None, ""},
    };
    for (const auto& c : cases) {
        world.Notifications->Toasts.clear();
        world.Economy->Changes.clear();
        FeedablePet& pet = Tamed(1, 20);
        if (c.othersPet) pet.SetOwner(&world.Other({}));
        world.Economy->Balances.clear();
        if (c.balance) world.Economy->Balances[GameCurrencyType::PetFood] = *c.balance;
        world.Character(c.feeder);
        std::string text;
        EXPECT_EQ(pet.CanFeed(text), c.error) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        if (c.error == PetFeedError::None) continue;
        auto task = pet.TryFeedPet(true);
        EXPECT_EQ(Finished(task), c.error) << c.name;
        ASSERT_EQ(world.Notifications->Toasts.size(), 1u) << c.name;
        EXPECT_EQ(world.Notifications->Toasts[0].Message, c.text);
        EXPECT_TRUE(world.Economy->Changes.empty()) << c.name;
        EXPECT_EQ(pet.CurrentLevel(), 1) << c.name;
    }
}

// The level rises only once the "Pet Food" is spent: a refused debit answers NotEnoughFood
// with its text and leaves the pet as it was.
TEST_F(PetFeeding, ARefusedDebitFeedsNothing) {
    FeedablePet& pet = Tamed(2, 10);
    world.Economy->ChangeError = "The economy is away";
    auto task = pet.TryFeedPet(true);
    EXPECT_EQ(Finished(task), PetFeedError::NotEnoughFood);
    EXPECT_EQ(pet.CurrentLevel(), 2);
    EXPECT_TRUE(world.Food->Spawned.empty());
    ASSERT_EQ(world.Notifications->Toasts.size(), 1u);
    EXPECT_EQ(world.Notifications->Toasts[0].Message, "Not enough Pet Food");
    EXPECT_EQ(world.Economy->Balances[GameCurrencyType::PetFood], 1000);

    world.Economy->ChangeError.reset();
    auto again = pet.TryFeedPet(true);
    EXPECT_EQ(Finished(again), PetFeedError::None);
    EXPECT_EQ(pet.CurrentLevel(), 3);
}

// A wild pet may be fed by anyone.
TEST_F(PetFeeding, AWildPetMayBeFed) {
    FeedablePet& pet = world.MakePet(PetWorld::Item("pup", GameCurrencyType::Coin, 10));
    world.Economy->Balances[GameCurrencyType::PetFood] = 0;
    std::string text;
    EXPECT_EQ(pet.CanFeed(text), PetFeedError::None);
}

// A level-2 pet grows to its first scale + 2 x ScaleChangePerFeed over the animation's time.
TEST_F(PetFeeding, GrowsByTheScaleChangePerLevel) {
    FeedablePet& pet = Tamed(1, 0);
    const Vector3 initial = pet.InitialScale();
    auto task = pet.TryFeedPet(false);
    ASSERT_EQ(Finished(task), PetFeedError::None);
    ASSERT_EQ(pet.CurrentLevel(), 2);
    world.Steps(5, 0.02);
    const Vector3 midway = pet.GetGameObject().GetTransform().GetLocalScale();
    EXPECT_GT(midway.x, initial.x);
    EXPECT_LT(midway.x, initial.x + 0.2f - 0.001f);
    world.Steps(15, 0.02);
    const Vector3 grown = pet.GetGameObject().GetTransform().GetLocalScale();
    EXPECT_NEAR(grown.x, initial.x + 0.2f, 1e-4f);
    EXPECT_NEAR(grown.y, initial.y + 0.2f, 1e-4f);
    EXPECT_NEAR(grown.z, initial.z + 0.2f, 1e-4f);
}

}  // namespace
}  // namespace Game::Pets::Testing
