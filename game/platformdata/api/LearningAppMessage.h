#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/EnumNames.h"
#include "Platform/Json/ParseResult.h"
#include "base/results/UtcDateTime.h"
#include "game/platformdata/api/PlatformCurrency.h"
#include "game/platformdata/api/RecordJson.h"
#include "game/platformdata/api/UtcDateTimeJson.h"

namespace Game::PlatformData {

// Kinds of message the platform keeps for a student of a learning app.
enum class LearningAppMessageType {
    ReferredByStudentReferralUsed = 0,
    EnrolledStudentReferralUsed = 1,
    StudentCurrencyTransaction = 2,
    StudentAssetTransaction = 3
};

KORVO_JSON_ENUM(LearningAppMessageType,
                {LearningAppMessageType::ReferredByStudentReferralUsed, "referred_by_student_referral_used"},
                {LearningAppMessageType::EnrolledStudentReferralUsed, "enrolled_student_referral_used"},
                {LearningAppMessageType::StudentCurrencyTransaction, "student_currency_transaction"},
                {LearningAppMessageType::StudentAssetTransaction, "student_asset_transaction"})

// A message the platform keeps for a student of a learning app: pushed one at a time over
// the real-time subscription, fetched in lists. Type is none only when the platform sent
// none; a text that names no kind fails the read of the whole document.
class LearningAppMessage {
public:
    std::optional<std::string> Id;
    std::optional<Game::PlatformData::LearningAppMessageType> Type;
    // The kind's payload: a JSON object held as text.
    std::optional<std::string> Payload;
    std::optional<Base::Results::UtcDateTime> CreatedOn;

    // Reads Payload as T; false, with T's default in `payload`, when there is no payload or
    // it does not read as a T.
    template <typename T>
    bool TryGetPayload(T& payload) const {
        payload = T{};
        if (!Payload) return false;
        auto read = Platform::Json::Parse<T>(*Payload);
        if (!read) return false;
        payload = std::move(read).Value();
        return true;
    }
};

KORVO_RECORD_JSON(LearningAppMessage, Platform::Json::Member("id", &LearningAppMessage::Id),
                  Platform::Json::Member("messageType", &LearningAppMessage::Type),
                  Platform::Json::Member("payload", &LearningAppMessage::Payload),
                  Platform::Json::Member("createdOn", &LearningAppMessage::CreatedOn))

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
                  Platform::Json::Member("studentCurrencyTransactionId",
                                         &StudentCurrencyTransactionMessagePayload::StudentCurrencyTransactionId),
                  Platform::Json::Member("amount", &StudentCurrencyTransactionMessagePayload::Amount),
                  Platform::Json::Member("currency", &StudentCurrencyTransactionMessagePayload::Currency),
                  Platform::Json::Member("balance", &StudentCurrencyTransactionMessagePayload::Balance))

// The student who used a referral, inside a referral message's payload.
class EnrolledStudent {
public:
    std::optional<std::string> StudentId;
    std::optional<std::string> FirstName;
    std::optional<std::string> LastName;
    std::optional<std::string> Email;
    std::optional<std::string> PreferredName;
    std::optional<std::string> SchoolId;
};

KORVO_RECORD_JSON_OMIT_EMPTY(EnrolledStudent, ({"email", "preferredName", "schoolId"}),
                             Platform::Json::Member("studentId", &EnrolledStudent::StudentId),
                             Platform::Json::Member("firstName", &EnrolledStudent::FirstName),
                             Platform::Json::Member("lastName", &EnrolledStudent::LastName),
                             Platform::Json::Member("email", &EnrolledStudent::Email,
                                                    {.NullValues = Platform::Json::Nulls::Omit}),
                             Platform::Json::Member("preferredName", &EnrolledStudent::PreferredName,
                                                    {.NullValues = Platform::Json::Nulls::Omit}),
                             Platform::Json::Member("schoolId", &EnrolledStudent::SchoolId,
                                                    {.NullValues = Platform::Json::Nulls::Omit}))

// One currency reward of a referral.
class ProcessLumenspireReferralCurrencyReward {
public:
    std::int32_t Amount = 0;
    Game::PlatformData::PlatformCurrency Currency = Game::PlatformData::PlatformCurrency::Point;
};

KORVO_RECORD_JSON(ProcessLumenspireReferralCurrencyReward,
                  Platform::Json::Member("amount", &ProcessLumenspireReferralCurrencyReward::Amount),
                  Platform::Json::Member("currency", &ProcessLumenspireReferralCurrencyReward::Currency))

// The rewards of one side of a referral.
class ProcessLumenspireReferralRewards {
public:
    std::optional<std::vector<Game::PlatformData::ProcessLumenspireReferralCurrencyReward>> CurrencyRewards;

    // Appends one reward (the list is made when there is none).
    void AddCurrencyReward(const ProcessLumenspireReferralCurrencyReward& reward);
    // The amount of the first reward in that currency; 0 when there is none.
    std::int32_t GeCurrencyRewardAmount(PlatformCurrency currency) const;
};

KORVO_RECORD_JSON(ProcessLumenspireReferralRewards,
                  Platform::Json::Member("currencyRewards", &ProcessLumenspireReferralRewards::CurrencyRewards,
                                         {.NullValues = Platform::Json::Nulls::Omit}))

// The payload of a ReferredByStudentReferralUsed message: who used the referral
// and what each side gets.
class ReferredByStudentReferralUsedMessagePayload {
public:
    std::optional<Game::PlatformData::EnrolledStudent> EnrolledStudent;
    std::optional<Game::PlatformData::ProcessLumenspireReferralRewards> ReferredByStudentRewards;
    std::optional<Game::PlatformData::ProcessLumenspireReferralRewards> EnrolledStudentRewards;
};

KORVO_RECORD_JSON(ReferredByStudentReferralUsedMessagePayload,
                  Platform::Json::Member("enrolledStudent",
                                         &ReferredByStudentReferralUsedMessagePayload::EnrolledStudent),
                  Platform::Json::Member("referredByStudentRewards",
                                         &ReferredByStudentReferralUsedMessagePayload::ReferredByStudentRewards),
                  Platform::Json::Member("enrolledStudentRewards",
                                         &ReferredByStudentReferralUsedMessagePayload::EnrolledStudentRewards))

}  // namespace Game::PlatformData
