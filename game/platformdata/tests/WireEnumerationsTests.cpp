/*
 * Pins the texts that the platform's enumerations use in JSON. One list of tables holds the
 * expected value and text of each member, along with two functions that hide the enumeration's
 * type, so the same loops can test different enumerations. The first two tests walk that list, one
 * for exact round trips and one for refused or blank texts; the last checks the JSON text of a
 * list and of a single value.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Json.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/LumenspireCompleteProfile.h"
#include "game/platformdata/api/LumenspireSignUp.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/PlatformCurrency.h"

namespace Game::PlatformData {
namespace {

using Platform::Json::Document;
using Platform::Json::JsonError;

// Every wire enumeration of the platform: its type name and its members' numeric values and
// texts as the platform spells them.
struct WireEnumeration {
    std::string TypeName;
    std::vector<std::pair<int, std::string>> Members;
    // Writes the member of that value; reads a text back as its value.
    std::function<Document(int)> Write;
    std::function<std::optional<int>(const Document&)> Read;
};

// Builds the table of one enumeration. E survives only inside the two lambdas, which convert
// between E and int, so tables of different enumerations fit in one vector. The type name has to
// be spelled as in the read error, because the refusal test compares the whole message.
template <typename E>
WireEnumeration Table(std::string typeName, std::vector<std::pair<int, std::string>> members) {
    return {std::move(typeName), std::move(members), [](int value) { return Document(static_cast<E>(value)); },
            [](const Document& json) -> std::optional<int> {
                // Reading as an optional lets blank texts and null come back as none, while an
                // unknown text still throws.
                const auto read = json.get<std::optional<E>>();
                return read ? std::optional<int>(static_cast<int>(*read)) : std::nullopt;
            }};
}

const std::vector<WireEnumeration>& Enumerations() {
    // Built on the first call and kept, so the returned reference stays valid for the loops of
    // both tests. An enumeration missing from this list is not covered by them.
    static const std::vector<WireEnumeration> tables = {
        Table<PlatformCurrency>("PlatformCurrency", {{0, "points"}, {1, "bm_coins"}}),
        Table<LearningAppMessageType>("LearningAppMessageType", {{0, "referred_by_student_referral_used"},
                                                                 {1, "enrolled_student_referral_used"},
                                                                 {2, "student_currency_transaction"},
                                                                 {3, "student_asset_transaction"}}),
        Table<LumenspireStackStandardState>(
            "LumenspireStackStandardState",
            {{0, "LEARNED"}, {1, "LEARNED_CONFIRMED"}, {2, "LEARNING"}, {3, "UNKNOWN"}}),
        Table<LumenspireStackNextRecommendedStepType>("LumenspireStackNextRecommendedStepType", {{0, "standard"}}),
        Table<StandardBasedStudentRecommendationsIntent>("StandardBasedStudentRecommendationsIntent",
                                                         {{0, "Test"}, {1, "Learn"}}),
        Table<SkillsStackDataSourceOutputSignal>("SkillsStackDataSourceOutputSignal",
                                                 {{0, "PASSED"}, {1, "NOT_PASSED"}, {2, "UNKNOWN"}}),
        Table<LumenspireSignUpResult>("LumenspireSignUpResult",
                                      {{0, "success"}, {1, "email_already_exists"}, {2, "inappropriate"}}),
        Table<LumenspireCompleteProfileResult>("LumenspireCompleteProfileResult",
                                               {{0, "success"}, {1, "profile_already_complete"}, {2, "inappropriate"}}),
    };
    return tables;
}

TEST(WireEnumerationsTest, EveryMemberTravelsAsItsFixedText) {
    for (const WireEnumeration& table : Enumerations()) {
        for (const auto& [value, text] : table.Members) {
            SCOPED_TRACE(table.TypeName + " " + text);
            // Writing starts from the number, so renumbering an enumerator fails here even if its
            // text stays the same.
            EXPECT_EQ(table.Write(value), Document(text));
            // Compares an optional with an int: a read that gives none is unequal to any value and
            // fails too.
            EXPECT_EQ(table.Read(Document(text)), value);
        }
    }
}

TEST(WireEnumerationsTest, AnyOtherTextFailsNamingTheTypeAndTheText) {
    for (const WireEnumeration& table : Enumerations()) {
        for (const auto& [value, text] : table.Members) {
            // Case, surrounding spaces and the other spellings never match.
            std::string upper = text, lower = text;
            // The cast to unsigned char is needed because toupper is undefined for negative char
            // values.
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            // For "Test" this gives "TEST", "test", " Test" and "Test_x", each of which must be
            // refused.
            for (const std::string& wrong : {upper, lower, " " + text, text + "_x"}) {
                // Changing case may give back the right text: "LEARNED" is its own upper case and
                // "points" its own lower case. Those are skipped, since reading them rightly
                // succeeds.
                if (wrong == text) continue;
                SCOPED_TRACE(table.TypeName + " '" + wrong + "'");
                try {
                    table.Read(Document(wrong));
                    // Reached when the read returns at all, so a wrong text that is quietly read
                    // as none fails the test as well.
                    ADD_FAILURE() << "accepted";
                } catch (const JsonError& error) {
                    EXPECT_EQ(std::string(error.what()), "Unknown " + table.TypeName + " value: " + wrong);
                }
            }
        }
        // Blank texts and null carry no value.
        EXPECT_EQ(table.Read(Document("")), std::nullopt) << table.TypeName;
        // White space alone counts as blank and gives none, although a space before a valid text
        // makes it an error.
        EXPECT_EQ(table.Read(Document("   ")), std::nullopt) << table.TypeName;
        EXPECT_EQ(table.Read(Document(nullptr)), std::nullopt) << table.TypeName;
    }
}

TEST(WireEnumerationsTest, ListsAreWrittenAsArraysOfTexts) {
    const std::vector<LearningAppMessageType> kinds{LearningAppMessageType::StudentCurrencyTransaction,
                                                    LearningAppMessageType::StudentAssetTransaction};
    EXPECT_EQ(Document(kinds).dump(), R"(["student_currency_transaction","student_asset_transaction"])");
    // The JSON text need not resemble the enumerator's name: LumenspireCoin travels as "bm_coins".
    EXPECT_EQ(Document(PlatformCurrency::LumenspireCoin).dump(), R"("bm_coins")");
}

}  // namespace
}  // namespace Game::PlatformData
