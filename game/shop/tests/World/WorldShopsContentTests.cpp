#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Physics/Colliders.h"
#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/shop/World/NpcAnimator.h"
#include "game/shop/World/WorldShopsConfig.h"
#include "game/shop/tests/World/WorldShopsFixture.h"

namespace Game::Shop::World::Testing {
namespace {

TEST_F(WorldShopsTest, TheShippedPetFoodShopkeeperStandsWithItsGoodsAndOpensItsShop) {
    const auto loaded = Base::Serialization::ConfigAssetLoader::Load<WorldShopsConfig>(
        Platform::Testing::SourceRoot() / "content" / "config" / "WorldShopsConfig.json");
    ASSERT_TRUE(loaded) << loaded.Error();
    std::vector<Platform::Engine::GameObject*> madeInteractable;
    const auto built = WorldShopsContent::Build(
        *program.scene, {100.0f, 0.0f, 50.0f}, loaded.Value(),
        [&madeInteractable](Platform::Engine::GameObject& object) { madeInteractable.push_back(&object); });
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(madeInteractable, built) << "the composition root makes every shopkeeper interactable";
    Platform::Engine::GameObject& object = *built[0];
    program.container->InjectGameObject(object);
    const auto* found = object.GetComponent<ItemsShopNpc>();
    ASSERT_NE(found, nullptr);
    const ItemsShopNpc& npc = *found;
    EXPECT_EQ(object.GetTransform().GetPosition(), (Platform::Engine::Vector3{112.0f, 0.0f, 50.0f}))
        << "beside the own tower";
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
