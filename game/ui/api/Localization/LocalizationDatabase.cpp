/*
 * Ties each text field of LocalizationDatabase to its name in the content and moves values both
 * ways through that one table. to_json and from_json walk the same list from Entries(), so a text
 * is read or written only if it has a row there. Reading works in place on a database that may
 * already hold values and replaces just the entries it finds. The purchase message lookup reads
 * three of the fields, so it gives empty text for them until they have been filled.
 */
#include "game/ui/api/Localization/LocalizationDatabase.h"

#include "Platform/Json/JsonError.h"
#include "base/utils/CompositeFormat.h"

namespace Game::UI {

// Each row pairs a name with a pointer to a member, not with a text, so the one table serves any
// database object: the caller supplies the object with database.*member. A new text needs its
// field in the class and a row here; without the row it still compiles, but the content can never
// fill it.
const std::vector<LocalizationDatabase::Entry>& LocalizationDatabase::Entries() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The names are views of string literals and need no owner. The compiler checks the
    // member pointers but not the strings: a misspelt name just fails to match the content, and
    // its text stays as it was.
    static const std::vector<Entry> entries{
        {"RefreshingTowerLoadingPopupMessage", &LocalizationDatabase::RefreshingTowerLoadingPopupMessage},
        {"RefreshingTowerNotificationMessage", &LocalizationDatabase::RefreshingTowerNotificationMessage},
        {"StackBeingDownloadMessage", &LocalizationDatabase::StackBeingDownloadMessage},
        {"DataSourceSwitchTooltipMessage", &LocalizationDatabase::DataSourceSwitchTooltipMessage},
        {"LoadingCommonCoreMessage", &LocalizationDatabase::LoadingCommonCoreMessage},
        {"LoadingAppMasteryDataMessage", &LocalizationDatabase::LoadingAppMasteryDataMessage},
        {"LoadingAppTestDataMessage", &LocalizationDatabase::LoadingAppTestDataMessage},
        {"OptimizingAcceleratedLearningMessage", &LocalizationDatabase::OptimizingAcceleratedLearningMessage},
        {"LocalTowerIsReadyMsg", &LocalizationDatabase::LocalTowerIsReadyMsg},
        {"RemoteTowerIsReadyMsg", &LocalizationDatabase::RemoteTowerIsReadyMsg},
        {"GoToTowerViewTooltip", &LocalizationDatabase::GoToTowerViewTooltip},
        {"GoToRoamingViewTooltip", &LocalizationDatabase::GoToRoamingViewTooltip},
        {"MasteryPrefix", &LocalizationDatabase::MasteryPrefix},
        {"CompletedAllDailyChallengesStreakTooltip", &LocalizationDatabase::CompletedAllDailyChallengesStreakTooltip},
        {"CompletedNoDailyChallengesStreakTooltip", &LocalizationDatabase::CompletedNoDailyChallengesStreakTooltip},
        {"TakeAnyTestRecommendationMsg", &LocalizationDatabase::TakeAnyTestRecommendationMsg},
        {"TakeATestWithMinimumScoreMsg", &LocalizationDatabase::TakeATestWithMinimumScoreMsg},
        {"SingleTowerSearchResultCountLabel", &LocalizationDatabase::SingleTowerSearchResultCountLabel},
        {"ZeroOrMultipleTowerSearchResultCountLabel", &LocalizationDatabase::ZeroOrMultipleTowerSearchResultCountLabel},
        {"ConfirmationCodeSentMessage", &LocalizationDatabase::ConfirmationCodeSentMessage},
        {"PasswordSuccessfullyChangedMessage", &LocalizationDatabase::PasswordSuccessfullyChangedMessage},
        {"InvalidUsernameErrorMsg", &LocalizationDatabase::InvalidUsernameErrorMsg},
        {"UsernameUnchangedMsg", &LocalizationDatabase::UsernameUnchangedMsg},
        {"ChangeUsernameDialogTitle", &LocalizationDatabase::ChangeUsernameDialogTitle},
        {"ChangeUsernameDialogMessage", &LocalizationDatabase::ChangeUsernameDialogMessage},
        {"UsernameSuccessfullyChangedMessage", &LocalizationDatabase::UsernameSuccessfullyChangedMessage},
        {"UsernameUpdateErrorMessage", &LocalizationDatabase::UsernameUpdateErrorMessage},
        {"SuccessfullyLoggedInMessage", &LocalizationDatabase::SuccessfullyLoggedInMessage},
        {"SuccessfullySignedUpMessage", &LocalizationDatabase::SuccessfullySignedUpMessage},
        {"StudentTowerHasNoCurrentGradeMessage", &LocalizationDatabase::StudentTowerHasNoCurrentGradeMessage},
        {"OrderPlacedSuccessfullyMessage", &LocalizationDatabase::OrderPlacedSuccessfullyMessage},
        {"NotEnoughBalanceToBuyItemMessage", &LocalizationDatabase::NotEnoughBalanceToBuyItemMessage},
        {"CurrencyNotFoundMessage", &LocalizationDatabase::CurrencyNotFoundMessage},
        {"PasswordMismatchErrorMsg", &LocalizationDatabase::PasswordMismatchErrorMsg},
        {"NormalDiamondsTooltip", &LocalizationDatabase::NormalDiamondsTooltip},
        {"MoneyDiamondsTooltip", &LocalizationDatabase::MoneyDiamondsTooltip},
        {"PremiumDiamondsTooltip", &LocalizationDatabase::PremiumDiamondsTooltip},
        {"CoinsTooltip", &LocalizationDatabase::CoinsTooltip},
        {"InitialUserDataIsEmptyErrorMsg", &LocalizationDatabase::InitialUserDataIsEmptyErrorMsg},
        {"InitialUserDataStudentMissingErrorMsg", &LocalizationDatabase::InitialUserDataStudentMissingErrorMsg},
        {"InitialUserDataStackMissingErrorMsg", &LocalizationDatabase::InitialUserDataStackMissingErrorMsg},
        {"InitialUserDetailsIsEmptyErrorMsg", &LocalizationDatabase::InitialUserDetailsIsEmptyErrorMsg},
        {"FailedToLoadGameDialogTitle", &LocalizationDatabase::FailedToLoadGameDialogTitle},
        {"ReloadGameButtonContent", &LocalizationDatabase::ReloadGameButtonContent},
        {"AppUserBlockedPopupTitle", &LocalizationDatabase::AppUserBlockedPopupTitle},
        {"AppUserBlockedPopupContent", &LocalizationDatabase::AppUserBlockedPopupContent},
        {"DefaultFailedBlockReviewTooltip", &LocalizationDatabase::DefaultFailedBlockReviewTooltip},
        {"InternalTestFailedBlockReviewTooltip", &LocalizationDatabase::InternalTestFailedBlockReviewTooltip},
        {"NotEnoughCharacterAttribute", &LocalizationDatabase::NotEnoughCharacterAttribute},
        {"AttributeMaxedMsg", &LocalizationDatabase::AttributeMaxedMsg},
        {"AttributeNotFoundMsg", &LocalizationDatabase::AttributeNotFoundMsg},
        {"InvalidPurchaseItemErrorMsg", &LocalizationDatabase::InvalidPurchaseItemErrorMsg},
        {"NotEnoughCurrencyErrorMsg", &LocalizationDatabase::NotEnoughCurrencyErrorMsg},
        {"InvalidPurchaseCurrencyErrorMsg", &LocalizationDatabase::InvalidPurchaseCurrencyErrorMsg},
        {"DeleteAccountButtonText", &LocalizationDatabase::DeleteAccountButtonText},
        {"CancelDeleteAccountButtonText", &LocalizationDatabase::CancelDeleteAccountButtonText},
        {"DeleteAccountDialogTitle", &LocalizationDatabase::DeleteAccountDialogTitle},
        {"DeleteAccountDialogMessage", &LocalizationDatabase::DeleteAccountDialogMessage},
        {"DeletingUserAccountInProgressMessage", &LocalizationDatabase::DeletingUserAccountInProgressMessage},
        {"PowerLevelTooltip", &LocalizationDatabase::PowerLevelTooltip},
        {"BonusCoinsRewardNotification", &LocalizationDatabase::BonusCoinsRewardNotification},
        {"StudentIdNotFoundErrorMessage", &LocalizationDatabase::StudentIdNotFoundErrorMessage},
        {"FailedToLoadStudentPlatformDataErrorMessage",
         &LocalizationDatabase::FailedToLoadStudentPlatformDataErrorMessage},
        {"SubmitReportIssueMessage", &LocalizationDatabase::SubmitReportIssueMessage},
        {"BonusTimeTooltip", &LocalizationDatabase::BonusTimeTooltip},
        {"UserReviewMessage", &LocalizationDatabase::UserReviewMessage},
        {"YesButtonText", &LocalizationDatabase::YesButtonText},
        {"NoButtonText", &LocalizationDatabase::NoButtonText},
        {"ForceUpdateTitle", &LocalizationDatabase::ForceUpdateTitle},
        {"ForceRestartTitle", &LocalizationDatabase::ForceRestartTitle},
        {"ForceUpdateMessage", &LocalizationDatabase::ForceUpdateMessage},
        {"ForceRestartMessage", &LocalizationDatabase::ForceRestartMessage},
        {"LoadingSessionMsg", &LocalizationDatabase::LoadingSessionMsg},
        {"InitializingGame", &LocalizationDatabase::InitializingGame},
        {"CheckingForUpdateMsg", &LocalizationDatabase::CheckingForUpdateMsg},
        {"UserEmailNotFoundMsg", &LocalizationDatabase::UserEmailNotFoundMsg},
        {"NoSavedSessionTokensErrorMsg", &LocalizationDatabase::NoSavedSessionTokensErrorMsg},
        {"NoSavedEmailErrorMsg", &LocalizationDatabase::NoSavedEmailErrorMsg},
        {"XpTooltip", &LocalizationDatabase::XpTooltip},
        {"NoPreferredNameErrorMsg", &LocalizationDatabase::NoPreferredNameErrorMsg},
        {"InappropriatePreferredNameErrorMsg", &LocalizationDatabase::InappropriatePreferredNameErrorMsg},
        {"CurrentGradeLabel", &LocalizationDatabase::CurrentGradeLabel},
        {"TotalXpEarnedLabel", &LocalizationDatabase::TotalXpEarnedLabel},
        {"CurrentStreakLabel", &LocalizationDatabase::CurrentStreakLabel},
        {"RobuxLabel", &LocalizationDatabase::RobuxLabel},
        {"RobuxRedeemedSuccessfullyMessage", &LocalizationDatabase::RobuxRedeemedSuccessfullyMessage},
        {"StoreItemNotFoundErrorMsg", &LocalizationDatabase::StoreItemNotFoundErrorMsg},
        {"InvalidRobuxPurchaseAmountErrorMsg", &LocalizationDatabase::InvalidRobuxPurchaseAmountErrorMsg},
        {"RequiredRobloxUsernameErrorMsg", &LocalizationDatabase::RequiredRobloxUsernameErrorMsg},
        {"ReferralUsedPopupDescription", &LocalizationDatabase::ReferralUsedPopupDescription},
        {"ReferralUsedDefaultStudentDisplayName", &LocalizationDatabase::ReferralUsedDefaultStudentDisplayName},
        {"ExhaustedAutomaticRetries", &LocalizationDatabase::ExhaustedAutomaticRetries},
        {"RetryWarning", &LocalizationDatabase::RetryWarning},
        {"InvitationDescription", &LocalizationDatabase::InvitationDescription},
        {"EmailAlreadyExistsError", &LocalizationDatabase::EmailAlreadyExistsError},
        {"DefaultSignUpError", &LocalizationDatabase::DefaultSignUpError},
        {"DefaultCompleteProfileError", &LocalizationDatabase::DefaultCompleteProfileError},
        {"LinkRobloxUsernameSuccess", &LocalizationDatabase::LinkRobloxUsernameSuccess},
    };
    return entries;
}

