/*
 * Ties the "onPostLearningAppMessage" key to a shared message object, so a pushed subscription
 * result can be handled as GraphQL query data.
 */
#pragma once

#include <memory>

#include "contracts/Push/LearningAppMessage.h"
#include "contracts/Records/GraphQlQueryData.h"
#include "contracts/Records/RecordJson.h"

namespace Runtime::Push {

// The data of one pushed message: {"onPostLearningAppMessage": message}.
class OnPostLearningAppMessageSubscriptionData : public Backend::GraphQlQueryData {
public:
    // Null until set. The type is written with its full namespace because the member has the same
    // name.
    std::shared_ptr<::Runtime::Push::LearningAppMessage> LearningAppMessage;
};

KORVO_RECORD_JSON(OnPostLearningAppMessageSubscriptionData,
                  Platform::Json::Member("onPostLearningAppMessage",
                                         &OnPostLearningAppMessageSubscriptionData::LearningAppMessage))

}  // namespace Runtime::Push
