/*
 * Receives the payload of a subscription event, which carries a single message under the
 * subscription's name.
 */
#pragma once

#include <optional>

#include "game/platformdata/api/GraphQlQueryData.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/RecordJson.h"

namespace Game::PlatformData {

// One message pushed over the real-time subscription.
class OnPostLearningAppMessageSubscriptionData : public Game::PlatformData::GraphQlQueryData {
public:
    // Optional, so check it before use: an event without a message leaves it empty.
    std::optional<Game::PlatformData::LearningAppMessage> LearningAppMessage;
};

KORVO_RECORD_JSON(OnPostLearningAppMessageSubscriptionData,
                  Platform::Json::Member("onPostLearningAppMessage",
                                         &OnPostLearningAppMessageSubscriptionData::LearningAppMessage))

}  // namespace Game::PlatformData
