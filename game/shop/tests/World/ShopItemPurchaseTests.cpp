/*
 * Buys from one tile of an open shop and checks what reaches the purchase service, which state the
 * tile shows and which toasts appear. A click on the button and a release on the tile are two ways
 * into the same purchase, so the tests try both against a running, failed or finished one. The
 * fake service either answers at once or, with Hold set, waits for Answer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Ui/Button.h"
#include "Platform/Ui/EventSystemHandlers.h"
#include "Platform/Ui/ExecuteEvents.h"
#include "game/shop/tests/World/WorldShopsFixture.h"

namespace Game::Shop::World::Testing {
namespace {

using Base::Results::APIResponse;
using States = std::vector<ItemPurchaseStatus>;

// One tile of an open pet-food shop.
class ShopItemPurchaseTest : public WorldShopsTest {
protected:
    // The item member is initialised before this body runs, so the shopkeeper already has it to
    // sell. The at call throws if the shop opened without a tile.
    ShopItemPurchaseTest() {
        Click(Shopkeeper({item}).GetGameObject());
        tile = Tiles().at(0);
    }

    // A release of the button over the tile, as the event system delivers it.
    void ReleaseOnTile(Button button = Button::Left) {
        // Delivers the release alone, without a click, to reach the tile's own handler and not the
        // button's.
        Platform::Ui::PointerEventData pointer;
        pointer.button = button;
        Platform::Ui::ExecuteEvents::Execute<Platform::Ui::IPointerUpHandler>(
            &tile->GetGameObject(), pointer, &Platform::Ui::IPointerUpHandler::OnPointerUp);
    }

    std::shared_ptr<PetFoodShopItem> item = Food(10, 100);
    ShopItemTemplate* tile = nullptr;
};

TEST_F(ShopItemPurchaseTest, OneClickOnTheButtonOrTheTileIsOnePurchase) {
    // Purchases end at once, so a click delivered twice would buy twice.
    struct Case {
        const char* what;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing.
        Platform::Engine::Vector2 (*where)(const ShopItemTemplate&);
    };
    const std::vector<Case> cases = {
        {"the buy button", [](const ShopItemTemplate& t) { return Centre(t.buyButton->GetGameObject()); }},
        {"the tile beside the button", [](const ShopItemTemplate& t) { return Centre(t.amountText->GetGameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rows buy from the same tile. That works because its state returns to None after the
        // first purchase.
        Purchases->Purchases.clear();
        ClickAt(c.where(*tile));
        ASSERT_EQ(Purchases->Purchases.size(), 1u);
        EXPECT_EQ(Purchases->Purchases[0].Item, item);
        EXPECT_EQ(Purchases->Purchases[0].CustomPrice, std::nullopt);
        EXPECT_EQ(StatesShown(*tile), States{ItemPurchaseStatus::None}) << "pet food is never owned: buy again";
    }
    Purchases->Purchases.clear();
    ClickAt(Centre(tile->amountText->GetGameObject()), Button::Right);
    EXPECT_TRUE(Purchases->Purchases.empty()) << "only the primary button buys";
    EXPECT_TRUE(Notifications->Toasts.empty());
}

TEST_F(ShopItemPurchaseTest, ClicksWhilePurchasingAreIgnored) {
    Purchases->Hold = true;
    ClickOn(*tile->buyButton);
    ASSERT_EQ(Purchases->Purchases.size(), 1u);
    EXPECT_EQ(StatesShown(*tile), States{ItemPurchaseStatus::Purchasing});

    // The button and the tile are both tried, since blocking one way in would still leave the
    // other open.
    ClickOn(*tile->buyButton);
    ReleaseOnTile();
    EXPECT_EQ(Purchases->Purchases.size(), 1u) << "the running purchase blocks a second one";

    Purchases->Answer(APIResponse<>::FromSuccess());
    Settle();
    EXPECT_EQ(StatesShown(*tile), States{ItemPurchaseStatus::None});
    ReleaseOnTile();
    EXPECT_EQ(Purchases->Purchases.size(), 2u) << "a release on the tile buys once the first has ended";
    // Answers the second purchase as well, so none is left waiting when the test ends.
    Purchases->Answer(APIResponse<>::FromSuccess());
    Settle();
}

TEST_F(ShopItemPurchaseTest, AFailedPurchaseShowsTheServicesErrorAndTheTileReturnsToItsState) {
    Purchases->NextResponse = APIResponse<>::FromError("You need 100 Coins");
    ClickOn(*tile->buyButton);
    Settle();
    ASSERT_EQ(Notifications->Toasts.size(), 1u);
    EXPECT_EQ(Notifications->Toasts[0].Type, Game::UI::NotificationType::Error);
    EXPECT_EQ(Notifications->Toasts[0].Message, "You need 100 Coins");
    EXPECT_EQ(Notifications->Toasts[0].Flags, Game::UI::NotificationFlags::All);
    EXPECT_EQ(StatesShown(*tile), States{ItemPurchaseStatus::None});

    // The error stays the service's answer until replaced, so success is put back before the
    // second click.
    Purchases->NextResponse = APIResponse<>::FromSuccess();
    ClickOn(*tile->buyButton);
    EXPECT_EQ(Purchases->Purchases.size(), 2u) << "the tile takes clicks again";
}

TEST_F(ShopItemPurchaseTest, AnOwnedItemShowsItsStateAndIsNotBoughtAgain) {
    // Makes the service remember what was bought, so the tile shows Purchased where pet food would
    // return to None.
    Purchases->KeepsPurchasedItems = true;
    ClickOn(*tile->buyButton);
    Settle();
    EXPECT_EQ(StatesShown(*tile), States{ItemPurchaseStatus::Purchased});
    ClickOn(*tile->buyButton);
    ReleaseOnTile();
    EXPECT_EQ(Purchases->Purchases.size(), 1u);

    // The inventory announces a change: every tile paints the service's state again.
    Purchases->Statuses.clear();
    program.Publish(PlayerItemsChangedEventArgs(nullptr));
    // Checked without Settle, so the repaint has to happen while the event is being published.
    EXPECT_EQ(StatesShown(*tile), States{ItemPurchaseStatus::None});
}

TEST_F(ShopItemPurchaseTest, APurchaseEndingAfterTheTileWasRecycledLeavesTheNewItemsState) {
    Purchases->Hold = true;
    ClickOn(*tile->buyButton);
    auto other = Food(20, 150);
    // Stored before Repaint, because the tile paints the service's state for its new item at that
    // moment.
    Purchases->Statuses[other.get()] = ItemPurchaseStatus::Purchased;
    tile->Repaint(other, 0.0f, 1.0f, {0.0f, 0.0f}, popup.Shop);
    // This answers the purchase of the first item. Its error is still told to the player, but
    // painting its None on the tile would offer the owned second item for sale.
    Purchases->Answer(APIResponse<>::FromError("Out of stock"));
    Settle();
    EXPECT_EQ(StatesShown(*tile), States{ItemPurchaseStatus::Purchased});
    EXPECT_EQ(Notifications->Messages(), std::vector<std::string>{"Out of stock"});
}

}  // namespace
}  // namespace Game::Shop::World::Testing
