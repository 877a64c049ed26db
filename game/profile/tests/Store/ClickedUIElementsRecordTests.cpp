/*
 * Checks the clicked-elements record in its stored form, by encoding it with the profile codec and
 * then either unpacking the text to JSON or decoding it to a record. An absent set and a filled
 * one are both covered, as is text that lacks the member.
 */
#include <gtest/gtest.h>

#include "base/serialization/CompressionUtils.h"
#include "game/profile/Store/JsonSettingsProvider.h"
#include "game/profile/Store/ProfileRecordCodec.h"
#include "game/profile/api/ClickedUIElementsSaveData.h"

namespace Game::Profile {
namespace {

// Undoes only the compression, so tests see the JSON as it was stored. A failed encode is reported
// without stopping the test, and the empty text returned then fails the caller's parse.
std::string StoredJson(const ClickedUIElementsSaveData& record) {
    std::string error;
    const auto stored = ProfileRecordCodec::Encode(UserProfileDataType::Of<ClickedUIElementsSaveData>(), record,
                                                   JsonSettingsProvider().Settings(), error);
    EXPECT_TRUE(stored.has_value()) << error;
    return Base::Serialization::CompressionUtils::Decompress(stored).value_or("");
}

// The clicks are listed as they happened, each once, inside the stored record.
TEST(ClickedUIElementsRecord, StoresItsClicksInTheOrderTheyHappened) {
    ClickedUIElementsSaveData record;
    // A set that was never created is stored as null, not as an empty list.
    EXPECT_EQ(Platform::Json::Document::parse(StoredJson(record)),
              Platform::Json::Document::parse(
                  R"({"SaveKey":"ClickedUIElementsSaveData","IsFirstTimeUser":false,"ClickedUIElements":null})"));

    record.ClickedUIElements.emplace();
    // "shop-button" comes first and third; the repeat is dropped and the first position kept, so
    // four clicks leave three entries.
    for (const char* id : {"shop-button", "avatar", "shop-button", "beta"}) record.ClickedUIElements->Add(id);
    const std::string json = StoredJson(record);
    EXPECT_EQ(Platform::Json::Document::parse(json).dump(),
              R"({"SaveKey":"ClickedUIElementsSaveData","IsFirstTimeUser":false,)"
              R"("ClickedUIElements":["shop-button","avatar","beta"]})");

    std::string error;
    const auto stored = ProfileRecordCodec::Encode(UserProfileDataType::Of<ClickedUIElementsSaveData>(), record,
                                                   JsonSettingsProvider().Settings(), error);
    ASSERT_TRUE(stored.has_value()) << error;
    const auto decoded = ProfileRecordCodec::Decode(UserProfileDataType::Of<ClickedUIElementsSaveData>(), *stored);
    ASSERT_EQ(decoded.Result, ProfileRecordCodec::Outcome::Decoded);
    // The reference points into the decoded record, so decoded has to outlive it. The cast is
    // valid because the same type was given to Decode.
    const auto& read = static_cast<const ClickedUIElementsSaveData&>(*decoded.Record);
    ASSERT_TRUE(read.ClickedUIElements.has_value());
    EXPECT_EQ(read.ClickedUIElements->Values(), (std::vector<std::string>{"shop-button", "avatar", "beta"}));
}

TEST(ClickedUIElementsRecord, TextWithoutClicksHasNoSetAndItsSaveKeyIsIgnored) {
    ClickedUIElementsSaveData record;
    // Fills an existing record in place: the flag turns from its initial false to true, while the
    // set stays absent.
    from_json(Platform::Json::Document::parse(R"({"SaveKey":"other","IsFirstTimeUser":true})"), record);
    EXPECT_FALSE(record.ClickedUIElements.has_value());
    EXPECT_TRUE(record.IsFirstTimeUser());
    EXPECT_EQ(record.SaveKey(), "ClickedUIElementsSaveData");
}

}  // namespace
}  // namespace Game::Profile
