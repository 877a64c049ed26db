/*
 * Drives the shop popup by publishing pointer interactions on world objects, then reads back what
 * a player would see: tile order, texts, tags, previews and whether the window is open. The tests
 * put shopkeepers in the scene with Shopkeeper and Food, and Click lets the engine settle before
 * anything is checked. Tiles come from the live view, so they are fetched after the click that
 * fills it. The last test wires up a second, smaller popup by hand and reads that one instead of
 * the fixture's.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Log/ILogHandler.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Toggle.h"
#include "Platform/Ui/UIObjects.h"
#include "game/shop/tests/World/WorldShopsFixture.h"

namespace Game::Shop::World::Testing {
namespace {

using Strings = std::vector<std::string>;

// Parallel columns with one entry per tile in tile order, so a single expectation compares a whole
// column and prints it on failure.
struct TileTexts {
    Strings Prices, Amounts, Bonuses;
};

// A hidden bonus label reads as "-" whatever text it still holds, so expected lists can tell
// hidden from shown. The test looks at the label object's own flag, not at its parents.
TileTexts Read(const std::vector<ShopItemTemplate*>& tiles) {
    TileTexts texts;
    for (const ShopItemTemplate* tile : tiles) {
        texts.Prices.push_back(tile->priceText->GetText());
        texts.Amounts.push_back(tile->amountText->GetText());
        texts.Bonuses.push_back(tile->bonusText->GetGameObject().IsActiveSelf() ? tile->bonusText->GetText() : "-");
    }
    return texts;
}

TEST_F(WorldShopsTest, AClickOnAShopkeeperListsItsGoodsByPriceWithBonusesAgainstTheCheapest) {
    // Passed out of price order (100, 400, 250), so the rising prices expected below can only come
    // from sorting.
    ItemsShopNpc& npc = Shopkeeper({Food(10, 100), Food(50, 400, ShopOfferType::Best), Food(25, 250)}, "Pet Food");
    Click(npc.GetGameObject());

    ASSERT_TRUE(popup.Window->IsVisible());
    EXPECT_EQ(
        Text(popup.Tabs[ShopPopup::ShopNameTabIndex]->GetGameObject().GetComponentInChildren<Platform::Ui::Label>()),
        "Pet Food");
    const auto tiles = Tiles();
    // Stops the test here on a wrong count, because the lines below index up to tiles[2].
    ASSERT_EQ(tiles.size(), 3u);
    const TileTexts texts = Read(tiles);
    EXPECT_EQ(texts.Prices, (Strings{"100", "250", "400"}));
    EXPECT_EQ(texts.Amounts, (Strings{"10", "25", "50"}));
    // The cheapest tile sets the rate: 10 for 100 is 10 a unit. 25 for 250 is also 10, hence no
    // bonus; 50 for 400 is 8, which is 20% below 10.
    EXPECT_EQ(texts.Bonuses, (Strings{"-", "-", "Bonus +20%"})) << "the same unit price is a bonus of 0, hidden";
    EXPECT_EQ(tiles[0]->BonusPercent(), 0.0f);
    EXPECT_EQ(tiles[1]->BonusPercent(), 0.0f);
    // The comparison is exact, so a change in the arithmetic that lands on 19.999998 fails here
    // even if the label still rounds to 20.
    EXPECT_EQ(tiles[2]->BonusPercent(), 20.0f);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // The first tile has to be sibling 0, so nothing else under the same parent may stand
        // before the tiles.
        EXPECT_EQ(tiles[i]->GetTransform().GetSiblingIndex(), static_cast<int>(i)) << "tiles stand in price order";
        EXPECT_TRUE(Shown(&tiles[i]->GetGameObject()));
    }
    EXPECT_TRUE(Shown(tiles[2]->bestTag));
    EXPECT_FALSE(Shown(tiles[2]->hotTag));
    EXPECT_FALSE(Shown(tiles[0]->bestTag));
}

TEST_F(WorldShopsTest, EqualPricesKeepTheirOrderAndASingleItemShowsNoAmount) {
    // Despite its name this item is handed over after the other one. Both cost 50, so only the
    // configured order can decide which comes last.
    auto first = std::make_shared<EquipmentShopItem>();
    first->Price = 50;
    // Makes a fresh object under whatever parent it is given; the name "Hat" lets the preview
    // request below be traced back to this function.
    first->Source = [](Platform::Engine::Transform& parent) -> Platform::Engine::GameObject& {
        return parent.GetGameObject().GetScene()->CreateGameObject("Hat", &parent);
    };
    auto second = std::make_shared<EquipmentShopItem>();
    second->Price = 50;
    const auto food = Food(5, 10);
    ItemsShopNpc& npc = Shopkeeper({second, food, first});
    Click(npc.GetGameObject());

    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    // Prices arrive as 50, 10, 50 and must come out as food, second, first. That needs a stable
    // sort; one that may swap equal elements could pass or fail by chance.
    EXPECT_EQ(tiles[0]->DataContext.get(), food.get());
    EXPECT_EQ(tiles[1]->DataContext.get(), second.get()) << "configured first among the equal prices";
    EXPECT_EQ(tiles[2]->DataContext.get(), first.get());
    EXPECT_EQ(tiles[1]->amountText->GetText(), "");
    EXPECT_EQ(tiles[2]->amountText->GetText(), "");

    // An item without an icon asks for a preview of its template, owned by the popup.
    ASSERT_FALSE(Previews->Requests.empty());
    // The hat's tile is the last in the list, so its request is expected last too. The assertion
    // above keeps back() from being called on an empty list.
    const auto& request = Previews->Requests.back();
    EXPECT_EQ(request.Owner, popup.Shop);
    ASSERT_NE(request.Item, nullptr);
    EXPECT_EQ(request.Item->GetName(), "Hat");
    EXPECT_TRUE(request.UnreadableTexture);
    EXPECT_NE(tiles[2]->PreviewImage(), nullptr);
    EXPECT_EQ(tiles[0]->iconImage->GetSprite(), nullptr) << "the pet food's own icon, none in this test";
}

TEST_F(WorldShopsTest, ACheapestItemThatCostsNothingGivesNoBonus) {
    struct Case {
        const char* what;
        std::int32_t basePrice;
    };
    // Both 0 and -5 sort before 100, so the odd item becomes the base of the comparison. A ratio
    // against a unit price of 0 would divide by zero, and a negative one would turn the sign
    // around.
    const std::vector<Case> cases = {{"free", 0}, {"a negative price", -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window is still open from the first case when the second shopkeeper is clicked. The
        // new goods must replace the old ones, otherwise the count below would be 4 instead of 2.
        ItemsShopNpc& npc = Shopkeeper({Food(10, c.basePrice), Food(20, 100)});
        Click(npc.GetGameObject());
        const auto tiles = Tiles();
        ASSERT_EQ(tiles.size(), 2u);
        EXPECT_EQ(tiles[1]->BonusPercent(), 0.0f);
        EXPECT_EQ(Read(tiles).Bonuses, (Strings{"-", "-"}));
        // Asks the calculation directly, base item first, so the zero is shown to come from the
        // formula and not just from a label that stays hidden.
        EXPECT_EQ(ItemsShopView::BonusPercent(*tiles[0]->DataContext, *tiles[1]->DataContext), 0.0f);
    }
}

TEST_F(WorldShopsTest, OnlyAPrimaryClickOnACharacterWithShopDataOpensTheShop) {
    Platform::Engine::GameObject& plain = program.scene->CreateGameObject("Tree");
    ItemsShopNpc& withoutGoods = *program.scene->CreateGameObject("Greeter").AddComponent<ItemsShopNpc>();
    // The character has data, but not the ItemsShopNpcData that carries StoreItems, so this covers
    // more than a missing pointer.
    withoutGoods.Data = std::make_shared<BaseNpcData>();
    ItemsShopNpc& npc = Shopkeeper({Food(10, 100)});
    struct Case {
        const char* what;
        Platform::Engine::GameObject* object;
        WorldElementInputInteractionType type;
        Button button;
    };
    // Each case differs from the working click at the end in one respect: the button, the
    // interaction type or the object.
    const std::vector<Case> cases = {
        {"a right-click", &npc.GetGameObject(), WorldElementInputInteractionType::PointerClick, Button::Right},
        {"a middle click", &npc.GetGameObject(), WorldElementInputInteractionType::PointerClick, Button::Middle},
        {"the pointer entering", &npc.GetGameObject(), WorldElementInputInteractionType::PointerEnter, Button::Left},
        {"a drop", &npc.GetGameObject(), WorldElementInputInteractionType::Drop, Button::Left},
        {"an object that is no character", &plain, WorldElementInputInteractionType::PointerClick, Button::Left},
        {"a character without goods", &withoutGoods.GetGameObject(), WorldElementInputInteractionType::PointerClick,
         Button::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Interact(*c.object, c.type, c.button);
        // Interact does not advance the engine, so this gives a wrongly opened window time to
        // appear before the check.
        Settle();
        EXPECT_FALSE(popup.Window->IsVisible());
        EXPECT_TRUE(Tiles().empty());
    }
    // The counterpart to the cases above: the same shopkeeper does open the shop, so their closed
    // windows are not the result of a broken setup.
    Click(npc.GetGameObject());
    EXPECT_TRUE(popup.Window->IsVisible());
}

TEST_F(WorldShopsTest, APurchaseLeavesTheShopOpenAndClosingItLetsItsPicturesGo) {
    ItemsShopNpc& npc = Shopkeeper({Food(10, 100)});
    Click(npc.GetGameObject());
    // Publishes the purchase event itself instead of buying through the tile, so just the popup's
    // reaction to a finished purchase is tested.
    program.Publish(InGameShopItemPurchasedEventArgs(Tiles()[0]->DataContext, InGameShopType::PetFood));
    Settle();
    EXPECT_TRUE(popup.Window->IsVisible());

    // Goes through the input module at the button's centre, unlike Click, which publishes an
    // interaction for a world object.
    ClickOn(*popup.CloseButton);
    Settle();
    EXPECT_FALSE(popup.Window->IsVisible());
    EXPECT_TRUE(Tiles().empty()) << "hiding cleans up the list";
    ASSERT_FALSE(Previews->ClearedOwners.empty());
    // Previews are released by owner, so this must be the same popup.Shop that the preview
    // requests name as their Owner.
    EXPECT_EQ(Previews->ClearedOwners.back(), popup.Shop);
}

TEST_F(WorldShopsTest, APopupWithFewerThanFiveTabsWarnsInsteadOfNamingTheShop) {
    // Has to be in place before the click below, since the warning is logged while the shop opens.
    Platform::Testing::ScopedRecordingLogHandler log;
    Game::UI::UIPopup& window = Game::UI::PopupContent::BuildPopup(
        *program.canvasRect, "SmallShop", Game::UI::PopupContent::WindowAnimation(), {400, 300});
    Platform::Ui::RectTransform& view = Game::UI::PopupContent::View(window);
    auto* items = view.GetGameObject().AddComponent<ItemsShopView>();
    items->itemsContainer = &view;
    // The parent handed in must carry a RectTransform, because the result of GetComponent is
    // dereferenced unchecked; itemsContainer, the view itself, has one.
    items->itemTemplate = [](Platform::Engine::Transform& parent) -> ShopItemTemplate* {
        return &WorldShopsContent::BuildShopItemTile(
            *parent.GetGameObject().GetComponent<Platform::Ui::RectTransform>());
    };
    auto* shop = window.GetGameObject().AddComponent<ShopPopup>();
    shop->popup = &window;
    shop->itemsShopView = items;
    auto& tabObject = Platform::Ui::UIObjects::Create("OnlyTab", view);
    auto* tab = tabObject.GetGameObject().AddComponent<Platform::Ui::Toggle>();
    tab->SetIsOnWithoutNotify(true);
    // With a single tab the shop's name finds no title to be written to, which is what the warning
    // at the end reports.
    shop->tabs = {{tab, InGameShopType::PetFood, nullptr, items}};
    window.GetGameObject().SetActive(true);
    // Injected last, so whatever injection starts finds the popup, the item view and the tabs
    // already wired.
    program.container->InjectGameObject(window.GetGameObject());
    // The full popup of the fixture is closed: only this one answers.
    ItemsShopNpc& npc = Shopkeeper({Food(10, 100), Food(20, 150)}, "Snacks");
    Click(npc.GetGameObject());

    EXPECT_TRUE(window.IsVisible()) << "the shop still opens";
    // Read from this popup's own view; the fixture's Tiles would report the other popup.
    EXPECT_EQ(items->ActiveTiles().size(), 2u);
    EXPECT_TRUE(log.Contains(Platform::Log::LogType::Warning, "\"Snacks\" has no tab title"));
}

}  // namespace
}  // namespace Game::Shop::World::Testing
