#pragma once

// Declarations of the area's types for headers that only name them (pointers, references,
// signatures), so that including a header does not pull in every record it mentions.

namespace Game::Profile {

class AnalyticsSaveData;
class AppReviewUserData;
struct AttributeValueEntry;
struct BaseLinkRobloxUsernameEventArgs;
class AvatarCustomizationData;
class BaseProfileData;
class BaseQuestSaveData;
class ChatUserProfileData;
class ClickedUIElementsSaveData;
enum class DataGetFlags;
struct DefaultUserProfileData;
class GameShareSaveData;
class IJsonSettingsProvider;
class IStudentAttributesService;
class IUserProfileData;
class IUserProfileManager;
class InsertionOrderedSet;
struct LinkRobloxUsernameRequestedEventArgs;
struct LinkRobloxUsernameSucceededEventArgs;
class PendingRefundsSaveData;
class QuestClaimableRewardsSaveData;
class QuestGiversSaveData;
class QuestIndicatorsSaveData;
class QuestJournalSaveData;
class QuestWorldObjectsSaveData;
struct UserCurrencyData;
class UserExperienceData;
class UserOfferBoardSaveData;
class UserProfileDataException;
template <typename T>
struct UserProfileDataResult;
class UserProfileDataType;
class WorldEventsQuestsSaveData;

}  // namespace Game::Profile
