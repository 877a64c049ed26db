#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UtcDateTimeJson.h"
#include "base/results/UtcDateTime.h"

namespace Game::PlatformData {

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

KORVO_RECORD_JSON(StudentCurrencyTransaction,
    Platform::Json::Member("id", &StudentCurrencyTransaction::Id),
    Platform::Json::Member("studentId", &StudentCurrencyTransaction::StudentId),
    Platform::Json::Member("amount", &StudentCurrencyTransaction::Amount),
    Platform::Json::Member("externalKey", &StudentCurrencyTransaction::ExternalKey),
    Platform::Json::Member("transactionDetails", &StudentCurrencyTransaction::TransactionDetails),
    Platform::Json::Member("createdOn", &StudentCurrencyTransaction::CreatedOn),
    Platform::Json::Member("lastModifiedOn", &StudentCurrencyTransaction::LastModifiedOn))

}  // namespace Game::PlatformData
