/*
 * Carries the currency change as the single GraphQL variable input; the optional starts empty, so
 * the student, amount and currency can be set only after it has been emplaced or assigned.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/CreateStudentCurrencyTransaction.h"
#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// Variables of the currency-transaction mutation.
class CreateStudentCurrencyTransactionParameters : public Game::PlatformData::GraphQlParameters {
public:
    std::optional<Game::PlatformData::CreateStudentCurrencyTransactionInput> Input;
};

KORVO_RECORD_JSON(CreateStudentCurrencyTransactionParameters,
    Platform::Json::Member("input", &CreateStudentCurrencyTransactionParameters::Input))

}  // namespace Game::PlatformData
