/*
 * Checks the real shop content rather than made-up shopkeepers: the shipped configuration and the
 * measured layout of the window. The first test loads the JSON file, builds the shopkeeper from
 * it, injects it and clicks it, then compares the tiles with the expected goods. The second opens
 * a shop with three items and compares the boxes of canvas, list and tiles. Both run on the popup
 * and program of WorldShopsTest.
 */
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
    // Reads the file from the source tree, so an edit to the shipped position, name, prices or
    // amounts has to be matched by the expectations below.
    const auto loaded = Base::Serialization::ConfigAssetLoader::Load<WorldShopsConfig>(
        Platform::Testing::SourceRoot() / "content" / "config" / "WorldShopsConfig.json");
    ASSERT_TRUE(loaded) << loaded.Error();
    std::vector<Platform::Engine::GameObject*> madeInteractable;
    // The callback only collects the objects, so the test can compare them with the returned list,
    // order included.
    const auto built = WorldShopsContent::Build(
        *program.scene, {100.0f, 0.0f, 50.0f}, loaded.Value(),
        [&madeInteractable](Platform::Engine::GameObject& object) { madeInteractable.push_back(&object); });
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(madeInteractable, built) << "the composition root makes every shopkeeper interactable";
    Platform::Engine::GameObject& object = *built[0];
    // Comes before the click, so the shopkeeper's components have received what they resolve from
    // the container by the time it arrives.
    program.container->InjectGameObject(object);
    const auto* found = object.GetComponent<ItemsShopNpc>();
    ASSERT_NE(found, nullptr);
    const ItemsShopNpc& npc = *found;
    // The position passed to Build is x 100, so the configuration puts the shopkeeper 12 further
    // along x and leaves y and z as given.
    EXPECT_EQ(object.GetTransform().GetPosition(), (Platform::Engine::Vector3{112.0f, 0.0f, 50.0f}))
        << "beside the own tower";
    EXPECT_NE(object.GetComponent<Platform::Physics::CapsuleCollider>(), nullptr);
    auto* animator = object.GetComponent<Platform::Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(object.GetComponent<NpcAnimator>(), nullptr);
    EXPECT_EQ(npc.ShopName, "Pet Food");

    Click(object);
    // Exactly one: a click handled twice would show up here as 2.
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
    // 50 for 400 costs 8 a unit against 10 for the cheapest offer, 10 for 100, so 20% less; 25 for
    // 250 matches the cheapest and shows nothing.
    EXPECT_EQ(bonuses, (std::vector<std::string>{"-", "-", "Bonus +20%"}));
}

TEST_F(WorldShopsTest, TheWindowHoldsItsTilesSideBySideInsideTheListOnTheCanvas) {
    using Game::UI::Testing::BoxOf;
    Click(Shopkeeper({Food(10, 100), Food(25, 250), Food(50, 400)}).GetGameObject());
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    // The tiles are measured against the list and the list against the canvas, so together the
    // checks also keep the tiles on the canvas.
    const auto& list = *popup.Items->GetGameObject().GetComponent<Platform::Ui::RectTransform>();
    const auto listBox = BoxOf("list", list);
    const auto canvasBox = BoxOf("canvas", *program.canvasRect);
    EXPECT_TRUE(Game::UI::Testing::Inside(listBox, canvasBox));
    std::vector<Game::UI::Testing::Box> boxes;
    for (const ShopItemTemplate* tile : tiles) {
        boxes.push_back(
            BoxOf(tile->GetGameObject().GetName(), *tile->GetGameObject().GetComponent<Platform::Ui::RectTransform>()));
        EXPECT_TRUE(Game::UI::Testing::Inside(boxes.back(), listBox)) << "a tile reaches out of the list";
    }
    // Starts at 1 to pair each tile with the one before it: three tiles give the pairs 0-1 and
    // 1-2.
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        EXPECT_FALSE(Game::UI::Testing::Overlap(boxes[i - 1], boxes[i])) << "tiles " << i - 1 << " and " << i;
        // Strictly less, so tiles stacked in one column with equal left edges fail as well.
        EXPECT_LT(boxes[i - 1].x0, boxes[i].x0) << "the cheaper tile stands to the left";
    }
}

}  // namespace
}  // namespace Game::Shop::World::Testing
