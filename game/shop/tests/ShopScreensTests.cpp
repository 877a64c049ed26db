/*
 * Drives the shop's screens from the outside: presses, typed text, published events and state
 * changes go in, and painted text, toasts and recorded orders are read back. The tests share the
 * fixture's fakes, and data a screen reads on opening is put into them before Open or Pick. Where
 * the moment between request and answer matters, a hold switch on a fake keeps the answer back
 * until the test gives it. Settle lets pending work finish, so a check placed before it proves
 * that something happened at once. PrizeGridTest adds helpers that read the grid's cells as names,
 * so its tests compare whole pages in one line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/StoreItem.h"
#include "game/platformdata/api/StudentExtendedAttribute.h"
#include "game/shop/InGameItemsShopPopup.h"
#include "game/shop/ShopGridListAdaptor.h"
#include "game/shop/ShopItemCellViewsHolder.h"
#include "game/shop/ShopItemTemplate.h"
#include "game/shop/tests/ShopScreensFixture.h"
#include "game/startup/api/Config/StudentConditions.h"
#include "game/ui/api/RichTextEscaping.h"

namespace Game::Shop::Testing {
namespace {

using Game::Startup::GameLoadErrorEventArgs;
using Game::UI::NotificationFlags;
using Game::UI::NotificationType;
using Game::UI::UIDialogResult;
using Strings = std::vector<std::string>;

// The error the tests hand to EnterState to take the game out of its ready state while the shop is
// open.
std::shared_ptr<GameLoadErrorEventArgs> LostConnection() {
    return std::make_shared<GameLoadErrorEventArgs>("connection lost", 1);
}

// ---- the gift shop and its tabs ----

TEST_F(ShopScreensTest, TheGiftShopAlwaysOpensOnTheRobuxTab) {
    Open();
    EXPECT_TRUE(shop.Popup->IsVisible());
    EXPECT_TRUE(shop.RobuxToggle->GetIsOn());
    EXPECT_FALSE(shop.PrizesToggle->GetIsOn());
    EXPECT_EQ(shop.Store->CurrentView(), shop.Robux);

    shop.PrizesToggle->SetIsOn(true);
    Settle();
    EXPECT_EQ(shop.Store->CurrentView(), shop.Prizes);
    EXPECT_FALSE(shop.RobuxToggle->GetIsOn());
    EXPECT_TRUE(shop.Prizes->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(shop.Robux->GetGameObject().IsActiveSelf());
    ASSERT_FALSE(Database->ItemQueries.empty()) << "the prize tab fetches when shown";

    // The refetch started by Repaint has to be still running when the shop is hidden. An answered
    // fetch would leave nothing for the clean-up to cancel.
    Database->HoldItems = true;
    shop.Prizes->Repaint();
    // Taken before hiding, so the check below looks at the token of exactly this fetch.
    const auto fetch = Database->ItemQueries.back().Cancellation;
    shop.Popup->Toggle(false);
    Settle();
    EXPECT_TRUE(fetch.IsCancellationRequested()) << "hiding the shop cleans up the open tab";

    // The shop was hidden with the prize tab open. This second opening proves the reset, since the
    // first could pass merely because the Robux tab is where things start.
    Open();
    EXPECT_TRUE(shop.RobuxToggle->GetIsOn());
    EXPECT_FALSE(shop.PrizesToggle->GetIsOn());
    EXPECT_EQ(shop.Store->CurrentView(), shop.Robux);
    EXPECT_FALSE(shop.Prizes->GetGameObject().IsActiveSelf());
}

TEST_F(ShopScreensTest, TheGeneralItemsPopupClosesOnAPurchase) {
    Game::UI::UIPopup& popup = MakePopup("items", Game::UI::UIPopup::DefaultFlags, false);
    auto* items = popup.GetGameObject().AddComponent<InGameItemsShopPopup>();
    items->popup = &popup;
    program.container->InjectGameObject(popup.GetGameObject());
    popup.Toggle(true);
    Settle();
    ASSERT_TRUE(popup.IsVisible());
    // The event carries a null item, so the popup has to close on the event itself and must not
    // depend on what was bought.
    program.Publish(Game::Shop::InGameShopItemPurchasedEventArgs(nullptr, Game::Shop::InGameShopType::Avatars));
    Settle();
    EXPECT_FALSE(popup.IsVisible());
}

// ---- the prize purchase ----

TEST_F(ShopScreensTest, APrizeCostingTheWholeBalanceIsConfirmedAndOrdered) {
    // A name with tags makes the escaping visible: a plain name would read the same with or
    // without it.
    const std::string name = "<b>Kite</b>";
    Pick(Prize(name, 50));
    ASSERT_TRUE(dialog->IsShowing());
    EXPECT_EQ(Text(dialog->txtTitle.Get()), "Buy item?");
    EXPECT_EQ(Text(dialog->txtContent.Get()), Game::UI::RichTextEscaping::Escape(name))
        << "the platform's name shows its tags as typed";
    // The yes button carries the price in place of a word, so this also checks that the price
    // reached the dialog.
    EXPECT_EQ(Text(dialog->btnYes.Text.Get()), "50");
    EXPECT_EQ(Text(dialog->btnCancel.Text.Get()), "Cancel");
    // The dialog offers yes, cancel and close here. The no and minimize buttons must be switched
    // off, not just left without a text.
    EXPECT_FALSE(dialog->btnNo.Button.Get()->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(dialog->btnClose.Get()->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(dialog->btnMinimize.Get()->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(Database->Orders.empty()) << "nothing is ordered before the yes";

    Press(dialog->btnYes.Button.Get());
    // An assertion that stops the test, because the next line indexes the list.
    ASSERT_EQ(Database->Orders.size(), 1u);
    const auto& order = Database->Orders[0];
    EXPECT_EQ(order.StudentId, "student-ada");
    // The order goes out in the platform's Point currency, while the balance it is checked against
    // is the game's Diamond balance, as the refusal cases below set it.
    EXPECT_EQ(order.Currency, Game::PlatformData::PlatformCurrency::Point);
    ASSERT_EQ(order.Cart.size(), 1u);
    EXPECT_EQ(order.Cart[0].Id, "prize-1");
    EXPECT_EQ(order.Cart[0].Amount, 1);
    // A prize order has no metadata, unlike a Robux redemption, which sends the linked username
    // along.
    EXPECT_EQ(order.Metadata, nullptr);
    // The whole list is compared, so a second success toast would fail here too.
    EXPECT_EQ(Successes(), Strings{"Order placed"});
    EXPECT_EQ(Notifications->Toasts.back().Flags, NotificationFlags::All);
    EXPECT_EQ(Transactions.size(), 1u);
    EXPECT_FALSE(dialog->IsShowing());
}

TEST_F(ShopScreensTest, EachRefusedPrizePurchaseSaysWhyOrNothing) {
    // One way for a purchase to end without success. Without cached the Diamond balance is missing
    // altogether, pressClose picks the dialog's close button over yes, and backendError is the
    // platform's refusal, which matters only once an order is sent.
    struct Case {
        const char* what;
        bool cached;
        std::int32_t price;
        bool pressClose;
        std::optional<std::string> backendError;
        Strings errors;
        std::size_t orders;
    };
    // The known balance is 50, so a price of 51 is the smallest that must be refused and 10 gets
    // as far as the dialog. Only the platform's own refusal leaves an order behind, and closing
    // the dialog leaves no error because the student chose it.
    const std::vector<Case> cases = {
        {"no Diamond balance known", false, 10, false, std::nullopt, {"No balance"}, 0},
        {"one Diamond short", true, 51, false, std::nullopt, {"Not enough Diamonds"}, 0},
        {"closed with its close button", true, 10, true, std::nullopt, {}, 0},
        {"refused by the platform",
         true,
         10,
         false,
         "out of stock",
         {"Failed to purchase: Kite, error: out of stock"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases run in one fixture, so toasts and orders of the case before would otherwise be
        // counted again.
        Notifications->Toasts.clear();
        Database->Orders.clear();
        Database->PurchaseError = c.backendError;
        if (c.cached) {
            Economy->Balances[GameCurrencyType::Diamond] = 50;
        } else {
            // Erased, not set to 0: an unknown balance has its own message, \"No balance\", and a
            // zero would read as not enough Diamonds.
            Economy->Balances.erase(GameCurrencyType::Diamond);
        }
        Pick(Prize("Kite", c.price));
        // A purchase refused for its balance need not show a dialog, so a button is pressed only
        // when one is up. Pressing regardless would test a hidden button.
        if (dialog->IsShowing()) Press(c.pressClose ? dialog->btnClose.Get() : dialog->btnYes.Button.Get());
        EXPECT_EQ(Errors(), c.errors);
        EXPECT_TRUE(Successes().empty());
        EXPECT_EQ(Database->Orders.size(), c.orders);
        EXPECT_FALSE(dialog->IsShowing());
    }
}

TEST_F(ShopScreensTest, LeavingGameReadyHidesTheShopAtOnceAndDropsTheOpenConfirmation) {
    Open();
    Pick(Prize("Kite", 10));
    ASSERT_TRUE(dialog->IsShowing());
    // The confirmation is still waiting for an answer at this point, so the purchase has to be
    // dropped by the state change and not by a button.
    EnterState(LostConnection());
    EXPECT_FALSE(shop.Popup->IsVisible()) << "hidden within the state change, not after an animation";
    EXPECT_FALSE(dialog->IsShowing());
    EXPECT_FALSE(dialog->popup.Get()->IsVisible());
    // Gives the dropped purchase the chance to run to its end. An order or toast that came late
    // would show up in the two checks below.
    Settle();
    EXPECT_TRUE(Database->Orders.empty());
    EXPECT_TRUE(Notifications->Toasts.empty()) << "a purchase cancelled before ordering ends silently";
}

TEST_F(ShopScreensTest, OrdersSentBeforeLeavingGameReadyAreStillAnsweredAndAnnounced) {
    // Keeps both orders unanswered, so that the state change falls between sending and answering.
    Database->HoldPurchases = true;
    Open();
    Pick(Prize("Kite", 10, "prize-kite"));
    Press(dialog->btnYes.Button.Get());
    // A second prize can be picked while the first order is still out. Both must be held before
    // the state changes, which the size check below makes sure of.
    Pick(Prize("Yo-yo", 10, "prize-yoyo"));
    Press(dialog->btnYes.Button.Get());
    ASSERT_EQ(Database->HeldPurchases.size(), 2u);

    EnterState(LostConnection());
    EXPECT_FALSE(shop.Popup->IsVisible());
    Settle();
    EXPECT_TRUE(Notifications->Toasts.empty());
    // Nothing is announced while an order is unanswered, so the two transactions counted at the
    // end come from the answers.
    EXPECT_TRUE(Transactions.empty());

    // The two orders get different answers, one accepted and one declined, so a mix-up between
    // them would show in the toasts. The error must name Yo-yo, the second prize.
    Database->HeldPurchases[0].TrySetResult(Database->PurchaseAnswer());
    Database->HeldPurchases[1].TrySetResult(
        Game::PlatformData::Testing::FakeStoreDatabase::PurchaseResponse::FromError("declined"));
    Settle();
    EXPECT_EQ(Successes(), Strings{"Order placed"}) << "the platform took it: the student is told";
    EXPECT_EQ(Errors(), Strings{"Failed to purchase: Yo-yo, error: declined"});
    ASSERT_EQ(Transactions.size(), 2u) << "one announcement per order, whatever the state";
    // Each announcement carries its own prediction id. Equal ids would make two orders in flight
    // at once impossible to tell apart.
    EXPECT_NE(Transactions[0]->PredictionId(), Transactions[1]->PredictionId());
}

// ---- the Robux tab ----

TEST_F(ShopScreensTest, TheRobuxTabConvertsTheTypedAmountAndFallsBackBelowOne) {
    Open();
    // A copy of the entry, but its members point to the live objects, so it still serves after the
    // shop is hidden and opened again. Entry 0 pays with Coins and entry 1 with Diamonds, as the
    // SelectedCurrency checks further down show.
    RobuxCurrencyPanel coins = shop.Robux->robuxCurrencyPanels[0];
    EXPECT_TRUE(coins.panel->IsActiveSelf());
    EXPECT_FALSE(shop.Robux->robuxCurrencyPanels[1].panel->IsActiveSelf());
    Type(coins.amountField, "100");
    EXPECT_EQ(Text(shop.Robux->robuxAmountText), "100 Robux");
    EXPECT_EQ(Text(shop.Robux->robuxInstructionsText), "Create a game pass priced at 143 Robux.");

    // Zero and a negative amount are below one, letters and an empty field are no number, and
    // 99999999999 is beyond the 2147483647 a signed 32-bit integer can hold. They all have to end
    // in the same fallback texts, without a leftover from the 100 typed before.
    for (const char* typed : {"0", "-5", "abc", "", "99999999999"}) {
        SCOPED_TRACE(typed);
        Type(coins.amountField, typed);
        EXPECT_EQ(Text(shop.Robux->robuxAmountText), "0 Robux");
        EXPECT_EQ(Text(shop.Robux->robuxInstructionsText), "Create a game pass priced at the amount shown above.");
    }
    // The loop ends on the overflowing text, so a plain 0 is typed to have a known amount under
    // the redeem button.
    Type(coins.amountField, "0");
    Press(shop.Robux->redeemButton);
    EXPECT_EQ(Errors(), Strings{"At least 100 Robux"});
    // The refusal comes without a wait: the tab is not loading and the button is there for another
    // try.
    EXPECT_FALSE(shop.Robux->IsLoading());
    EXPECT_TRUE(shop.Robux->redeemButton->GetGameObject().IsActiveSelf());

    // Leaves the tab on Diamonds before hiding it, since a reset to Coins can only be seen from
    // another currency.
    Press(shop.Robux->robuxCurrencyPanels[1].button);
    EXPECT_EQ(shop.Robux->SelectedCurrency(), GameCurrencyType::Diamond);
    EXPECT_TRUE(shop.Robux->robuxCurrencyPanels[1].panel->IsActiveSelf());
    shop.Popup->Toggle(false);
    Settle();
    Open();
    EXPECT_EQ(shop.Robux->SelectedCurrency(), GameCurrencyType::Coin) << "shown again, the tab starts over";
    EXPECT_EQ(coins.amountField->GetText(), "");
}

TEST_F(ShopScreensTest, ACurrencyWithoutAPriceSaysSoOnceAndNeverStaysLoading) {
    // Only Coins get a price, so the Diamond panel can be chosen but has nothing to convert with.
    // Set before Open, so the tab never sees the fixture's own prices.
    Config->RobuxBundlePrices = {{10, GameCurrencyType::Coin}};
    Open();
    Press(shop.Robux->robuxCurrencyPanels[1].button);
    Type(shop.Robux->robuxCurrencyPanels[1].amountField, "30");
    // A second, different amount runs the conversion again. The error list must still hold one
    // entry, not one per keystroke.
    Type(shop.Robux->robuxCurrencyPanels[1].amountField, "31");
    EXPECT_EQ(Errors(), Strings{"Cannot pay with Diamonds"}) << "typing on does not repeat it";
    EXPECT_EQ(Text(shop.Robux->robuxAmountText), "0 Robux");

    // Redeeming without a price must give up before an order is made and must put the button and
    // the loading sign back. Otherwise the tab would be stuck until reopened.
    Press(shop.Robux->redeemButton);
    EXPECT_FALSE(shop.Robux->IsLoading());
    EXPECT_TRUE(shop.Robux->redeemButton->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(shop.Robux->loadingContainer->IsActiveSelf());
    EXPECT_TRUE(Database->Orders.empty());
}

TEST_F(ShopScreensTest, ARedemptionOrdersForTheLinkedAccountAndReportsTheRobux) {
    // The account is linked before Open because the name is checked straight after it. The quote
    // inside the name is there for the JSON check at the end.
    State->Student->Attributes = std::vector<Game::PlatformData::StudentExtendedAttribute>(1);
    (*State->Student->Attributes)[0].AttributeKey = "Roblox Username";
    (*State->Student->Attributes)[0].AttributeValue = "ro\"bin";
    Database->Items = std::vector<Game::PlatformData::StoreItem>{RobuxItem(10)};
    // With the answer held, the loading state lasts long enough to be looked at: sign shown,
    // redeem button gone.
    Database->HoldPurchases = true;
    Open();
    EXPECT_EQ(shop.Robux->robloxUsernameText->GetText(), "ro\"bin");
    EXPECT_TRUE(shop.Robux->activeWhenHasRobloxUsername[0]->IsActiveSelf());
    EXPECT_FALSE(shop.Robux->actionWhenNoRobloxUsername[0]->IsActiveSelf());
    Type(shop.Robux->robuxCurrencyPanels[0].amountField, "100");
    Press(shop.Robux->redeemButton);
    ASSERT_EQ(Database->HeldPurchases.size(), 1u);
    EXPECT_TRUE(shop.Robux->loadingContainer->IsActiveSelf());
    EXPECT_FALSE(shop.Robux->redeemButton->GetGameObject().IsActiveSelf());

    Database->HeldPurchases[0].TrySetResult(Database->PurchaseAnswer());
    Settle();
    EXPECT_EQ(Successes(), Strings{"100 Robux redeemed"});
    EXPECT_FALSE(shop.Robux->loadingContainer->IsActiveSelf());
    EXPECT_EQ(shop.Robux->robuxCurrencyPanels[0].amountField->GetText(), "100") << "the amount stays";
    ASSERT_EQ(Database->Orders.size(), 1u);
    ASSERT_NE(Database->Orders[0].Metadata, nullptr);
    // In a raw string the backslash is a real character, so the quote in the name has to arrive
    // escaped. Metadata glued together from plain text would give broken JSON here.
    EXPECT_EQ(Database->Orders[0].Metadata->ToJson().dump(), R"({"robloxUsername":"ro\"bin"})");
}

// ---- the prize grid ----

// The prize tab shown on a list of prizes, four cells a row, two rows in view.
class PrizeGridTest : public ShopScreensTest {
protected:
    // The list has to be in the database before the tab is shown, because showing the tab starts
    // the fetch. Settle then lets the answer reach the grid.
    void ShowPrizes(std::vector<Game::PlatformData::StoreItem> items) {
        Database->Items = std::move(items);
        Open();
        shop.PrizesToggle->SetIsOn(true);
        Settle();
    }
    ShopGridListAdaptor& Grid() const { return *shop.Prizes->listAdaptor; }
    // The names the shown cells paint, row by row; "-" for a hidden cell.
    Strings Cells() const {
        Strings shown;
        for (const auto& row : Grid().Grid()->Rows().VisibleRows()) {
            // The cast is unchecked and relies on this grid's rows all being
            // ShopItemCellViewsHolder.
            for (const ShopItemViewHolder& cell : static_cast<const ShopItemCellViewsHolder&>(*row).Cells) {
                const ShopItemTemplate* item = cell.ShopItemCell.Get();
                // The null check comes first, so neither the active state nor the name is read
                // from a cell that has no object.
                shown.push_back(item && item->GetGameObject().IsActiveSelf() ? Text(item->nameText) : "-");
            }
        }
        return shown;
    }
    // Counts rows from the top of the view, not of the list: scrolled to row 3, CellOf(0, 2) is
    // prize 3 * 4 + 2 = 14. Neither index is checked, so the caller must stay within the rows and
    // cells in view.
    ShopItemTemplate& CellOf(std::size_t row, std::size_t column) const {
        const auto& group = static_cast<const ShopItemCellViewsHolder&>(*Grid().Grid()->Rows().VisibleRows()[row]);
        return *group.Cells[column].ShopItemCell.Get();
    }
    // Prize i is named p and its number and costs 10 * (i + 1), so p0 costs 10 and p5 costs 60.
    // Even numbers are Toys and odd ones Books, which lets a filter's result be worked out from
    // the names.
    static std::vector<Game::PlatformData::StoreItem> Prizes(int count) {
        std::vector<Game::PlatformData::StoreItem> items;
        for (int i = 0; i < count; ++i) {
            auto item = Prize("p" + std::to_string(i), 10 * (i + 1), "prize-" + std::to_string(i));
            item.Category = i % 2 == 0 ? "Toys" : "Books";
            items.push_back(std::move(item));
        }
        return items;
    }
};

TEST_F(PrizeGridTest, TheGridPaintsCellsForTheRowsInViewAndACellBuysItsOwnPrize) {
    ShowPrizes(Prizes(6));
    ASSERT_EQ(shop.Prizes->CurrentViewType(), PrizesShop::ViewType::Content);
    EXPECT_EQ(Cells(), (Strings{"p0", "p1", "p2", "p3", "p4", "p5", "-", "-"}))
        << "the last row's cells past the last prize are hidden";
    // Row 1, column 1 is prize 1 * 4 + 1 = 5, which costs 10 * 6 = 60.
    EXPECT_EQ(Text(CellOf(1, 1).costText), "60");
    // All stands first, and Toys before Books shows that the categories are not sorted by name.
    EXPECT_EQ(Grid().CategoryList(), (Strings{"All", "Toys", "Books"}));
    EXPECT_EQ(Grid().categoryDropdown.Get()->GetOptions().size(), 3u);
    EXPECT_FLOAT_EQ(Grid().categoryDropdown.Get()->GetListHeight(), 3 * 48.0f);

    // Row 1, column 0 is p4 at 50. It is taken from the second row so that a cell selling by its
    // column alone would offer p0 instead.
    CellOf(1, 0).buyButtons[0]->GetOnClick().Invoke();
    Settle();
    ASSERT_TRUE(dialog->IsShowing()) << "the cell's buy reaches the purchase";
    EXPECT_EQ(Text(dialog->txtContent.Get()), "p4");
    EXPECT_EQ(Text(dialog->btnYes.Text.Get()), "50");
    Press(dialog->btnCancel.Button.Get());
}

TEST_F(PrizeGridTest, ScrolledOutRowsAreReusedAndEachCellStillSellsOnce) {
    ShowPrizes(Prizes(20));
    // Counted before scrolling. Afterwards the rows in view and the recycled ones must add up to
    // the same number, and a newly made row would push the sum above it.
    const std::size_t made = Grid().Grid()->Rows().VisibleRows().size();
    // Twenty prizes fill five rows of four, so from row 3 the view holds the last two rows, p12 to
    // p19.
    Grid().Grid()->Rows().ScrollTo(3);
    EXPECT_EQ(Cells(), (Strings{"p12", "p13", "p14", "p15", "p16", "p17", "p18", "p19"}));
    EXPECT_EQ(
        Grid().Grid()->Rows().VisibleRows().size() + static_cast<std::size_t>(Grid().Grid()->Rows().RecycledRowCount()),
        made)
        << "rows that scrolled out were reused, not made again";

    std::vector<std::string> bought;
    // Listens on the tab, not on the cell, so the click takes the same way as a real purchase. A
    // reused cell that kept a listener from its earlier row would add a second name to the list.
    shop.Prizes->OnBuyClicked.AddListener(
        [&bought](Game::PlatformData::StoreItem item) { bought.push_back(*item.Name); });
    CellOf(0, 2).buyButtons[0]->GetOnClick().Invoke();
    EXPECT_EQ(bought, Strings{"p14"}) << "a reused cell sells what it shows now, once";
}

TEST_F(PrizeGridTest, FiltersNarrowTheGridAndSurviveARefetch) {
    ShowPrizes(Prizes(6));
    Type(static_cast<Game::UI::ExtendedInputField*>(Grid().minPriceInputField.Get()), "50");
    // A minimum of 50 above a maximum of 20 matches nothing: the grid empties and the label says
    // why, and the bounds are not swapped.
    Type(static_cast<Game::UI::ExtendedInputField*>(Grid().maxPriceInputField.Get()), "20");
    EXPECT_EQ(Text(Grid().priceRangeLabel.Get()), "Invalid range");
    EXPECT_TRUE(Cells().empty());
    // An empty maximum is no limit, so the minimum of 50 alone remains. It includes the bound
    // itself: p4 at exactly 50 stays, next to p5 at 60.
    Type(static_cast<Game::UI::ExtendedInputField*>(Grid().maxPriceInputField.Get()), "");
    EXPECT_EQ(Text(Grid().priceRangeLabel.Get()), "");
    EXPECT_EQ(Cells(), (Strings{"p4", "p5", "-", "-"}));
    Type(static_cast<Game::UI::ExtendedInputField*>(Grid().minPriceInputField.Get()), "fifty");
    // With the minimum ignored all six prizes are back, in two rows of four cells, two of them
    // hidden: eight entries.
    EXPECT_EQ(Cells().size(), 8u) << "letters are no minimum";

    // Index 2 is Books in the list All, Toys, Books, which leaves the odd prizes.
    Grid().categoryDropdown.Get()->SetValue(2);
    EXPECT_EQ(Cells(), (Strings{"p1", "p3", "p5", "-"}));
    shop.Prizes->Repaint();
    Settle();
    EXPECT_EQ(Grid().categoryDropdown.Get()->GetValue(), 2) << "still there after the refetch, still chosen";
    EXPECT_EQ(Cells(), (Strings{"p1", "p3", "p5", "-"}));

    auto toysOnly = Prizes(6);
    toysOnly.erase(std::remove_if(toysOnly.begin(), toysOnly.end(),
                                  [](const Game::PlatformData::StoreItem& item) { return item.Category == "Books"; }),
                   toysOnly.end());
    // Without Books the dropdown has two entries, so the old index 2 would point past its end. The
    // choice has to fall back to All, in the value, the caption and the filter alike.
    Database->Items = toysOnly;
    shop.Prizes->Repaint();
    Settle();
    EXPECT_EQ(Grid().categoryDropdown.Get()->GetValue(), 0);
    EXPECT_EQ(Text(Grid().categoryDropdown.Get()->GetCaptionText()), "All");
    EXPECT_EQ(Cells(), (Strings{"p0", "p2", "p4", "-"})) << "a category gone from the list filters no more";
}

TEST_F(PrizeGridTest, CategoriesTheSchoolRulesKeepFromTheStudentNeverShow) {
    Game::Startup::SchoolShopCategoryConditionGroup group;
    group.Category = "Books";
    group.ConditionsGroupType = Game::Startup::ConditionsGroupType::Or;
    group.Conditions.resize(1);
    // The group's single condition names a school that is not the student's, so even an Or group
    // is not met and Books stays hidden. The rules are set before the prizes are shown, as the
    // category list is built from the fetched items.
    group.Conditions[0].UseCondition = true;
    group.Conditions[0].ConditionValue = "school-far-away";
    Game->SchoolsShopCategoryConditions = {group};
    ShowPrizes(Prizes(4));
    EXPECT_EQ(Grid().CategoryList(), (Strings{"All", "Toys"}));
    // Of four prizes p1 and p3 are Books. The others close up to the front of the row and leave no
    // gaps where the hidden ones stood.
    EXPECT_EQ(Cells(), (Strings{"p0", "p2", "-", "-"}));
}

// ---- linking a Roblox account ----

TEST_F(ShopScreensTest, ALinkedNameShowsInTheRobuxTabWithoutReopening) {
    Open();
    LinkRobloxUsernamePanel& link = *shop.LinkPanel;
    EXPECT_TRUE(shop.Robux->actionWhenNoRobloxUsername[0]->IsActiveSelf());
    Type(link.robloxUsername, "   ");
    EXPECT_FALSE(link.submitButton->GetInteractable()) << "spaces are no name";
    // Pressing a button that is not interactable must send nothing, which the empty name list
    // proves.
    Press(link.submitButton);
    EXPECT_TRUE(Attributes->Names.empty());

    Type(link.robloxUsername, " robin ");
    EXPECT_TRUE(link.submitButton->GetInteractable());
    // Holds the link request, so the loading state and a second press can be tried while it is
    // running.
    Attributes->Hold = true;
    Press(link.submitButton);
    EXPECT_TRUE(link.loadingContainer->IsActiveSelf());
    EXPECT_FALSE(link.submitButton->GetGameObject().IsActiveSelf());
    // The button is already hidden and the first request still out, so this press must not send
    // the name again.
    Press(link.submitButton);
    EXPECT_EQ(Attributes->Names, Strings{" robin "}) << "sent as typed, once";

    Attributes->Release(" robin ");
    Settle();
    EXPECT_FALSE(link.loadingContainer->IsActiveSelf());
    EXPECT_EQ(Successes(), Strings{"Roblox account linked"});
    EXPECT_EQ(Notifications->Toasts.back().Flags, NotificationFlags::AutoDismiss);
    // The Robux tab has been open all along, so it has to take up the new name by itself. The
    // spaces around it are kept, although a name of spaces alone is refused.
    EXPECT_EQ(shop.Robux->robloxUsernameText->GetText(), " robin ");
    EXPECT_TRUE(shop.Robux->activeWhenHasRobloxUsername[0]->IsActiveSelf());
    EXPECT_FALSE(shop.Robux->actionWhenNoRobloxUsername[0]->IsActiveSelf());
}

TEST_F(ShopScreensTest, AFailedLinkShowsThePlatformsTextAndKeepsTheName) {
    Open();
    LinkRobloxUsernamePanel& link = *shop.LinkPanel;
    Attributes->Error = "That name is taken";
    Type(link.robloxUsername, "robin");
    Press(link.submitButton);
    EXPECT_EQ(Text(link.errorText), "That name is taken");
    EXPECT_EQ(link.robloxUsername->GetText(), "robin");
    EXPECT_TRUE(link.submitButton->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(link.submitButton->GetInteractable());
    // The error belongs in the panel beside the field, so no toast repeats it, and the typed name
    // stays for another try.
    EXPECT_TRUE(Notifications->Toasts.empty());
}

// ---- the prize grid's cells ----

TEST_F(ShopScreensTest, ACellPaintsItsPrizeAndSellsOnlyWhatItShows) {
    Ui->ShopItemListNameFontSize = 31.0f;
    ShopItemTemplate& cell = ShopScreensContent::BuildShopItemCell(*program.canvasRect);
    program.container->InjectGameObject(cell.GetGameObject());
    std::vector<std::string> bought;
    cell.OnBuyClicked.AddListener([&bought](Game::PlatformData::StoreItem item) { bought.push_back(*item.Name); });
    // Clicked before the first Repaint, when the cell has no prize to hand to its listeners.
    cell.buyButtons[0]->GetOnClick().Invoke();
    EXPECT_TRUE(bought.empty()) << "a cell not painted yet sells nothing";

    cell.Repaint(Prize("Kite", 120));
    EXPECT_EQ(Text(cell.nameText), "Kite");
    EXPECT_EQ(cell.nameText->GetFontSize(), 31.0f);
    EXPECT_EQ(Text(cell.costText), "120");
    EXPECT_EQ(cell.GetGameObject().GetName(), "Kite");
    cell.buyButtons[0]->GetOnClick().Invoke();
    // One entry in all: the click before painting must not be made up for later.
    EXPECT_EQ(bought, Strings{"Kite"});
}

TEST_F(ShopScreensTest, APrizePictureHidesWhileLoadingAndKeepsItsShapeWhenAsked) {
    // A picture of its own, so the last check can tell by identity that the placeholder is shown
    // and not a leftover kite.
    const auto placeholder = Base::Files::Testing::TestPicture("no picture", 4, 4);
    Ui->NoStoreItemPictureImage.Texture = placeholder;
    Ui->ShopItemIconsPreserveAspectRatio = true;
    ShopItemTemplate& cell = ShopScreensContent::BuildShopItemCell(*program.canvasRect);
    program.container->InjectGameObject(cell.GetGameObject());
    StoreItemImage& image = *cell.itemImage;

    struct Case {
        int width, height;
        Platform::Engine::Vector2 size;
    };
    // The longer side becomes 160 and the other follows: 320 by 160 is halved to 160 by 80, and 40
    // by 80 is doubled to 80 by 160. So small pictures grow as well as large ones shrink.
    for (const Case& c : {Case{320, 160, {160.0f, 80.0f}}, Case{40, 80, {80.0f, 160.0f}}}) {
        cell.Repaint(Prize("Kite", 1));
        // In the second round this also proves that the picture of the first is hidden again and
        // does not stand in for the new one.
        EXPECT_FALSE(image.imageComponent->IsEnabled()) << "hidden while it downloads";
        const auto picture = Base::Files::Testing::TestPicture("kite", c.width, c.height);
        ASSERT_TRUE(Pictures->Answer("https://images.test/prize.png", picture));
        EXPECT_TRUE(image.imageComponent->IsEnabled());
        EXPECT_EQ(image.imageComponent->GetTexture(), picture);
        EXPECT_EQ(image.selfRect->GetSizeDelta().x, c.size.x);
        EXPECT_EQ(image.selfRect->GetSizeDelta().y, c.size.y);
        // Pivot and anchor at the middle keep the picture centred in its cell whatever size it
        // gets.
        EXPECT_EQ(image.selfRect->GetPivot().x, 0.5f);
        EXPECT_EQ(image.selfRect->GetAnchorMin().y, 0.5f);
    }
    cell.Repaint(Prize("Kite", 1));
    // A failed download has to end the hiding too, with the placeholder in place of the picture.
    ASSERT_TRUE(Pictures->Answer("https://images.test/prize.png", nullptr, false));
    EXPECT_TRUE(image.imageComponent->IsEnabled());
    EXPECT_EQ(image.imageComponent->GetTexture(), placeholder);
}

}  // namespace
}  // namespace Game::Shop::Testing
