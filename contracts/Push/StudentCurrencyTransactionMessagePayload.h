#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "contracts/Records/RecordJson.h"

namespace Runtime::Push {

// The payload of a StudentCurrencyTransaction message: the student's platform currency
// changed by Amount and now stands at Balance.
class StudentCurrencyTransactionMessagePayload {
public:
    std::optional<std::string> StudentCurrencyTransactionId;
    std::int32_t Amount = 0;
    // The currency key as plain text.
    std::optional<std::string> Currency;
    std::int32_t Balance = 0;
};

KORVO_RECORD_JSON(StudentCurrencyTransactionMessagePayload,
                  Platform::Json::Member("studentCurrencyTransactionId",
                                         &StudentCurrencyTransactionMessagePayload::StudentCurrencyTransactionId),
                  Platform::Json::Member("amount", &StudentCurrencyTransactionMessagePayload::Amount),
                  Platform::Json::Member("currency", &StudentCurrencyTransactionMessagePayload::Currency),
                  Platform::Json::Member("balance", &StudentCurrencyTransactionMessagePayload::Balance))

}  // namespace Runtime::Push
