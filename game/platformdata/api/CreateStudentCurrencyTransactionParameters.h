#pragma once

#include <optional>

#include "game/platformdata/api/CreateStudentCurrencyTransactionInput.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// Variables of the currency-transaction mutation.
class CreateStudentCurrencyTransactionParameters : public Runtime::Backend::GraphQlParameters {
public:
    std::optional<Runtime::Records::CreateStudentCurrencyTransactionInput> Input;
};

KORVO_RECORD_JSON(CreateStudentCurrencyTransactionParameters,
    Platform::Json::Member("input", &CreateStudentCurrencyTransactionParameters::Input))

}  // namespace Runtime::Records
