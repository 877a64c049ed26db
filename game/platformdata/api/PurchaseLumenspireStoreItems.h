#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Json/Document.h"
#include "base/results/UtcDateTime.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UtcDateTimeJson.h"

namespace Game::PlatformData {

// The optional extra data of a purchase. It travels as JSON text inside the purchase's
// input, so each kind writes its own named members.
class StoreItemMetadata {
public:
    virtual ~StoreItemMetadata() = default;

    virtual Platform::Json::Document ToJson() const = 0;
};

// The Roblox account that is to receive the Robux bought.
class RobuxMetadata : public StoreItemMetadata {
public:
    std::optional<std::string> RobloxUsername;

    Platform::Json::Document ToJson() const override;
};

KORVO_RECORD_JSON(RobuxMetadata, Platform::Json::Member("robloxUsername", &RobuxMetadata::RobloxUsername))

// One line of a purchase: a store item by id, and how many units.
class CartItem {
public:
    CartItem() = default;
    CartItem(std::string id, std::int32_t amount) : Id(std::move(id)), Amount(amount) {}

    std::optional<std::string> Id;
    std::int32_t Amount = 0;
};

KORVO_RECORD_JSON(CartItem, Platform::Json::Member("id", &CartItem::Id),
                  Platform::Json::Member("amount", &CartItem::Amount))

// A purchase: the buyer, the currency paid with, the cart, and the metadata object as JSON
// text (a string, not a nested object); without metadata "metadata" is left out.
class PurchaseLumenspireStoreItemsInput {
public:
    PurchaseLumenspireStoreItemsInput() = default;
    PurchaseLumenspireStoreItemsInput(std::string platformStudentId, Game::PlatformData::PlatformCurrency currency,
                                      std::vector<CartItem> cartItems, const StoreItemMetadata* metadata);

    std::optional<std::string> PlatformStudentId;
    Game::PlatformData::PlatformCurrency Currency = Game::PlatformData::PlatformCurrency::Point;
    std::optional<std::vector<CartItem>> CartItems;
    std::optional<std::string> Metadata;
};

KORVO_RECORD_JSON(PurchaseLumenspireStoreItemsInput,
                  Platform::Json::Member("platformStudentId", &PurchaseLumenspireStoreItemsInput::PlatformStudentId),
                  Platform::Json::Member("currency", &PurchaseLumenspireStoreItemsInput::Currency),
                  Platform::Json::Member("cartItems", &PurchaseLumenspireStoreItemsInput::CartItems),
                  Platform::Json::Member("metadata", &PurchaseLumenspireStoreItemsInput::Metadata,
                                         {.NullValues = Platform::Json::Nulls::Omit}))

// Variables of the purchase mutation.
class PurchaseLumenspireStoreItemsQueryParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::PurchaseLumenspireStoreItemsInput> Input;
};

KORVO_RECORD_JSON(PurchaseLumenspireStoreItemsQueryParameters,
                  Platform::Json::Member("input", &PurchaseLumenspireStoreItemsQueryParameters::Input))

// A change of a student's platform currency, as the platform recorded it.
class StudentCurrencyTransaction {
public:
    std::optional<std::string> Id;
    std::optional<std::string> StudentId;
    std::int32_t Amount = 0;
    std::optional<std::string> ExternalKey;
    std::optional<std::string> TransactionDetails;
    std::optional<Base::Results::UtcDateTime> CreatedOn;
    std::optional<Base::Results::UtcDateTime> LastModifiedOn;
};

KORVO_RECORD_JSON(StudentCurrencyTransaction, Platform::Json::Member("id", &StudentCurrencyTransaction::Id),
                  Platform::Json::Member("studentId", &StudentCurrencyTransaction::StudentId),
                  Platform::Json::Member("amount", &StudentCurrencyTransaction::Amount),
                  Platform::Json::Member("externalKey", &StudentCurrencyTransaction::ExternalKey),
                  Platform::Json::Member("transactionDetails", &StudentCurrencyTransaction::TransactionDetails),
                  Platform::Json::Member("createdOn", &StudentCurrencyTransaction::CreatedOn),
                  Platform::Json::Member("lastModifiedOn", &StudentCurrencyTransaction::LastModifiedOn))

// Assets a student received, as the platform recorded them.
class StudentAssetTransaction {
public:
    std::optional<std::string> Id;
    std::optional<std::string> StudentId;
    std::optional<std::string> AssetId;
    std::int32_t Amount = 0;
    std::optional<std::string> ExternalKey;
    std::optional<std::string> TransactionDetails;
    std::optional<Base::Results::UtcDateTime> CreatedOn;
    std::optional<Base::Results::UtcDateTime> LastModifiedOn;
};

KORVO_RECORD_JSON(StudentAssetTransaction, Platform::Json::Member("id", &StudentAssetTransaction::Id),
                  Platform::Json::Member("studentId", &StudentAssetTransaction::StudentId),
                  Platform::Json::Member("assetId", &StudentAssetTransaction::AssetId),
                  Platform::Json::Member("amount", &StudentAssetTransaction::Amount),
                  Platform::Json::Member("externalKey", &StudentAssetTransaction::ExternalKey),
                  Platform::Json::Member("transactionDetails", &StudentAssetTransaction::TransactionDetails),
                  Platform::Json::Member("createdOn", &StudentAssetTransaction::CreatedOn),
                  Platform::Json::Member("lastModifiedOn", &StudentAssetTransaction::LastModifiedOn))

// What one purchase did: the payment and one transaction per asset received.
class PurchaseResult {
public:
    std::shared_ptr<Game::PlatformData::StudentCurrencyTransaction> CurrencyTransaction;
    std::optional<std::vector<Game::PlatformData::StudentAssetTransaction>> AssetTransaction;
};

KORVO_RECORD_JSON(PurchaseResult, Platform::Json::Member("currencyTransaction", &PurchaseResult::CurrencyTransaction),
                  Platform::Json::Member("assetTransactions", &PurchaseResult::AssetTransaction))

// Response data of the purchase mutation.
class PurchaseLumenspireStoreItemsQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::shared_ptr<Game::PlatformData::PurchaseResult> PurchaseResult;
};

KORVO_RECORD_JSON(PurchaseLumenspireStoreItemsQueryData,
                  Platform::Json::Member("purchaseLumenspireStoreItems",
                                         &PurchaseLumenspireStoreItemsQueryData::PurchaseResult))

}  // namespace Game::PlatformData
