/*
 * Checks the store's data records without a server: queries are turned into JSON text and compared
 * whole, and answers are parsed from literal JSON and read field by field. The last two tests
 * cover logic on top of the records, namely how a balance becomes a whole number and how a
 * purchase event derives its outcome and student. Comparing whole text also pins the order of the
 * keys and the absence of unset ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/Json/Json.h"
#include "game/platformdata/api/GetStoreItems.h"
#include "game/platformdata/api/PurchaseLumenspireStoreItems.h"
#include "game/platformdata/api/StudentBalance.h"
#include "game/platformdata/api/StudentTransactionEventArgs.h"

namespace Game::PlatformData {
namespace {

using Game::PlatformData::PlatformCurrency;
using Platform::Json::Document;

// The metadata travels as a string that itself holds JSON, hence the escaped quotes in the
// expected text. With a null metadata pointer the key is missing altogether, while an empty cart
// is still sent as an empty array.
TEST(StoreRecordsTest, APurchaseSendsItsMetadataAsJsonText) {
    RobuxMetadata robux;
    robux.RobloxUsername = "ada_builds";
    PurchaseLumenspireStoreItemsQueryParameters withMetadata;
    withMetadata.Input = PurchaseLumenspireStoreItemsInput("s-1", PlatformCurrency::Point, {{"robux-80", 2}}, &robux);
    EXPECT_EQ(Document(withMetadata).dump(),
              R"({"input":{"platformStudentId":"s-1","currency":"points","cartItems":[{"id":"robux-80","amount":2}],)"
              R"("metadata":"{\"robloxUsername\":\"ada_builds\"}"}})");

    PurchaseLumenspireStoreItemsQueryParameters without;
    without.Input = PurchaseLumenspireStoreItemsInput("s-1", PlatformCurrency::LumenspireCoin, {}, nullptr);
    EXPECT_EQ(Document(without).dump(),
              R"({"input":{"platformStudentId":"s-1","currency":"bm_coins","cartItems":[]}})");
}

TEST(StoreRecordsTest, StoreFiltersWithoutAValueAreLeftOut) {
    GetStoreItemsQueryParameters filters;
    EXPECT_EQ(Document(filters).dump(), "{}");
    filters.ReferenceGrade = "3";
    EXPECT_EQ(Document(filters).dump(), R"({"referenceGrade":"3"})");
    // Zero is a value, not an absence: a minimum price of 0 must appear in the query, so the
    // filter has to be tested for presence and not for truth.
    filters.MinPrice = 0;
    filters.Currency = PlatformCurrency::LumenspireCoin;
    EXPECT_EQ(Document(filters).dump(), R"({"referenceGrade":"3","minPrice":0,"currency":"bm_coins"})");

    const auto items = Document::parse(R"({"getStoreItems":[{"id":"i-1","name":"Robux","category":"Gift cards",
        "price":800,"minGrade":"K","maxGrade":"12","imageUrl":"https://img/r.png","bundleSize":80}]})")
                           .get<GetStoreItemsQueryData>();
    const StoreItem& item = items.StoreItems->at(0);
    EXPECT_EQ(item.Name, "Robux");
    EXPECT_EQ(item.Price, 800);
    EXPECT_EQ(item.MaxGrade, "12");
    EXPECT_EQ(item.BundleSize, 80);
}

TEST(StoreRecordsTest, APurchaseResultReadsItsTransactions) {
    const auto data = Document::parse(R"({"purchaseLumenspireStoreItems":{"currencyTransaction":{"id":"t-1",
        "studentId":"s-1","amount":-800,"externalKey":"k","transactionDetails":"Robux","createdOn":"2024-03-05T10:00:00Z",
        "lastModifiedOn":"2024-03-05T10:00:01Z"},"assetTransactions":[{"id":"a-1","studentId":"s-1","assetId":"robux-80",
        "amount":2}]}})")
                          .get<PurchaseLumenspireStoreItemsQueryData>();
    ASSERT_NE(data.PurchaseResult, nullptr);
    EXPECT_EQ(data.PurchaseResult->CurrencyTransaction->Amount, -800);
    // Formatting the parsed time again must give the text that came in, to the second and with its
    // UTC mark.
    EXPECT_EQ(Game::PlatformData::FormatIsoDateTime(*data.PurchaseResult->CurrencyTransaction->LastModifiedOn),
              "2024-03-05T10:00:01Z");
    EXPECT_EQ(data.PurchaseResult->AssetTransaction->at(0).AssetId, "robux-80");

    // An explicit null and a missing key are both accepted: the payment becomes a null pointer and
    // the assets an empty optional, while the result around them still exists.
    const auto noAssets = Document::parse(R"({"purchaseLumenspireStoreItems":{"currencyTransaction":null}})")
                              .get<PurchaseLumenspireStoreItemsQueryData>();
    EXPECT_FALSE(noAssets.PurchaseResult->AssetTransaction);
    EXPECT_EQ(noAssets.PurchaseResult->CurrencyTransaction, nullptr);
}

// Converting a float to an integer type that can't hold it is undefined in C++, so the amount has
// to be limited before the cast. In range, the fraction is cut towards zero, so -3.5 gives -3 and
// not -4. 3e9 lies above 2147483647 and ends at that maximum, -3e9 at the minimum, and NaN counts
// as 0.
TEST(StoreRecordsTest, TheBalanceDropsItsFractionWithoutUndefinedConversions) {
    const struct {
        float Exact;
        std::int32_t Amount;
    } cases[] = {
        {12.9f, 12},
        {-3.5f, -3},
        {0.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()},
        {-std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::min()},
        {3e9f, std::numeric_limits<std::int32_t>::max()},
        {-3e9f, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        StudentBalance balance;
        balance.ExactAmount = c.Exact;
        EXPECT_EQ(balance.Amount(), c.Amount) << c.Exact;
    }
    // 1e300 fits a double but not a float, so a number read from JSON must end at the same upper
    // limit as one set directly.
    EXPECT_EQ(Document::parse(R"({"amount":1e300})").get<StudentBalance>().Amount(),
              std::numeric_limits<std::int32_t>::max());
}

TEST(StoreRecordsTest, ThePurchaseEventTellsSuccessFromItsResult) {
    auto result = std::make_shared<PurchaseResult>();
    result->CurrencyTransaction = std::make_shared<StudentCurrencyTransaction>();
    result->CurrencyTransaction->StudentId = "s-1";
    const StudentTransactionEventArgs success(result, "guid-1");
    EXPECT_TRUE(success.Success());
    EXPECT_FALSE(success.Cancelled());
    EXPECT_FALSE(success.Error());
    EXPECT_EQ(success.StudentId(), "s-1");
    EXPECT_EQ(success.PredictionId(), "guid-1");

    // A result without the payment is still a success; the student is the assets' one.
    auto assetsOnly = std::make_shared<PurchaseResult>();
    const StudentTransactionEventArgs nobody(assetsOnly, "guid-2");
    EXPECT_TRUE(nobody.Success());
    EXPECT_FALSE(nobody.StudentId());
    assetsOnly->AssetTransaction = std::vector<StudentAssetTransaction>(1);
    assetsOnly->AssetTransaction->front().StudentId = "s-2";
    // A new event is built once the assets have their student, so the check holds whether the id
    // is worked out at construction or on request.
    EXPECT_EQ(StudentTransactionEventArgs(assetsOnly, "guid-3").StudentId(), "s-2");

    // A cancelled purchase still carries its error text, so Cancelled and Error can both be set;
    // Success is false and there is no result to read.
    const StudentTransactionEventArgs failure("s-1", "Not enough points", true, "guid-4");
    EXPECT_FALSE(failure.Success());
    EXPECT_TRUE(failure.Cancelled());
    EXPECT_EQ(failure.Error(), "Not enough points");
    EXPECT_EQ(failure.Result(), nullptr);
}

}  // namespace
}  // namespace Game::PlatformData
