/*
 * Maps the "createStudentCurrencyTransaction" field of a GraphQL response to the typed transaction
 * response.
 */
#pragma once

#include <optional>

#include "contracts/Records/CreateStudentCurrencyTransactionResponse.h"
#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// Response data of the currency-transaction mutation.
class CreateStudentCurrencyTransactionQueryData : public Runtime::Backend::GraphQlQueryData {
public:
    // Empty until set, so check it before use. The member repeats the type's name without its
    // "Response" ending; the JSON key follows the member.
    std::optional<Runtime::Records::CreateStudentCurrencyTransactionResponse> CreateStudentCurrencyTransaction;
};

KORVO_RECORD_JSON(CreateStudentCurrencyTransactionQueryData,
    Platform::Json::Member("createStudentCurrencyTransaction", &CreateStudentCurrencyTransactionQueryData::CreateStudentCurrencyTransaction))

}  // namespace Runtime::Records
