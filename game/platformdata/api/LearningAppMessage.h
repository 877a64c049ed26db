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
// the real-time subscription, fetched in lists. Type is none when the platform sent none,
// and when it sent a kind this game does not know: the platform adds kinds over time, so
// such a message still reads (a list around it too) and keeps the kind's text in
// UnknownType, for whoever hands messages on to skip it.
class LearningAppMessage {
public:
    std::optional<std::string> Id;
    std::optional<Game::PlatformData::LearningAppMessageType> Type;
    // The kind's text when it names no kind this game knows (exactly, case included);
    // none otherwise.
    std::optional<std::string> UnknownType;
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

// The members as KORVO_RECORD_JSON reads and writes them, but for "messageType", which
// is read by hand: a kind the table does not name is kept as text instead of failing.
inline auto KorvoJsonMembers(const LearningAppMessage*) {
    using Platform::Json::Member;
    return std::make_tuple(
        Member("id", &LearningAppMessage::Id), Member("messageType", &LearningAppMessage::Type, {.WriteOnly = true}),
        Member("payload", &LearningAppMessage::Payload), Member("createdOn", &LearningAppMessage::CreatedOn));
}

template <typename BasicJson>
void to_json(BasicJson& json, const LearningAppMessage& value) {
    ::Platform::Json::WriteMembers(json, value, KorvoJsonMembers(static_cast<const LearningAppMessage*>(nullptr)));
    if (!value.Type && value.UnknownType) json["messageType"] = *value.UnknownType;
}

template <typename BasicJson>
void from_json(const BasicJson& json, LearningAppMessage& value) {
    const auto members = KorvoJsonMembers(static_cast<const LearningAppMessage*>(nullptr));
    const BasicJson exact = ::Game::PlatformData::WithExactKeys(json, members);
    ::Platform::Json::ReadMembers(exact, value, members);
    // Anything but a text (null included), and a blank text, is no kind at all.
    const auto kind = exact.find("messageType");
    if (kind == exact.end()) return;
    value.Type.reset();
    value.UnknownType.reset();
    if (!kind->is_string()) return;
    const auto& text = kind->template get_ref<const typename BasicJson::string_t&>();
    if (Platform::Json::IsBlank(text)) return;
    for (const auto& entry : Platform::Json::WireNames<LearningAppMessageType>().Entries()) {
        if (entry.Wire == text) {
            value.Type = entry.Value;
            return;
        }
    }
    value.UnknownType = text;
}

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
