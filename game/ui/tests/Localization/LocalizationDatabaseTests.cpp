/*
 * Checks the shipped localization content and the rules for reading it. One test loads the real
 * content file and walks the database's table of entries, so that a gap, a repeated key or a wrong
 * placeholder is reported by entry name. The others use small databases, filled by hand or parsed
 * from inline text, to fix how purchase errors are worded, how absent or empty texts show, and
 * what a malformed entry reports.
 */
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "base/utils/CompositeFormat.h"
#include "game/ui/api/Localization/LocalizationDatabase.h"

namespace Game::UI {
namespace {

using Game::Economy::GameCurrencyType;
using Game::Economy::PurchaseItemError;

using Platform::Testing::SourceRoot;

// EXPECT records a load failure without leaving the function, which a fatal assertion could not do
// here because the function returns a value. The caller then gets an empty database, and its entry
// checks fail as well.
LocalizationDatabase LoadShipped() {
    auto loaded = Base::Serialization::ConfigAssetLoader::Load<LocalizationDatabase>(SourceRoot() /
                                                                                     "content/localization/core.json");
    EXPECT_TRUE(loaded.Success()) << loaded.Error();
    return loaded.Success() ? loaded.Value() : LocalizationDatabase{};
}

// Entries whose readers fill {0}; every other entry is shown unformatted.
const std::set<std::string> FormattedEntries{"RefreshingTowerNotificationMessage",
                                             "RemoteTowerIsReadyMsg",
                                             "SingleTowerSearchResultCountLabel",
                                             "ZeroOrMultipleTowerSearchResultCountLabel",
                                             "ChangeUsernameDialogMessage",
                                             "NotEnoughBalanceToBuyItemMessage",
                                             "NotEnoughCharacterAttribute",
                                             "AttributeMaxedMsg",
                                             "AttributeNotFoundMsg",
                                             "NotEnoughCurrencyErrorMsg",
                                             "InvalidPurchaseCurrencyErrorMsg",
                                             "BonusCoinsRewardNotification",
                                             "UserReviewMessage",
                                             "CurrentGradeLabel",
                                             "TotalXpEarnedLabel",
                                             "CurrentStreakLabel",
                                             "RobuxRedeemedSuccessfullyMessage",
                                             "StoreItemNotFoundErrorMsg",
                                             "InvalidRobuxPurchaseAmountErrorMsg",
                                             "ReferralUsedPopupDescription",
                                             "RetryWarning",
                                             "InvitationDescription"};

TEST(LocalizationDatabaseTest, ShippedContentFillsEveryEntryWithTheRightPlaceholders) {
    const LocalizationDatabase database = LoadShipped();
    // The count is fixed on purpose: adding or removing an entry means changing it here, and an
    // entry with a placeholder must also be listed in FormattedEntries.
    ASSERT_EQ(LocalizationDatabase::Entries().size(), 98u);
    // Matches an opening brace followed by a digit, so {0} counts and a brace before a letter does
    // not.
    const std::regex placeholder(R"(\{[0-9])");
    std::set<std::string> keys;
    // Each entry pairs a name with a pointer to member, so the loop reaches the fields of the
    // loaded database without naming them.
    for (const auto& [name, member] : LocalizationDatabase::Entries()) {
        const LocalizedText& text = database.*member;
        EXPECT_FALSE(text.defaultValue.empty()) << name;
        // insert reports false for a key already in the set. Empty keys are caught the same way
        // from the second one on.
        EXPECT_TRUE(keys.insert(text.localizationKey).second) << "duplicate key " << text.localizationKey;
        const bool formatted = FormattedEntries.count(std::string(name)) > 0;
        // Compares in both directions: a listed entry that lost its placeholder fails, and so does
        // an unlisted one that gained one, which would show its braces to the player.
        EXPECT_EQ(std::regex_search(text.defaultValue, placeholder), formatted) << name;
        // A text must survive formatting with the one argument its readers pass.
        EXPECT_NO_THROW(Base::Utils::CompositeFormat::Format(text.defaultValue, "x")) << name;
    }
}

// The texts are set by hand, so the expected strings do not change with the shipped wording.
TEST(LocalizationDatabaseTest, PurchaseErrors) {
    LocalizationDatabase database;
    database.InvalidPurchaseItemErrorMsg = {"k1", "Invalid item"};
    database.NotEnoughCurrencyErrorMsg = {"k2", "Not enough {0}!"};
    database.InvalidPurchaseCurrencyErrorMsg = {"k3", "Cannot pay with {0}"};

    EXPECT_EQ(database.GetPurchaseItemErrorMessage(PurchaseItemError::None, GameCurrencyType::Coin), "");
    EXPECT_EQ(database.GetPurchaseItemErrorMessage(PurchaseItemError::InvalidItem, GameCurrencyType::Coin),
              "Invalid item");
    // The currency's display name fills {0}, not the name of the enum value: PetFood becomes "Pet
    // Food" and Diamond the plural "Diamonds".
    EXPECT_EQ(database.GetPurchaseItemErrorMessage(PurchaseItemError::NotEnoughCurrency, GameCurrencyType::PetFood),
              "Not enough Pet Food!");
    EXPECT_EQ(database.GetPurchaseItemErrorMessage(PurchaseItemError::NotEnoughCurrency, GameCurrencyType::Diamond),
              "Not enough Diamonds!");
    EXPECT_EQ(database.GetPurchaseItemErrorMessage(PurchaseItemError::InvalidPurchaseCurrency, GameCurrencyType::Coin),
              "Cannot pay with {0}")
        << "shown unformatted";
    // The value 9 is none of the errors used above and gives an empty text, just as None does.
    EXPECT_EQ(database.GetPurchaseItemErrorMessage(static_cast<PurchaseItemError>(9), GameCurrencyType::Coin), "");
}

// Covers three degrees of absence: a key with an empty default, a key with no default, and an
// entry that is not in the input at all. None of them may show the key in place of the text.
TEST(LocalizationDatabaseTest, AnEmptyDefaultShowsAsEmptyNotAsItsKey) {
    const auto database = Base::Serialization::ConfigAssetLoader::Parse<LocalizationDatabase>(
        R"({"YesButtonText": {"localizationKey": "core.yes", "defaultValue": ""}, "NoButtonText": {"localizationKey": "core.no"}})",
        "inline");
    ASSERT_TRUE(database.Success()) << database.Error();
    EXPECT_EQ(database.Value().YesButtonText.GetValue(), "");
    EXPECT_EQ(database.Value().NoButtonText.localizationKey, "core.no");
    EXPECT_EQ(database.Value().NoButtonText.GetValue(), "");
    EXPECT_EQ(database.Value().InitializingGame, LocalizedText{}) << "absent entries stay empty";
}

// A number where a text belongs must make parsing fail, not turn into "3". The second argument
// only names the source and no file is read; the error has to mention both that name and the entry
// so that the bad line can be found.
TEST(LocalizationDatabaseTest, AnEntryOfTheWrongShapeIsAnError) {
    const auto database = Base::Serialization::ConfigAssetLoader::Parse<LocalizationDatabase>(
        R"({"YesButtonText": {"defaultValue": 3}})", "core.json");
    ASSERT_FALSE(database.Success());
    EXPECT_NE(database.Error().find("core.json"), std::string::npos) << database.Error();
    EXPECT_NE(database.Error().find("YesButtonText"), std::string::npos) << database.Error();
}

}  // namespace
}  // namespace Game::UI
