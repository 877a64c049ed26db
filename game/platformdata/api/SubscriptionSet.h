#pragma once

#include "Platform/Json/Members.h"
#include "game/platformdata/api/GraphQlRequestInfo.h"

namespace Game::PlatformData {

// The real-time subscriptions: the platform's messages for one student ({"studentId"}).
struct SubscriptionSet {
    GraphQlRequestInfo OnPostLearningAppMessage;
};

KORVO_JSON_MEMBERS(SubscriptionSet,
                   Platform::Json::Member("OnPostLearningAppMessage", &SubscriptionSet::OnPostLearningAppMessage))

}  // namespace Game::PlatformData