// Picks the text by the kind of error and returns it as a copy, so the result outlives later
// changes to the database. currencyType matters only for NotEnoughCurrency; the other cases ignore
// it.
std::string LocalizationDatabase::GetPurchaseItemErrorMessage(Game::Economy::PurchaseItemError purchaseItemError,
                                                              Game::Economy::GameCurrencyType currencyType) const {
    switch (purchaseItemError) {
        case Game::Economy::PurchaseItemError::InvalidItem:
            return InvalidPurchaseItemErrorMsg.GetValue();
        case Game::Economy::PurchaseItemError::NotEnoughCurrency:
            // The content text is a pattern and the currency's display name is its argument 0.
            // With the pattern "You need more {0}" and the display name "Coins" the result is "You
            // need more Coins". A pattern without a placeholder leaves the currency unnamed.
            return Base::Utils::CompositeFormat::Format(NotEnoughCurrencyErrorMsg.GetValue(),
                                                        Game::Economy::GetDisplayName(currencyType));
        case Game::Economy::PurchaseItemError::InvalidPurchaseCurrency:
            return InvalidPurchaseCurrencyErrorMsg.GetValue();
        // Covers None as well as values added to the enum later, so a new error kind shows an
        // empty message until it gets its own case.
        default:
            return {};
    }
}

