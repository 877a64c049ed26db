/*
 * Carries one student and two reward records of the same type, which only their member names tell
 * apart.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/EnrolledStudent.h"
#include "game/platformdata/api/ProcessLumenspireReferralRewards.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// The payload of a ReferredByStudentReferralUsed message: who used the referral
// and what each side gets.
class ReferredByStudentReferralUsedMessagePayload {
public:
    // The field has the name of its type, so the type is written fully qualified; inside the class
    // the bare name means the field.
    std::optional<Game::PlatformData::EnrolledStudent> EnrolledStudent;
    // The referrer's share. Swapping it with the next field would still compile, as both have the
    // same type.
    std::optional<Game::PlatformData::ProcessLumenspireReferralRewards> ReferredByStudentRewards;
    std::optional<Game::PlatformData::ProcessLumenspireReferralRewards> EnrolledStudentRewards;
};

KORVO_RECORD_JSON(ReferredByStudentReferralUsedMessagePayload,
    Platform::Json::Member("enrolledStudent", &ReferredByStudentReferralUsedMessagePayload::EnrolledStudent),
    Platform::Json::Member("referredByStudentRewards", &ReferredByStudentReferralUsedMessagePayload::ReferredByStudentRewards),
    Platform::Json::Member("enrolledStudentRewards", &ReferredByStudentReferralUsedMessagePayload::EnrolledStudentRewards))

}  // namespace Game::PlatformData
