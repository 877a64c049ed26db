/*
 * Wraps the input record of a currency transaction under the single GraphQL variable "input".
 */
#pragma once

#include <optional>

#include "contracts/Records/CreateStudentCurrencyTransactionInput.h"
#include "contracts/Records/GraphQlParameters.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Records {

// Variables of the currency-transaction mutation.
class CreateStudentCurrencyTransactionParameters : public Runtime::Backend::GraphQlParameters {
public:
    // Held by value: the parameters own their copy, and it is empty until a caller assigns one.
    std::optional<Runtime::Records::CreateStudentCurrencyTransactionInput> Input;
};

KORVO_RECORD_JSON(CreateStudentCurrencyTransactionParameters,
    Platform::Json::Member("input", &CreateStudentCurrencyTransactionParameters::Input))

}  // namespace Runtime::Records
