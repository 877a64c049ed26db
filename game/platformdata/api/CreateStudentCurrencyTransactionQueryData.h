#pragma once

#include <optional>

#include "game/platformdata/api/CreateStudentCurrencyTransactionResponse.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Response data of the currency-transaction mutation.
class CreateStudentCurrencyTransactionQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    std::optional<Runtime::Records::CreateStudentCurrencyTransactionResponse> CreateStudentCurrencyTransaction;
};

KORVO_RECORD_JSON(CreateStudentCurrencyTransactionQueryData,
    Platform::Json::Member("createStudentCurrencyTransaction", &CreateStudentCurrencyTransactionQueryData::CreateStudentCurrencyTransaction))

}  // namespace Runtime::Records
