/*
 * Reads the mutation's answer from the response field createStudentCurrencyTransaction. Two levels
 * can be empty, the answer here and the transaction id inside it, so a reader has to check both
 * before using the id.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/CreateStudentCurrencyTransactionResponse.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Response data of the currency-transaction mutation.
class CreateStudentCurrencyTransactionQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    std::optional<Game::PlatformData::CreateStudentCurrencyTransactionResponse> CreateStudentCurrencyTransaction;
};

KORVO_RECORD_JSON(CreateStudentCurrencyTransactionQueryData,
    Platform::Json::Member("createStudentCurrencyTransaction", &CreateStudentCurrencyTransactionQueryData::CreateStudentCurrencyTransaction))

}  // namespace Game::PlatformData
