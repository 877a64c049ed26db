/*
 * Holds both directions of the currency-transaction mutation. The input travels inside the
 * variables record under the name input, and the answer comes back as response data whose one
 * field wraps the id of the recorded transaction. AwsDatabase fills the variables, and there the
 * presence of TransactionId also decides whether a failed attempt may be repeated.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/platformdata/api/GraphQlParameters.h"
#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// A change of the student's platform currency by Amount; a transaction id makes
// the change idempotent on the platform.
class CreateStudentCurrencyTransactionInput {
public:
    std::optional<std::string> PlatformStudentId;
    std::optional<std::string> LearningAppName;
    // Signed, so the type can carry a decrease as well as an increase.
    std::int32_t Amount = 0;
    // Starts as Point, so an input that leaves it alone names that currency.
    Game::PlatformData::PlatformCurrency CurrencyKey = Game::PlatformData::PlatformCurrency::Point;
    std::optional<std::string> TransactionId;
};

// An empty transactionId is left out of the JSON altogether, not written as null; it is the one
// member here with that option.
KORVO_RECORD_JSON(CreateStudentCurrencyTransactionInput,
                  Platform::Json::Member("platformStudentId",
                                         &CreateStudentCurrencyTransactionInput::PlatformStudentId),
                  Platform::Json::Member("learningAppName", &CreateStudentCurrencyTransactionInput::LearningAppName),
                  Platform::Json::Member("amount", &CreateStudentCurrencyTransactionInput::Amount),
                  Platform::Json::Member("currencyKey", &CreateStudentCurrencyTransactionInput::CurrencyKey),
                  Platform::Json::Member("transactionId", &CreateStudentCurrencyTransactionInput::TransactionId,
                                         {.NullValues = Platform::Json::Nulls::Omit}))

// Variables of the currency-transaction mutation.
class CreateStudentCurrencyTransactionParameters : public Game::PlatformData::GraphQlParameters {
public:
    // Empty until emplaced or assigned; writing through it before that is undefined behaviour.
    std::optional<Game::PlatformData::CreateStudentCurrencyTransactionInput> Input;
};

KORVO_RECORD_JSON(CreateStudentCurrencyTransactionParameters,
                  Platform::Json::Member("input", &CreateStudentCurrencyTransactionParameters::Input))

// The transaction the platform recorded.
class CreateStudentCurrencyTransactionResponse {
public:
    std::optional<std::string> PlatformStudentCurrencyTransactionId;
};

KORVO_RECORD_JSON(
    CreateStudentCurrencyTransactionResponse,
    Platform::Json::Member("platformStudentCurrencyTransactionId",
                           &CreateStudentCurrencyTransactionResponse::PlatformStudentCurrencyTransactionId))

// Response data of the currency-transaction mutation.
class CreateStudentCurrencyTransactionQueryData : public Game::PlatformData::GraphQlQueryData {
public:
    // Check this before reading the id, which is optional in its turn.
    std::optional<Game::PlatformData::CreateStudentCurrencyTransactionResponse> CreateStudentCurrencyTransaction;
};

KORVO_RECORD_JSON(CreateStudentCurrencyTransactionQueryData,
                  Platform::Json::Member("createStudentCurrencyTransaction",
                                         &CreateStudentCurrencyTransactionQueryData::CreateStudentCurrencyTransaction))

}  // namespace Game::PlatformData