// Writes one member per row of Entries(), including texts that are empty, so the output lists
// every known name and can serve as a template for the content.
void to_json(Platform::Json::Document& json, const LocalizationDatabase& database) {
    // Drops whatever the document held before; members from an earlier use do not survive.
    json = Platform::Json::Document::object();
    // The key is copied into a std::string because the table holds only a view. The member pointer
    // selects the field, so the row "XpTooltip" writes database.XpTooltip.
    for (const auto& [name, member] : LocalizationDatabase::Entries()) json[std::string(name)] = database.*member;
}

// Overlays the document on the database. If a first document sets YesButtonText and a second one
// holds only NoButtonText, both are set after reading the two in turn. The loop follows the table,
// not the document, so names without a row are ignored without an error.
void from_json(const Platform::Json::Document& json, LocalizationDatabase& database) {
    // Checked before any field is touched, so a document of the wrong kind leaves the database
    // unchanged.
    if (!json.is_object()) throw Platform::Json::JsonError(std::string("Expected an object, got ") + json.type_name());
    for (const auto& [name, member] : LocalizationDatabase::Entries()) {
        const auto found = json.find(name);
        // An explicit null counts as absent: {"XpTooltip": null} keeps the current XpTooltip
        // instead of clearing it.
        if (found == json.end() || found->is_null()) continue;
        try {
            // Writes straight into the field. When a later entry fails, the entries read before it
            // keep their new values, so a caller that needs all or nothing must read into a
            // separate database and swap it in.
            found->get_to(database.*member);
        } catch (const std::exception& error) {
            // The inner error knows nothing of the entry it arose in, so it is thrown again with
            // the name in front, as in "Entry XpTooltip: ...". The first bad entry ends the
            // reading; later ones are not reported.
            throw Platform::Json::JsonError("Entry " + std::string(name) + ": " + error.what());
        }
    }
}

}  // namespace Game::UI
