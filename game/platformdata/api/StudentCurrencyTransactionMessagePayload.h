#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The payload of a StudentCurrencyTransaction message: the change and the balance
// after it.
class StudentCurrencyTransactionMessagePayload {
public:
    std::optional<std::string> StudentCurrencyTransactionId;
    std::int32_t Amount = 0;
    std::optional<std::string> Currency;
    std::int32_t Balance = 0;
};

KORVO_RECORD_JSON(StudentCurrencyTransactionMessagePayload,
    Platform::Json::Member("studentCurrencyTransactionId", &StudentCurrencyTransactionMessagePayload::StudentCurrencyTransactionId),
    Platform::Json::Member("amount", &StudentCurrencyTransactionMessagePayload::Amount),
    Platform::Json::Member("currency", &StudentCurrencyTransactionMessagePayload::Currency),
    Platform::Json::Member("balance", &StudentCurrencyTransactionMessagePayload::Balance))

}  // namespace Game::PlatformData
