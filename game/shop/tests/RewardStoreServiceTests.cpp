/*
 * Pins down how RewardStoreService redeems Robux and places store orders, after testing the
 * conversion arithmetic on its own. The redemption tests follow a purchase along its path: local
 * checks, the fetch of the Robux item, the coin deduction, the order, and a refund if the order is
 * refused. Each store test builds its own RewardStoreProgram, drives its loop through Await or
 * counted steps, and reads the outcome from what the fakes recorded. Cancellation, transaction
 * events and the item lookup started by GameReady are covered as well.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Log/ILogHandler.h"
#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/PurchaseLumenspireStoreItems.h"
#include "game/profile/api/PendingRefundsSaveData.h"
#include "game/shop/RobuxConversion.h"
#include "game/shop/tests/RewardStoreProgram.h"

namespace Game::Shop::Testing {
namespace {

using Game::Economy::GameCurrencyType;
using Game::PlatformData::PlatformCurrency;
using Game::Startup::GameReadyEventArgs;

constexpr auto Coin = GameCurrencyType::Coin;
constexpr auto Diamond = GameCurrencyType::Diamond;
constexpr auto PetFood = GameCurrencyType::PetFood;

TEST(RobuxConversionTest, WholeBundlesAndPassPrices) {
    // 95 pays for nine bundles at 10 each and the remaining 5 buys nothing, so the result is 9 x
    // 10 = 90.
    EXPECT_EQ(RobuxConversion::RobuxForPrice(95, 10, 10), 90);
    EXPECT_EQ(RobuxConversion::RobuxForPrice(95, 0, 10), 0);
    EXPECT_EQ(RobuxConversion::RobuxForPrice(95, 10, 0), 0);
    // 2147483647 bundles of 1000 do not fit in 32 bits; the result stops at the largest value
    // instead of wrapping.
    EXPECT_EQ(RobuxConversion::RobuxForPrice(std::numeric_limits<std::int32_t>::max(), 1, 1000),
              std::numeric_limits<std::int32_t>::max());
    // 105 Robux hold ten whole bundles, so the price is 10 x 3 = 30 and the odd 5 are not charged.
    EXPECT_EQ(RobuxConversion::PriceForRobux(105, 3, 10), 30);
    // No value means that there is no valid price. Returning 0 instead could be taken for a free
    // order.
    EXPECT_EQ(RobuxConversion::PriceForRobux(5, 3, 10), std::nullopt) << "no whole bundle";
    EXPECT_EQ(RobuxConversion::PriceForRobux(100, 0, 10), std::nullopt);
    EXPECT_EQ(RobuxConversion::PriceForRobux(100, -5, 10), std::nullopt);
    EXPECT_EQ(RobuxConversion::PriceForRobux(100, 3, 0), std::nullopt);
    // 2^31-1 Robux at 10 per bundle of 1 would wrap a 32-bit product to a negative cost.
    EXPECT_EQ(RobuxConversion::PriceForRobux(std::numeric_limits<std::int32_t>::max(), 10, 1), std::nullopt);
    // The largest amount that still fits at this price: 2147483640 is 7 below the 32-bit limit,
    // and one more bundle would add 10.
    EXPECT_EQ(RobuxConversion::PriceForRobux(214748364, 10, 1), 2147483640);

    // Prices round up: 143 / 0.7 is about 204.3 and gives 205. As a float, 0.7 is stored slightly
    // too small, so 140 / 0.7f lies a hair above 200; the 140 and 700 rows check that this does
    // not push the price one too high.
    const std::pair<std::int32_t, std::int32_t> passPrices[] = {{100, 143}, {140, 200}, {700, 1000}, {143, 205}};
    for (const auto& [robux, price] : passPrices) EXPECT_EQ(RobuxConversion::PassPrice(robux, 0.7f), price) << robux;
    // A rate of zero gives a price of 0 instead of a division by zero.
    EXPECT_EQ(RobuxConversion::PassPrice(100, 0.0f), 0);
}

// One redemption that must be refused. The inputs are chosen so that the expected message tells
// which check stopped it.
struct RedemptionCase {
    const char* Name;
    std::int32_t Amount;
    GameCurrencyType Currency;
    std::string Username;
    std::string Message;
};

TEST(RewardStoreTest, RedemptionChecksRunInOrderBeforeAnyOrder) {
    // 1100 Robux are 110 bundles and cost 1100 of the 1000 coins; 200 Robux cost 20 x 3 = 60 of
    // the 50 Diamonds. The first row also has an unpriced currency and an empty name, so its
    // message shows that the amount is checked before either.
    const RedemptionCase cases[] = {
        {"below the minimum, before the balance", 99, PetFood, "", "At least 100 Robux"},
        {"no bundle price for the currency", 100, PetFood, "rob", "Cannot pay with Pet Food"},
        {"not enough coins", 1100, Coin, "rob", "Not enough Coins"},
        {"white-space user name", 100, Coin, "  \t", "Link your Roblox account"},
        {"diamonds short", 200, Diamond, "rob", "Not enough Diamonds"},
    };
    for (const RedemptionCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // A new program for each row keeps the records of one case from hiding or causing a
        // failure in the next.
        RewardStoreProgram program;
        program.Database->Items = std::vector{RobuxItem(10)};
        const RobuxPurchaseResult result =
            program.Await(program.Store->PurchaseRobuxAsync(row.Amount, row.Currency, row.Username, {}));
        EXPECT_FALSE(result.Success);
        EXPECT_EQ(result.Error, row.Message);
        EXPECT_TRUE(program.Database->Orders.empty());
        // Without an item query, the refusal must have come from what the store already knew, at
        // no cost to the platform.
        EXPECT_TRUE(program.Database->ItemQueries.empty());
        EXPECT_TRUE(program.Transactions.empty());
    }
}

TEST(RewardStoreTest, PetFoodWithAPriceFailsAfterTheBalanceAndNameChecks) {
    RewardStoreProgram program;
    program.Config->RobuxBundlePrices.push_back({5, PetFood});
    // At 5 per bundle, 100 Robux cost 50 of these 100, so the balance suffices and the blank name
    // is what stops the first call.
    program.Coins->Load(PetFood, 100);
    const auto noName = program.Await(program.Store->PurchaseRobuxAsync(100, PetFood, " ", {}));
    EXPECT_EQ(noName.Error, "Link your Roblox account");
    // With a name given, the same call gets further and is refused for its currency, still before
    // the item is fetched. A configured bundle price alone does not make a currency payable.
    const auto result = program.Await(program.Store->PurchaseRobuxAsync(100, PetFood, "rob", {}));
    EXPECT_EQ(result.Error, "Cannot pay with Pet Food");
    EXPECT_TRUE(program.Database->ItemQueries.empty());
}

TEST(RewardStoreTest, APriceOfNothingOrLessIsRefused) {
    // A price of 0 would give Robux away, and -10 would make 100 Robux cost -100, which a
    // deduction would add to the balance.
    for (const std::int32_t price : {0, -10}) {
        RewardStoreProgram program;
        program.Config->RobuxBundlePrices = {{price, Coin}};
        const auto result = program.Await(program.Store->PurchaseRobuxAsync(100, Coin, "rob", {}));
        EXPECT_EQ(result.Error, "Cannot pay with Coins") << price;
        EXPECT_TRUE(program.Coins->Changes.empty());
        // The conversion from coins to Robux obeys the same rule and answers 0 for such a price.
        EXPECT_EQ(program.Store->GetRobuxAmount(500, Coin), 0);
    }
}

TEST(RewardStoreTest, AHugeAmountNeverWrapsIntoACredit) {
    RewardStoreProgram program;
    program.Database->Items = std::vector{RobuxItem(1)};
    // With one Robux per bundle the cost is 2147483647 x 10. Cut to 32 bits that is -10, and
    // deducting it would raise the balance from 1000 to 1010.
    program.Config->DefaultRobuxBundleSize = 1;
    const auto result =
        program.Await(program.Store->PurchaseRobuxAsync(std::numeric_limits<std::int32_t>::max(), Coin, "rob", {}));
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(program.Coins->Changes.empty());
    EXPECT_EQ(program.Cached(Coin), 1000);
}

TEST(RewardStoreTest, AnItemWithoutABundleSizeIsNeitherSoldNorRemembered) {
    for (const std::int32_t bundleSize : {0, -3}) {
        SCOPED_TRACE(bundleSize);
        RewardStoreProgram program;
        program.Database->Items = std::vector{RobuxItem(bundleSize)};
        program.SetState(std::make_shared<GameReadyEventArgs>("student-ada"));
        // The lookup triggered by GameReady runs in the background, so the loop needs a few steps
        // before its failure shows in the log.
        program.Loop.Steps(3);
        EXPECT_EQ(program.Store->RobuxStoreItem(), nullptr);
        EXPECT_TRUE(
            program.Log.Contains(Platform::Log::LogType::Error, "Failed to get Robux store item: Invalid item"));
        EXPECT_EQ(program.Store->GetRobuxAmount(95, Coin), 90) << "the default bundle size serves";

        // The purchase meets the same unusable item before any coins are taken, which is why
        // Changes stays empty instead of showing a deduction and a refund.
        const auto result = program.Await(program.Store->PurchaseRobuxAsync(100, Coin, "rob", {}));
        EXPECT_EQ(result.Error, "Invalid item");
        EXPECT_TRUE(program.Database->Orders.empty());
        EXPECT_TRUE(program.Coins->Changes.empty());
    }
}

TEST(RewardStoreTest, TheCostChargedAndTheCartComeFromTheFetchedItem) {
    RewardStoreProgram program;
    // Known so far: bundles of 100, so 100 Robux would cost one bundle of 10 coins.
    program.Config->DefaultRobuxBundleSize = 100;
    program.Database->Items = std::vector{RobuxItem(25, "robux-25")};
    // 110 Robux hold four whole bundles of 25, so the charge is 4 x 10 = 40 coins. The 10 Robux
    // left over are neither ordered nor paid for.
    const auto result = program.Await(program.Store->PurchaseRobuxAsync(110, Coin, "rob", {}));
    ASSERT_TRUE(result.Success) << result.Error.value_or("");
    ASSERT_EQ(program.Database->Orders.size(), 1u);
    const auto& order = program.Database->Orders[0];
    ASSERT_EQ(order.Cart.size(), 1u);
    EXPECT_EQ(order.Cart[0].Id, "robux-25");
    // The cart counts bundles, not Robux.
    EXPECT_EQ(order.Cart[0].Amount, 4);
    EXPECT_EQ(order.Currency, PlatformCurrency::LumenspireCoin);
    EXPECT_EQ(program.Coins->Changes, (std::vector<std::pair<GameCurrencyType, std::int64_t>>{{Coin, -40}}));
    EXPECT_EQ(program.Cached(Coin), 960);

    // The fetched item makes it dearer than the balance: refused after the fetch.
    program.Database->Items = std::vector{RobuxItem(1)};
    // One Robux per bundle makes 110 bundles, or 1100 coins against the 960 left.
    const auto dearer = program.Await(program.Store->PurchaseRobuxAsync(110, Coin, "rob", {}));
    EXPECT_EQ(dearer.Error, "Not enough Coins");
    EXPECT_EQ(program.Database->Orders.size(), 1u);
}

TEST(RewardStoreTest, CoinsAreTakenBeforeTheOrderAndGivenBackWhenItFails) {
    RewardStoreProgram program;
    program.Database->Items = std::vector{RobuxItem(10)};
    program.SetState(std::make_shared<GameReadyEventArgs>("student-ada"));  // the economy holds Ada's coins
    // Holding the answer stops the purchase between the deduction and the platform's reply, so the
    // balance can be checked while the order is still open.
    program.Database->HoldPurchases = true;
    auto redeeming = program.Store->PurchaseRobuxAsync(200, Coin, "rob", {});
    // The wait is bounded, and the ASSERT after it ends the test if no order came, before front()
    // could be called on an empty container.
    program.Loop.StepUntil([&] { return !program.Database->Orders.empty(); }, 20);
    ASSERT_EQ(program.Database->Orders.size(), 1u);
    EXPECT_EQ(program.Coins->Changes, (std::vector<std::pair<GameCurrencyType, std::int64_t>>{{Coin, -200}}))
        << "deducted and confirmed before the order went out";
    program.Database->HeldPurchases.front().TrySetResult(
        Game::PlatformData::Testing::FakeStoreDatabase::PurchaseResponse::FromError("Insufficient balance"));
    const auto result = program.Await(std::move(redeeming));
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Error, "Insufficient balance");
    // The refund is a change of its own with the opposite sign, so the two entries cancel out and
    // the balance is back at 1000.
    EXPECT_EQ(program.Coins->Changes,
              (std::vector<std::pair<GameCurrencyType, std::int64_t>>{{Coin, -200}, {Coin, 200}}));
    EXPECT_EQ(program.Cached(Coin), 1000);
}

// A coin refund that fails after a refused order is kept in the student's pending refunds
// (the store's own record of them) and paid back at their next GameReady.
TEST(RewardStoreTest, AFailedCoinRefundIsKeptAndPaidBackAtTheNextGameReady) {
    RewardStoreProgram program;
    program.Database->Items = std::vector{RobuxItem(10)};
    program.Database->PurchaseError = "Insufficient balance";
    program.SetState(std::make_shared<GameReadyEventArgs>("student-ada"));
    // Only one refund fails, so the later attempt at GameReady can succeed.
    program.Coins->RefundsToFail = 1;
    const auto result = program.Await(program.Store->PurchaseRobuxAsync(200, Coin, "rob", {}));
    EXPECT_EQ(result.Error, "Insufficient balance");
    EXPECT_TRUE(program.Log.Contains(Platform::Log::LogType::Error,
                                     "The 200 Coins paid for a refused Robux order could not be given back"));
    // Reads the refunds from the profile storage under the student's own key, not from the store's
    // memory. A missing record comes back as -1 Coin, which matches no expected value, so "never
    // saved" cannot pass for "saved and empty".
    const auto kept = [&program] {
        const auto stored =
            program.Profiles->Storage.find(std::string("student-ada_") + RewardStoreService::RefundsSaveKey);
        if (stored == program.Profiles->Storage.end()) return std::vector<Game::Profile::UserCurrencyData>{{Coin, -1}};
        return stored->second.get<Game::Profile::PendingRefundsSaveData>().Refunds;
    };
    EXPECT_EQ(kept(), (std::vector<Game::Profile::UserCurrencyData>{{Coin, 200}}));
    // 1000 - 200 = 800: the coins are gone from the account, and the saved record is what still
    // says they are owed.
    EXPECT_EQ(program.Coins->Backend[Coin], 800);

    program.SetState(std::make_shared<Game::Startup::PreparingGameLoadEventArgs>("student-ada"));
    // The profile manager is restarted between the two game states, so the record has to outlast
    // that restart to be paid back.
    program.Profiles->Restart();
    program.SetState(std::make_shared<GameReadyEventArgs>("student-ada"));
    program.Loop.Steps(6, 1.0);
    EXPECT_EQ(program.Coins->Backend[Coin], 1000);
    // The record must be emptied along with the payment, or another GameReady would pay the same
    // 200 again.
    EXPECT_TRUE(kept().empty());
    EXPECT_TRUE(program.Store->PendingRefunds("student-ada").empty());
}

TEST(RewardStoreTest, AFailedDeductionSendsNoOrder) {
    RewardStoreProgram program;
    program.Database->Items = std::vector{RobuxItem(10)};
    // The deduction comes before the order, so its failure has to end the purchase; an order sent
    // regardless would hand out Robux that nobody paid for.
    program.Coins->FailNext = 1;
    const auto result = program.Await(program.Store->PurchaseRobuxAsync(200, Coin, "rob", {}));
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(program.Database->Orders.empty());
    EXPECT_TRUE(program.Transactions.empty());
}

TEST(RewardStoreTest, DiamondsChangeNoLocalBalanceAndTheMetadataNamesTheAccount) {
    RewardStoreProgram program;
    program.Database->Items = std::vector{RobuxItem(10)};
    // 105 Robux make ten bundles at 3 each, 30 of the 50 Diamonds. The quotes in the name check
    // that the metadata is escaped as JSON and not pasted together.
    const auto result = program.Await(program.Store->PurchaseRobuxAsync(105, Diamond, "Rob \"the\" Builder", {}));
    ASSERT_TRUE(result.Success);
    // The Diamond balance arrives in platform messages, as SetDiamonds imitates, so the store
    // leaves it alone; a local deduction could count the cost twice.
    EXPECT_TRUE(program.Coins->Changes.empty());
    EXPECT_TRUE(program.GameServer->Requests.empty());
    ASSERT_EQ(program.Database->Orders.size(), 1u);
    EXPECT_EQ(program.Database->Orders[0].Currency, PlatformCurrency::Point);
    EXPECT_EQ(program.Database->Orders[0].Cart[0].Amount, 10);
    const Platform::Json::Document metadata = program.Database->Orders[0].Metadata->ToJson();
    EXPECT_EQ(metadata.dump(), R"({"robloxUsername":"Rob \"the\" Builder"})");
}

TEST(RewardStoreTest, OneEventPerAttemptEachWithItsOwnPredictionId) {
    RewardStoreProgram program;
    const std::vector<Game::PlatformData::CartItem> cart{{"item-pencil-case", 1}};
    program.Await(program.Store->PurchaseLumenspireStoreItemsAsync(cart, PlatformCurrency::Point, nullptr, {}));
    program.Database->PurchaseError = "Store item unknown";
    const auto failed =
        program.Await(program.Store->PurchaseLumenspireStoreItemsAsync(cart, PlatformCurrency::Point, nullptr, {}));
    EXPECT_FALSE(failed.Success());
    program.Await(program.Store->PurchaseLumenspireStoreItemsAsync(cart, PlatformCurrency::Point, nullptr, {}));

    ASSERT_EQ(program.Transactions.size(), 3u);
    EXPECT_TRUE(program.Transactions[0]->Success());
    EXPECT_EQ(program.Transactions[0]->StudentId(), "student-ada");
    EXPECT_FALSE(program.Transactions[1]->Success());
    EXPECT_EQ(program.Transactions[1]->Error(), "Store item unknown");
    EXPECT_EQ(program.Transactions[1]->StudentId(), "student-ada");
    // A refusal by the platform is reported as a failure and not as a cancellation, so subscribers
    // can tell the two apart.
    EXPECT_FALSE(program.Transactions[1]->Cancelled());
    // A set drops duplicates, so three ids from three events prove that none was reused, although
    // the cart is the same each time.
    std::set<std::string> ids;
    for (const auto& transaction : program.Transactions) ids.insert(transaction->PredictionId());
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_EQ(program.Database->Orders[0].StudentId, "student-ada");
    EXPECT_EQ(program.Database->Orders[0].Metadata, nullptr);
}

TEST(RewardStoreTest, ACancellationBeforeSendingSendsNothing) {
    RewardStoreProgram program;
    Platform::Async::CancellationTokenSource cancel;
    cancel.Cancel();
    auto buying = program.Store->PurchaseLumenspireStoreItemsAsync({{"item-pencil-case", 1}}, PlatformCurrency::Point,
                                                                   nullptr, cancel.Token());
    // Stepping by hand leaves the exception inside the task until GetResult rethrows it, where
    // EXPECT_THROW can catch it.
    program.Loop.StepUntil([&] { return buying.IsCompleted(); }, 10);
    EXPECT_THROW(buying.GetResult(), Platform::Async::OperationCanceledException);
    EXPECT_TRUE(program.Database->Orders.empty());
    EXPECT_TRUE(program.Transactions.empty());
}

TEST(RewardStoreTest, AnOrderSentIsAnsweredAndAnnouncedAfterACancellation) {
    RewardStoreProgram program;
    program.Database->Items = std::vector{RobuxItem(10)};
    program.Database->HoldPurchases = true;
    Platform::Async::CancellationTokenSource cancel;
    auto redeeming = program.Store->PurchaseRobuxAsync(100, Coin, "rob", cancel.Token());
    program.Loop.StepUntil([&] { return !program.Database->Orders.empty(); }, 20);
    ASSERT_EQ(program.Database->Orders.size(), 1u);
    EXPECT_FALSE(program.Database->Orders[0].Cancellation.CanBeCanceled()) << "the order is never called back";
    cancel.Cancel();
    // These steps give a cancellation that was wrongly obeyed time to complete the task, which the
    // next check would then notice.
    program.Loop.Steps(3);
    EXPECT_FALSE(redeeming.IsCompleted());
    program.Database->HeldPurchases.front().TrySetResult(program.Database->PurchaseAnswer());
    const auto result = program.Await(std::move(redeeming));
    EXPECT_TRUE(result.Success);
    ASSERT_EQ(program.Transactions.size(), 1u);
    EXPECT_TRUE(program.Transactions[0]->Success());
    // One deduction of 100 coins for ten bundles and nothing after it. Treating the cancellation
    // as a failed order would add a refund while the Robux are still delivered.
    EXPECT_EQ(program.Coins->Changes, (std::vector<std::pair<GameCurrencyType, std::int64_t>>{{Coin, -100}}))
        << "no refund for an order the platform took";
}

TEST(RewardStoreTest, TheGameReadyLookupRunsInTheBackgroundWithinItsTimeLimit) {
    RewardStoreProgram program;
    program.Database->Items = std::vector{RobuxItem(40)};
    program.SetState(std::make_shared<GameReadyEventArgs>("student-ada"));
    program.Loop.Steps(2);
    ASSERT_NE(program.Store->RobuxStoreItem(), nullptr);
    // 95 coins pay for nine bundles, now of the fetched size: 9 x 40 = 360. The default size of 10
    // would give 90.
    EXPECT_EQ(program.Store->GetRobuxAmount(95, Coin), 360);
    EXPECT_EQ(program.Database->ItemQueries[0].LearningAppName, program.Game->LearningAppName);
    EXPECT_EQ(program.Database->ItemQueries[0].Currency, PlatformCurrency::Point);
    EXPECT_EQ(program.Database->ItemQueries[0].ReferenceGrade, std::nullopt);

    // A query that fails, then one that never answers: the earlier item stays in use, and
    // GameReady is never held by the store.
    program.Database->ItemsError = "store down";
    program.SetState(std::make_shared<GameReadyEventArgs>("student-ada"));
    program.Loop.Steps(2);
    EXPECT_TRUE(program.Log.Contains(Platform::Log::LogType::Error, "Failed to get Robux store item: store down"));
    program.Database->HoldItems = true;
    // Set after the store was built, so the limit has to be read from the shared config when a
    // lookup starts.
    program.Config->RobuxStoreItemLookupTimeoutSeconds = 5;
    program.SetState(std::make_shared<GameReadyEventArgs>("student-ada"));
    // 200 steps of 0.1 come to 20 seconds, well past the limit of 5, so it is the time limit that
    // ends the lookup.
    program.Loop.Steps(200, 0.1);
    EXPECT_TRUE(
        program.Log.Contains(Platform::Log::LogType::Error, "Failed to get Robux store item: no answer within 5 s"));
    EXPECT_EQ(program.Store->RobuxStoreItem()->BundleSize, 40);
    // The query that never got an answer is let go here, while the program that made it still
    // exists.
    program.Database->HeldItems.clear();
}

}  // namespace
}  // namespace Game::Shop::Testing
