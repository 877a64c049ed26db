/*
 * Covers the rules shared by all stored profile records: the table of record types with their save
 * keys, the indented JSON, and the encoding to compressed base64 text and back. Sample and Encode
 * supply a filled record and its stored text to several tests. The last test feeds the decoder
 * text that fails at successive stages and checks which outcome each one gives.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/serialization/SerializeCompressionUtil.h"
#include "game/profile/Store/JsonSettingsProvider.h"
#include "game/profile/Store/ProfileRecordCodec.h"
#include "game/profile/Store/UserProfileDataTypes.h"
#include "game/profile/api/BaseProfileData.h"

namespace Game::Profile {
namespace {

// Every record type, its save key, whether its JSON carries "SaveKey", and the first-time
// flag of a new record.
TEST(ProfileRecordTypes, EveryTypeHasItsSaveKey) {
    struct Row {
        const char* Type;
        const char* SaveKey;
        bool SaveKeyInJson;
        bool FirstTimeUser;
    };
    // The key is usually the type name, but two rows differ: QuestClaimableRewardsSaveData is kept
    // under "PlayerQuestRewardsSaveData" and AnalyticsSaveData under "analytics_save_data".
    // Deriving a key from the type name would miss those records.
    const std::vector<Row> rows{
        {"BaseProfileData", "BaseProfileData", false, true},
        {"AvatarCustomizationData", "AvatarCustomizationData", false, true},
        {"TimeTrackingData", "TimeTrackingData", true, true},
        {"AppReviewUserData", "AppReviewUserData", true, false},
        {"GameShareSaveData", "GameShareSaveData", true, true},
        {"UserExperienceData", "UserExperienceData", true, false},
        {"ClickedUIElementsSaveData", "ClickedUIElementsSaveData", true, false},
        {"QuestClaimableRewardsSaveData", "PlayerQuestRewardsSaveData", true, false},
        {"QuestGiversSaveData", "QuestGiversSaveData", true, false},
        {"QuestIndicatorsSaveData", "QuestIndicatorsSaveData", true, false},
        {"QuestJournalSaveData", "QuestJournalSaveData", true, false},
        {"WorldEventsQuestsSaveData", "WorldEventsQuestsSaveData", true, false},
        {"UserOfferBoardSaveData", "UserOfferBoardSaveData", true, true},
        {"ChatUserProfileData", "ChatUserProfileData", true, true},
        {"AnalyticsSaveData", "analytics_save_data", true, false},
        {"PendingRefundsSaveData", "PendingRefundsSaveData", true, true},
    };
    // Comparing the counts makes a newly added record type fail here until it gets a row of its
    // own.
    ASSERT_EQ(UserProfileDataTypes::All().size(), rows.size());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Type);
        const auto type = UserProfileDataTypes::Named(row.Type);
        ASSERT_TRUE(type.has_value());
        const auto record = type->Create();
        // The key is available from the type and from a record made by it, and the two have to
        // agree.
        EXPECT_EQ(type->SaveKey(), row.SaveKey);
        EXPECT_EQ(record->SaveKey(), row.SaveKey);
        EXPECT_EQ(record->IsFirstTimeUser(), row.FirstTimeUser);
        const auto json = type->Write(*record);
        EXPECT_EQ(json.contains("SaveKey"), row.SaveKeyInJson);
        // The member is looked up only where it is expected, since the other records have none to
        // compare.
        if (row.SaveKeyInJson) {
            EXPECT_EQ(json["SaveKey"], row.SaveKey);
        }
    }
}

TEST(ProfileRecordFormat, ANewProfileIsWrittenIndentedWithoutItsSaveKey) {
    const auto type = UserProfileDataType::Of<BaseProfileData>();
    // In a new record the attributes are null, meaning none were ever set, while currencies and
    // inventory are empty lists.
    EXPECT_EQ(
        type.Write(BaseProfileData()).dump(2),
        "{\n  \"Attributes\": null,\n  \"Currencies\": [],\n  \"Inventory\": [],\n  \"IsFirstTimeUser\": true\n}");
    // Absent members keep the new record's values; a stored "SaveKey" changes nothing.
    const auto read = type.Read(Platform::Json::Document::parse(R"({"SaveKey": "x", "Inventory": ["hat"]})"));
    const auto& profile = static_cast<const BaseProfileData&>(*read);
    EXPECT_FALSE(profile.Attributes.has_value());
    EXPECT_EQ(profile.Inventory, std::vector<std::string>{"hat"});
    EXPECT_EQ(profile.SaveKey(), "BaseProfileData");
}

// Each member differs from its default, so a lost one changes the encoded text. The value 1.1 has
// no exact binary form, which makes it a test of how floats are printed.
BaseProfileData Sample() {
    BaseProfileData profile;
    profile.Attributes = std::vector<AttributeValueEntry>{{"Energy", 1.1f}, {"Luck", 0.5f}};
    profile.Currencies = {{Game::Economy::GameCurrencyType::PetFood, 7}};
    profile.Inventory = {"hat", "boots"};
    profile.FirstTimeUser = false;
    return profile;
}

// A failed encode is reported with its message and gives an empty text, so the calling test runs
// on.
std::string Encode(const BaseProfileData& profile) {
    std::string error;
    const auto text = ProfileRecordCodec::Encode(UserProfileDataType::Of<BaseProfileData>(), profile,
                                                 JsonSettingsProvider().Settings(), error);
    EXPECT_TRUE(text.has_value()) << error;
    return text.value_or("");
}

TEST(ProfileRecordFormat, EqualRecordsEncodeToTheSameText) {
    // The two samples are separate objects, so equal text shows that the encoding depends on the
    // content alone and adds nothing that varies between calls.
    EXPECT_EQ(Encode(Sample()), Encode(Sample()));
    BaseProfileData other = Sample();
    other.Inventory.push_back("cape");
    EXPECT_NE(Encode(Sample()), Encode(other));
    const auto decoded = ProfileRecordCodec::Decode(UserProfileDataType::Of<BaseProfileData>(), Encode(Sample()));
    ASSERT_EQ(decoded.Result, ProfileRecordCodec::Outcome::Decoded);
    // Decoding and encoding again must give the same text, so a record that is merely loaded and
    // saved does not change in storage.
    EXPECT_EQ(Encode(static_cast<const BaseProfileData&>(*decoded.Record)), Encode(Sample()));
}

// What a developer types to look into a stored record.
TEST(ProfileRecordFormat, TheShellPipelinePrintsTheJson) {
    const std::string stored = Encode(Sample());
    // The text can go into the command unquoted because base64 uses only letters, digits, "+", "/"
    // and "=".
    FILE* pipe = popen(("echo " + stored + " | base64 -d | gzip -d").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string printed;
    // The bytes read are not null-terminated, so they are appended by count; a count of 0 ends the
    // loop.
    char buffer[256];
    while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) printed.append(buffer, n);
    // The status of a shell pipeline is that of its last command, here gzip, so 0 means the data
    // unpacked without an error. The output has to be read to its end before closing.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(printed, UserProfileDataType::Of<BaseProfileData>().Write(Sample()).dump(2));
    // The float must be printed in its short form; widened to double first, 1.1f would appear as
    // 1.10000002384.
    EXPECT_NE(printed.find("\"Value\": 1.1"), std::string::npos);
}

// Stored text never chooses the type that is made, and what does not fit is undecodable,
// never missing.
TEST(ProfileRecordFormat, TextThatDoesNotFitIsUndecodable) {
    const auto type = UserProfileDataType::Of<BaseProfileData>();
    // Packs arbitrary JSON the way records are packed, so a test can store content that no record
    // type would write. The result is empty if the packing fails.
    auto encodeJson = [](const std::string& json) {
        std::string error;
        const auto document = Platform::Json::Document::parse(json);
        std::optional<std::string> data;
        Base::Serialization::SerializeCompressionUtil::TryCompressAndSerialize(document, data, error);
        return data.value_or("");
    };
    struct Case {
        const char* Name;
        std::string Text;
        ProfileRecordCodec::Outcome Expected;
    };
    // The cases move inwards: no text, text that is not base64, base64 that is not gzip, then
    // packed JSON of the wrong content. Blank and null have outcomes of their own, so callers can
    // tell them from damaged data. A "$type" naming another type is refused, whereas the record's
    // own name is accepted.
    const std::vector<Case> cases{
        {"blank", "  ", ProfileRecordCodec::Outcome::Blank},
        {"no base64", "%%%", ProfileRecordCodec::Outcome::Undecodable},
        {"no gzip", "aGVsbG8=", ProfileRecordCodec::Outcome::Undecodable},
        {"null", encodeJson("null"), ProfileRecordCodec::Outcome::Null},
        {"wrong member type", encodeJson(R"({"Inventory": 3})"), ProfileRecordCodec::Outcome::Undecodable},
        {"another type", encodeJson(R"({"$type": "System.Diagnostics.Process, System"})"),
         ProfileRecordCodec::Outcome::Undecodable},
        {"its own type", encodeJson(R"({"$type": "BaseProfileData", "Inventory": ["a"]})"),
         ProfileRecordCodec::Outcome::Decoded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ProfileRecordCodec::Decode(type, c.Text).Result, c.Expected);
    }
}

}  // namespace
}  // namespace Game::Profile
