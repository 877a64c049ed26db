/*
 * Carries the platform's id for a recorded currency transaction; it is optional, so an answer that
 * arrived without an id differs from an empty string.
 */
#pragma once

#include <optional>
#include <string>

#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The transaction the platform recorded.
class CreateStudentCurrencyTransactionResponse {
public:
    std::optional<std::string> PlatformStudentCurrencyTransactionId;
};

KORVO_RECORD_JSON(CreateStudentCurrencyTransactionResponse,
    Platform::Json::Member("platformStudentCurrencyTransactionId", &CreateStudentCurrencyTransactionResponse::PlatformStudentCurrencyTransactionId))

}  // namespace Game::PlatformData
