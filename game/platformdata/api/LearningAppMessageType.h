#pragma once

#include "Platform/Json/EnumNames.h"

namespace Game::PlatformData {

// Kinds of message the platform keeps for a student of a learning app.
enum class LearningAppMessageType { ReferredByStudentReferralUsed = 0, EnrolledStudentReferralUsed = 1, StudentCurrencyTransaction = 2, StudentAssetTransaction = 3 };

KORVO_JSON_ENUM(LearningAppMessageType,
                {LearningAppMessageType::ReferredByStudentReferralUsed, "referred_by_student_referral_used"},
                {LearningAppMessageType::EnrolledStudentReferralUsed, "enrolled_student_referral_used"},
                {LearningAppMessageType::StudentCurrencyTransaction, "student_currency_transaction"},
                {LearningAppMessageType::StudentAssetTransaction, "student_asset_transaction"})

}  // namespace Game::PlatformData
