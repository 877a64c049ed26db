/*
 * Holds the texts as plain public fields, so readers name a text at compile time and a removed one
 * breaks the build instead of a lookup. The JSON functions reach the same fields by name through
 * Entries(), which joins the two views. A database starts out with empty texts, is filled by
 * from_json and is then read directly or through GetPurchaseItemErrorMessage. Nothing here locks,
 * so filling must be over before other threads read.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Json/Document.h"
#include "game/economy/api/EconomyEnums.h"
#include "game/ui/api/Localization/LocalizedText.h"

namespace Game::UI {

// Every user-visible text of the core and of the screens that share it, one entry per
// text, read from content/localization/core.json. There are no texts in code: an entry
// the content leaves out shows as empty text. Placeholders ({0}) are filled by the
// readers with the composite formatter.
class LocalizationDatabase {
public:
    // From here on the field names double as the JSON member names through the rows of Entries().
    // Renaming a field therefore means changing its row, and if the string in the row changes too,
    // the content must follow. Each field starts with an empty key and an empty value.
    LocalizedText RefreshingTowerLoadingPopupMessage;
    LocalizedText RefreshingTowerNotificationMessage;
    LocalizedText StackBeingDownloadMessage;
    LocalizedText DataSourceSwitchTooltipMessage;
    LocalizedText LoadingCommonCoreMessage;
    LocalizedText LoadingAppMasteryDataMessage;
    LocalizedText LoadingAppTestDataMessage;
    LocalizedText OptimizingAcceleratedLearningMessage;
    LocalizedText LocalTowerIsReadyMsg;
    LocalizedText RemoteTowerIsReadyMsg;
    LocalizedText GoToTowerViewTooltip;
    LocalizedText GoToRoamingViewTooltip;
    LocalizedText MasteryPrefix;
    LocalizedText CompletedAllDailyChallengesStreakTooltip;
    LocalizedText CompletedNoDailyChallengesStreakTooltip;
    LocalizedText TakeAnyTestRecommendationMsg;
    LocalizedText TakeATestWithMinimumScoreMsg;
    LocalizedText SingleTowerSearchResultCountLabel;
    LocalizedText ZeroOrMultipleTowerSearchResultCountLabel;
    LocalizedText ConfirmationCodeSentMessage;
    LocalizedText PasswordSuccessfullyChangedMessage;
    LocalizedText InvalidUsernameErrorMsg;
    LocalizedText UsernameUnchangedMsg;
    LocalizedText ChangeUsernameDialogTitle;
    LocalizedText ChangeUsernameDialogMessage;
    LocalizedText UsernameSuccessfullyChangedMessage;
    LocalizedText UsernameUpdateErrorMessage;
    LocalizedText SuccessfullyLoggedInMessage;
    LocalizedText SuccessfullySignedUpMessage;
    LocalizedText StudentTowerHasNoCurrentGradeMessage;
    LocalizedText OrderPlacedSuccessfullyMessage;
    LocalizedText NotEnoughBalanceToBuyItemMessage;
    LocalizedText CurrencyNotFoundMessage;
    LocalizedText PasswordMismatchErrorMsg;
    LocalizedText NormalDiamondsTooltip;
    LocalizedText MoneyDiamondsTooltip;
    LocalizedText PremiumDiamondsTooltip;
    LocalizedText CoinsTooltip;
    LocalizedText InitialUserDataIsEmptyErrorMsg;
    LocalizedText InitialUserDataStudentMissingErrorMsg;
    LocalizedText InitialUserDataStackMissingErrorMsg;
    LocalizedText InitialUserDetailsIsEmptyErrorMsg;
    LocalizedText FailedToLoadGameDialogTitle;
    LocalizedText ReloadGameButtonContent;
    LocalizedText AppUserBlockedPopupTitle;
    LocalizedText AppUserBlockedPopupContent;
    LocalizedText DefaultFailedBlockReviewTooltip;
    LocalizedText InternalTestFailedBlockReviewTooltip;
    LocalizedText NotEnoughCharacterAttribute;
    LocalizedText AttributeMaxedMsg;
    LocalizedText AttributeNotFoundMsg;
    // This and the next two fields are the ones GetPurchaseItemErrorMessage chooses from;
    // NotEnoughBalanceToBuyItemMessage and CurrencyNotFoundMessage above are separate entries that
    // it does not read.
    LocalizedText InvalidPurchaseItemErrorMsg;
    // Used as a format pattern, not as finished text: {0} stands for the currency's display name.
    // Code that shows GetValue() directly would show the raw placeholder.
    LocalizedText NotEnoughCurrencyErrorMsg;
    // Shown as it stands, without formatting, so a {0} in this text would stay visible.
    LocalizedText InvalidPurchaseCurrencyErrorMsg;
    LocalizedText DeleteAccountButtonText;
    LocalizedText CancelDeleteAccountButtonText;
    LocalizedText DeleteAccountDialogTitle;
    LocalizedText DeleteAccountDialogMessage;
    LocalizedText DeletingUserAccountInProgressMessage;
    LocalizedText PowerLevelTooltip;
    LocalizedText BonusCoinsRewardNotification;
    LocalizedText StudentIdNotFoundErrorMessage;
    LocalizedText FailedToLoadStudentPlatformDataErrorMessage;
    LocalizedText SubmitReportIssueMessage;
    LocalizedText BonusTimeTooltip;
    LocalizedText UserReviewMessage;
    LocalizedText YesButtonText;
    LocalizedText NoButtonText;
    LocalizedText ForceUpdateTitle;
    LocalizedText ForceRestartTitle;
    LocalizedText ForceUpdateMessage;
    LocalizedText ForceRestartMessage;
    LocalizedText LoadingSessionMsg;
    LocalizedText InitializingGame;
    LocalizedText CheckingForUpdateMsg;
    LocalizedText UserEmailNotFoundMsg;
    LocalizedText NoSavedSessionTokensErrorMsg;
    LocalizedText NoSavedEmailErrorMsg;
    LocalizedText XpTooltip;
    LocalizedText NoPreferredNameErrorMsg;
    LocalizedText InappropriatePreferredNameErrorMsg;
    LocalizedText CurrentGradeLabel;
    LocalizedText TotalXpEarnedLabel;
    LocalizedText CurrentStreakLabel;
    LocalizedText RobuxLabel;
    LocalizedText RobuxRedeemedSuccessfullyMessage;
    LocalizedText StoreItemNotFoundErrorMsg;
    LocalizedText InvalidRobuxPurchaseAmountErrorMsg;
    LocalizedText RequiredRobloxUsernameErrorMsg;
    LocalizedText ReferralUsedPopupDescription;
    LocalizedText ReferralUsedDefaultStudentDisplayName;
    LocalizedText ExhaustedAutomaticRetries;
    LocalizedText RetryWarning;
    LocalizedText InvitationDescription;
    LocalizedText EmailAlreadyExistsError;
    LocalizedText DefaultSignUpError;
    LocalizedText DefaultCompleteProfileError;
    // Last field and last row of Entries(). A text appended after it belongs at the end of the
    // table as well, which keeps the promised declaration order.
    LocalizedText LinkRobloxUsernameSuccess;

    // The text of a failed in-game purchase; the empty text for None or an unknown error.
    std::string GetPurchaseItemErrorMessage(Game::Economy::PurchaseItemError purchaseItemError,
                                            Game::Economy::GameCurrencyType currencyType) const;

    using Entry = std::pair<std::string_view, LocalizedText LocalizationDatabase::*>;
    // Every entry with its member name, in declaration order.
    static const std::vector<Entry>& Entries();
};

// An object whose members are entry names; absent entries keep their value, anything
// else than an object (or an entry that is no object of texts) is an error.
void to_json(Platform::Json::Document& json, const LocalizationDatabase& database);
// Both functions sit in the namespace of the class so that argument-dependent lookup can find
// them. This one changes the database it is given, so an error part way leaves the entries already
// read in place.
void from_json(const Platform::Json::Document& json, LocalizationDatabase& database);

}  // namespace Game::UI
