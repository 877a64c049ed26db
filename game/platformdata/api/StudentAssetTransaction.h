/*
 * Holds one record of assets credited to a student, read from and written to JSON by the member
 * list after the class. PurchaseResult carries a list of these beside the payment.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UtcDateTimeJson.h"
#include "base/results/UtcDateTime.h"

namespace Game::PlatformData {

// Assets a student received, as the platform recorded them.
class StudentAssetTransaction {
public:
    std::optional<std::string> Id;
    std::optional<std::string> StudentId;
    // The one member that StudentCurrencyTransaction does not have; the others match it in name
    // and type.
    std::optional<std::string> AssetId;
    std::int32_t Amount = 0;
    std::optional<std::string> ExternalKey;
    std::optional<std::string> TransactionDetails;
    // Optional, so a record without a time stays distinct from one with a real time.
    std::optional<Base::Results::UtcDateTime> CreatedOn;
    std::optional<Base::Results::UtcDateTime> LastModifiedOn;
};

// An exact key wins over a case-insensitive match: given both "assetId" and "AssetID", the first
// is read.
KORVO_RECORD_JSON(StudentAssetTransaction,
    Platform::Json::Member("id", &StudentAssetTransaction::Id),
    Platform::Json::Member("studentId", &StudentAssetTransaction::StudentId),
    Platform::Json::Member("assetId", &StudentAssetTransaction::AssetId),
    Platform::Json::Member("amount", &StudentAssetTransaction::Amount),
    Platform::Json::Member("externalKey", &StudentAssetTransaction::ExternalKey),
    Platform::Json::Member("transactionDetails", &StudentAssetTransaction::TransactionDetails),
    Platform::Json::Member("createdOn", &StudentAssetTransaction::CreatedOn),
    Platform::Json::Member("lastModifiedOn", &StudentAssetTransaction::LastModifiedOn))

}  // namespace Game::PlatformData
