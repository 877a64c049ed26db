#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Platform/Engine/Animator.h"
#include "game/pets/PetEatStateMachineBehaviour.h"
#include "game/pets/tests/PetWorld.h"

namespace Game::Pets::Testing {
namespace {

using Game::Economy::GameCurrencyType;
using Platform::Engine::Vector3;

class PetBehaviour : public ::testing::Test {
protected:
    FeedablePet& Pet(Vector3 position = {}) {
        return world.MakePet(PetWorld::Item("pup", GameCurrencyType::Coin, 10), position);
    }
    PetWorld world;
};

// Wild, a pet wanders at its own stopping distance; tamed, it follows its owner at half
// the configured distance plus the drawn share of it.
TEST_F(PetBehaviour, WildWandersTamedFollowsItsOwner) {
    FeedablePet& pet = Pet();
    world.Step();
    Platform::Ai::AISystem& agent = *pet.Agent();
    EXPECT_FLOAT_EQ(agent.StoppingDistance, 1.25f);
    EXPECT_EQ(agent.GetFollowTarget(), nullptr);
    EXPECT_FLOAT_EQ(pet.FollowDistance(), 4.0f);

    Platform::Engine::GameObject& owner = world.Character({5, 0, 0});
    pet.SetOwner(&owner);
    world.Step();
    EXPECT_EQ(agent.GetFollowTarget(), &owner.GetTransform());
    EXPECT_FLOAT_EQ(agent.FollowingStoppingDistance, 4.0f);

    pet.SetOwner(nullptr);
    world.Step();
    EXPECT_EQ(agent.GetFollowTarget(), nullptr);
}

// A pet goes for the nearest of its pieces at the food stopping distance.
TEST_F(PetBehaviour, GoesForTheNearestPiece) {
    FeedablePet& pet = Pet();
    world.DropFood(pet, {0, 0, 8});
    PetFood& near = world.DropFood(pet, {0, 0, 6});
    world.DropFood(pet, {0, 0, 9});
    world.Step();
    EXPECT_EQ(pet.CurrentFood(), &near);
    EXPECT_EQ(pet.Agent()->GetFollowTarget(), &near.GetTransform());
    EXPECT_FLOAT_EQ(pet.Agent()->FollowingStoppingDistance, 0.5f);
}

// When a pet eats: at once facing reached food; after about 3 s near food behind it; after
// about 15 s of trying when it never gets there.
TEST(PetEating, EatsWhenFacingAfterThreeSecondsNearOrFifteenTrying) {
    const struct {
        const char* name;
        Vector3 food;
        double notBefore;
        double by;
    } cases[] = {
        {"facing, reached", {0, 0, 0.3f}, 0.0, 0.15},
        {"behind, reached", {0, 0, -0.3f}, 2.8, 3.3},
        {"out of reach", {0, 0, 20.0f}, 14.8, 15.3},
    };
    for (const auto& c : cases) {
        PetWorld fresh;
        FeedablePet& pet = fresh.MakePet(PetWorld::Item("pup", GameCurrencyType::Coin, 10));
        PetFood& food = fresh.DropFood(pet, c.food);
        double elapsed = 0.0;
        while (elapsed + 0.1 <= c.notBefore) {
            fresh.Step(0.1);
            elapsed += 0.1;
        }
        EXPECT_FALSE(food.IsBeingEaten) << c.name << " at " << elapsed;
        while (!food.IsBeingEaten && elapsed < c.by) {
            fresh.Step(0.05);
            elapsed += 0.05;
        }
        EXPECT_TRUE(food.IsBeingEaten) << c.name << " by " << c.by;
        ASSERT_EQ(fresh.Eats.size(), 1u) << c.name;
        EXPECT_EQ(fresh.Eats[0], PetInteractionPhase::Started);
        const auto lines = fresh.Log.Messages();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Pet pup: eats food"), 1) << c.name;
        EXPECT_FLOAT_EQ(pet.EatAttemptSeconds(), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(pet.FoodCloseSeconds(), 0.0f) << c.name;
    }
}

// A piece one pet is eating is left alone by a second pet at it.
TEST_F(PetBehaviour, TwoPetsNeverEatOnePiece) {
    FeedablePet& first = Pet();
    FeedablePet& second = Pet({0.1f, 0, 0});
    PetFood& food = world.DropFood(first, {0, 0, 0.3f});
    world.Step();
    ASSERT_TRUE(food.IsBeingEaten);
    world.ShowFood(second, food);
    food.IsBeingEaten = true;  // the second pet heard of it after the first began
    world.Steps(5);
    EXPECT_EQ(world.Eats.size(), 1u);
    EXPECT_EQ(second.CurrentFood(), &food);
}

// A piece that goes leaves the list; the target is dropped only when it was that piece.
TEST_F(PetBehaviour, ADespawnRemovesThePieceThatWent) {
    FeedablePet& pet = Pet();
    PetFood& target = world.DropFood(pet, {0, 0, 4});
    PetFood& other = world.DropFood(pet, {0, 0, 9});
    world.Step();
    ASSERT_EQ(pet.CurrentFood(), &target);

    world.RemoveFood(pet, other);
    EXPECT_EQ(pet.CurrentFood(), &target);
    EXPECT_EQ(pet.FoodOnGround(), 1u);
    EXPECT_TRUE(world.Eats.empty());

    world.RemoveFood(pet, target);
    EXPECT_EQ(pet.CurrentFood(), nullptr);
    EXPECT_EQ(pet.FoodOnGround(), 0u);
    EXPECT_EQ(world.Eats, std::vector<PetInteractionPhase>{PetInteractionPhase::Ended});
    world.Step();
    EXPECT_EQ(pet.Agent()->GetFollowTarget(), nullptr);
}

// Food of another pet is not this pet's to eat.
TEST_F(PetBehaviour, IgnoresAnotherPetsFood) {
    FeedablePet& pet = Pet();
    FeedablePet& other = Pet({3, 0, 0});
    world.DropFood(other, {0, 0, 0.2f});
    world.Step();
    EXPECT_EQ(pet.FoodOnGround(), 0u);
    EXPECT_EQ(other.FoodOnGround(), 1u);
}

// Leaving the eat state hands the eaten piece back to the food service; with no piece it
// hands back nothing.
TEST_F(PetBehaviour, LeavingTheEatStateReturnsTheFood) {
    FeedablePet& pet = Pet();
    auto* animator = pet.GetGameObject().AddComponent<Platform::Engine::Animator>();
    animator->AddState("Idle");
    animator->AddState("Eat");
    animator->AddStateBehaviour("Eat", std::make_shared<PetEatStateMachineBehaviour>());

    animator->Play("Eat");
    animator->Play("Idle");
    EXPECT_TRUE(world.Food->Returns.empty());

    PetFood& food = world.DropFood(pet, {0, 0, 0.3f});
    world.Step();
    animator->Play("Eat");
    EXPECT_TRUE(world.Food->Returns.empty());
    animator->Play("Idle");
    ASSERT_EQ(world.Food->Returns.size(), 1u);
    EXPECT_EQ(world.Food->Returns[0].Food, &food);
    EXPECT_EQ(world.Food->Returns[0].Pet, &pet.GetGameObject().GetTransform());
}

// A pet without an agent skips its step instead of failing.
TEST_F(PetBehaviour, WithoutAnAgentTheStepIsSkipped) {
    Platform::Engine::GameObject& object = world.Character({});
    auto* pet = object.AddComponent<WanderingPet>();
    world.Container->InjectGameObject(object);
    pet->Step(0.1f);
    world.Step();
    EXPECT_EQ(pet->Agent(), nullptr);
}

}  // namespace
}  // namespace Game::Pets::Testing
