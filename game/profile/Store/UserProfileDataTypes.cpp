/*
 * Holds the one list of record types and answers each lookup by scanning it from the front, so
 * membership, lookup by value and lookup by name cannot disagree. UserProfileManager checks a
 * requested type here before a read or delete, and finds a record's type here before caching or
 * cloning it.
 */
#include "game/profile/Store/UserProfileDataTypes.h"

#include <algorithm>

#include "game/profile/api/AnalyticsSaveData.h"
#include "game/profile/api/AppReviewUserData.h"
#include "game/profile/api/AvatarCustomizationData.h"
#include "game/profile/api/BaseProfileData.h"
#include "game/profile/api/ChatUserProfileData.h"
#include "game/profile/api/ClickedUIElementsSaveData.h"
#include "game/profile/api/GameShareSaveData.h"
#include "game/profile/api/PendingRefundsSaveData.h"
#include "game/profile/api/QuestClaimableRewardsSaveData.h"
#include "game/profile/api/QuestGiversSaveData.h"
#include "game/profile/api/QuestIndicatorsSaveData.h"
#include "game/profile/api/QuestJournalSaveData.h"
#include "game/profile/api/UserExperienceData.h"
#include "game/profile/api/UserOfferBoardSaveData.h"
#include "game/profile/api/WorldEventsQuestsSaveData.h"
#include "game/world/api/TimeTrackingData.h"

namespace Game::Profile {

const std::vector<UserProfileDataType>& UserProfileDataTypes::All() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A record type left out here makes reads throw std::invalid_argument and sets log an
    // error and return false.
    static const std::vector<UserProfileDataType> types{
        UserProfileDataType::Of<BaseProfileData>(),
        UserProfileDataType::Of<AvatarCustomizationData>(),
        UserProfileDataType::Of<Game::World::TimeTrackingData>(),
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
        UserProfileDataType::Of<PendingRefundsSaveData>(),
    };
    return types;
}

bool UserProfileDataTypes::Contains(const UserProfileDataType& type) {
    const auto& all = All();
    return std::find(all.begin(), all.end(), type) != all.end();
}

std::optional<UserProfileDataType> UserProfileDataTypes::Of(const IUserProfileData& value) {
    for (const auto& type : All()) {
        // The first entry that holds the value wins.
        if (type.Holds(value)) return type;
    }
    // No match is an ordinary result, not an exception: the caller decides, as
    // TrySetDataGenericAsync does by returning false before it caches anything.
    return std::nullopt;
}

std::optional<UserProfileDataType> UserProfileDataTypes::Named(std::string_view typeName) {
    for (const auto& type : All()) {
        // The whole name must match, case included; an empty or partial name gets no prefix match.
        if (type.Name() == typeName) return type;
    }
    return std::nullopt;
}

}  // namespace Game::Profile
