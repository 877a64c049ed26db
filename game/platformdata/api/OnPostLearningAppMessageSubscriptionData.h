/*
 * Maps one subscription event to a record in Runtime::Records, with the message read from the key
 * "onPostLearningAppMessage".
 */
#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/RecordJson.h"

namespace Runtime::Records {

// One message pushed over the real-time subscription.
class OnPostLearningAppMessageSubscriptionData : public Runtime::Backend::GraphQlQueryData {
public:
    // Stays empty when the event carries no message.
    std::optional<Runtime::Records::LearningAppMessage> LearningAppMessage;
};

KORVO_RECORD_JSON(OnPostLearningAppMessageSubscriptionData,
    Platform::Json::Member("onPostLearningAppMessage", &OnPostLearningAppMessageSubscriptionData::LearningAppMessage))

}  // namespace Runtime::Records
