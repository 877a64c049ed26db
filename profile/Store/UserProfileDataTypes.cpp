/*
 * Keeps one fixed list of profile data types and answers three kinds of lookup against it: by
 * type, by a live value and by name. Each lookup walks the list that All() returns from its start
 * and stops at the first match. A data type missing from that list is therefore unknown to all
 * three, so a new one has to be added there.
 */
#include "profile/Store/UserProfileDataTypes.h"

#include <algorithm>

#include "contracts/Profile/AnalyticsSaveData.h"
#include "contracts/Profile/AppReviewUserData.h"
#include "contracts/Profile/AvatarCustomizationData.h"
#include "contracts/Profile/BaseProfileData.h"
#include "contracts/Profile/ChatUserProfileData.h"
#include "contracts/Profile/ClickedUIElementsSaveData.h"
#include "contracts/Profile/GameShareSaveData.h"
#include "contracts/Profile/PendingRefundsSaveData.h"
#include "contracts/Profile/QuestClaimableRewardsSaveData.h"
#include "contracts/Profile/QuestGiversSaveData.h"
#include "contracts/Profile/QuestIndicatorsSaveData.h"
#include "contracts/Profile/QuestJournalSaveData.h"
#include "contracts/Profile/UserExperienceData.h"
#include "contracts/Profile/UserOfferBoardSaveData.h"
#include "contracts/Profile/WorldEventsQuestsSaveData.h"
#include "core/Events/TimeTrackingData.h"

namespace Runtime::Profile {

const std::vector<UserProfileDataType>& UserProfileDataTypes::All() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid and concurrent first calls still build it once.
    static const std::vector<UserProfileDataType> types{
        UserProfileDataType::Of<BaseProfileData>(),
        UserProfileDataType::Of<AvatarCustomizationData>(),
        UserProfileDataType::Of<Runtime::Events::TimeTrackingData>(),
        UserProfileDataType::Of<AppReviewUserData>(),
        UserProfileDataType::Of<GameShareSaveData>(),
        UserProfileDataType::Of<UserExperienceData>(),
        UserProfileDataType::Of<ClickedUIElementsSaveData>(),
        UserProfileDataType::Of<QuestClaimableRewardsSaveData>(),
        UserProfileDataType::Of<QuestGiversSaveData>(),
        UserProfileDataType::Of<QuestIndicatorsSaveData>(),
        UserProfileDataType::Of<QuestJournalSaveData>(),
        UserProfileDataType::Of<WorldEventsQuestsSaveData>(),
        UserProfileDataType::Of<UserOfferBoardSaveData>(),
        UserProfileDataType::Of<ChatUserProfileData>(),
        UserProfileDataType::Of<AnalyticsSaveData>(),
        UserProfileDataType::Of<Runtime::Economy::PendingRefundsSaveData>(),
    };
    return types;
}

bool UserProfileDataTypes::Contains(const UserProfileDataType& type) {
    const auto& all = All();
    return std::find(all.begin(), all.end(), type) != all.end();
}

// Maps a value to its listed type by asking each type whether it holds the value. The result is a
// copy, and it is empty when no listed type accepts the value.
std::optional<UserProfileDataType> UserProfileDataTypes::Of(const IUserProfileData& value) {
    for (const auto& type : All()) {
        if (type.Holds(value)) return type;
    }
    return std::nullopt;
}

std::optional<UserProfileDataType> UserProfileDataTypes::Named(std::string_view typeName) {
    for (const auto& type : All()) {
        // The caller's name is only compared, not kept, so it need not outlive the call.
        if (type.Name() == typeName) return type;
    }
    return std::nullopt;
}

}  // namespace Runtime::Profile
