#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/shop/World/NpcAnimator.h"
#include "game/shop/World/WorldShopsConfig.h"
#include "game/shop/tests/World/WorldShopsFixture.h"

namespace Game::Shop::World::Testing {
namespace {

using Type = WorldElementInputInteractionType;

class NpcAnimatorTest : public WorldShopsTest {
protected:
    NpcAnimatorTest() {
        Platform::Engine::GameObject& object = program.scene->CreateGameObject("Npc");
        animator = object.AddComponent<Platform::Engine::Animator>();
        npcAnimator = object.AddComponent<NpcAnimator>();
        program.container->InjectGameObject(object);
        npc = &object;
    }

    std::map<std::string, int> Triggers() const {
        std::map<std::string, int> times;
        for (const char* name : {"Hovered", "UnHovered", "Clicked"}) {
            if (animator->TimesSet(name) > 0) times[name] = animator->TimesSet(name);
        }
        return times;
    }

    Platform::Engine::GameObject* npc = nullptr;
    Platform::Engine::Animator* animator = nullptr;
    NpcAnimator* npcAnimator = nullptr;
};

TEST_F(NpcAnimatorTest, ThePointerOnTheCharacterSetsItsTriggers) {
    Platform::Engine::GameObject& other = program.scene->CreateGameObject("Other");
    struct Case {
        const char* what;
        Platform::Engine::GameObject* target;
        Type type;
        std::map<std::string, int> expected;
    };
    const std::vector<Case> cases = {
        {"enter", nullptr, Type::PointerEnter, {{"Hovered", 1}}},
        {"exit", nullptr, Type::PointerExit, {{"UnHovered", 1}}},
        {"click", nullptr, Type::PointerClick, {{"Clicked", 1}}},
        {"a drag", nullptr, Type::Drag, {}},
        {"a begun drag", nullptr, Type::BeginDrag, {}},
        {"another object's click", &other, Type::PointerClick, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::Engine::GameObject& object = program.scene->CreateGameObject("Npc");
        animator = object.AddComponent<Platform::Engine::Animator>();
        object.AddComponent<NpcAnimator>();
        program.container->InjectGameObject(object);
        Interact(c.target ? *c.target : object, c.type);
        EXPECT_EQ(Triggers(), c.expected);
    }
}

TEST_F(NpcAnimatorTest, ABlankTriggerNamePlaysNothing) {
    npcAnimator->clickedTriggerName = "";
    Interact(*npc, Type::PointerClick);
    Interact(*npc, Type::PointerEnter);
    EXPECT_EQ(Triggers(), (std::map<std::string, int>{{"Hovered", 1}}));
}

TEST_F(WorldShopsTest, TheShippedPetFoodShopkeeperStandsWithItsGoodsAndOpensItsShop) {
    const auto loaded = Base::Serialization::ConfigAssetLoader::Load<WorldShopsConfig>(
        Platform::Testing::SourceRoot() / "content" / "config" / "WorldShopsConfig.json");
    ASSERT_TRUE(loaded) << loaded.Error();
    ItemsShopNpc& npc = WorldShopsContent::BuildPetFoodShopkeeper(*program.scene, {12.0f, 0.0f, 0.0f}, loaded.Value());
    program.container->InjectGameObject(npc.GetGameObject());
    Platform::Engine::GameObject& object = npc.GetGameObject();
    EXPECT_NE(object.GetComponent<Platform::Physics::CapsuleCollider>(), nullptr);
    auto* animator = object.GetComponent<Platform::Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(object.GetComponent<NpcAnimator>(), nullptr);
    EXPECT_EQ(npc.ShopName, "Pet Food");

    Click(object);
    EXPECT_EQ(animator->TimesSet("Clicked"), 1);
    ASSERT_TRUE(popup.Window->IsVisible());
    std::vector<std::string> prices, amounts, bonuses;
    for (const ShopItemTemplate* tile : Tiles()) {
        prices.push_back(tile->priceText->GetText());
        amounts.push_back(tile->amountText->GetText());
        bonuses.push_back(tile->bonusText->GetGameObject().IsActiveSelf() ? tile->bonusText->GetText() : "-");
        EXPECT_NE(tile->iconImage->GetSprite(), nullptr) << "pet food shows its own icon";
        EXPECT_EQ(tile->DataContext->ShopType(), InGameShopType::PetFood);
        EXPECT_EQ(tile->DataContext->RequiredCurrencyType, Game::Economy::GameCurrencyType::Coin);
    }
    EXPECT_EQ(prices, (std::vector<std::string>{"100", "250", "400"}));
    EXPECT_EQ(amounts, (std::vector<std::string>{"10", "25", "50"}));
    EXPECT_EQ(bonuses, (std::vector<std::string>{"-", "-", "Bonus +20%"}));
}

}  // namespace
}  // namespace Game::Shop::World::Testing
