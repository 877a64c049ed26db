/*
 * Pins down the JSON form of the avatar record: member names and order, defaults, nulls and the
 * rejection of wrong kinds. Records go through the type descriptor's Write and Read rather than
 * through conversions of their own. Several tests write a record, read the text back and write it
 * again, so a member lost in either direction shows up as a difference.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/profile/Store/UserProfileDataTypes.h"
#include "game/profile/api/AvatarCustomizationData.h"

namespace Game::Profile {
namespace {

// The descriptor is built on first use and kept for the whole run, so the returned reference stays
// valid across tests.
const UserProfileDataType& Type() {
    static const UserProfileDataType type = UserProfileDataType::Of<AvatarCustomizationData>();
    return type;
}

// Collects the keys in the order the document yields them, which is what lets a test check the
// order as well as the set of members.
std::vector<std::string> MemberNames(const Platform::Json::Document& json) {
    std::vector<std::string> names;
    for (const auto& item : json.items()) names.push_back(item.key());
    return names;
}

// The returned reference points into the object that holder owns, so it is valid only while the
// caller keeps holder unchanged. The cast is unchecked and relies on Type() describing this very
// record type.
const AvatarCustomizationData& Read(const std::string& json, std::shared_ptr<IUserProfileData>& holder) {
    holder = Type().Read(Platform::Json::Document::parse(json));
    return static_cast<const AvatarCustomizationData&>(*holder);
}

// A new record is written with every member, in the record's order, the flag last and
// no save key; the store finds the type and key by name.
TEST(AvatarCustomizationDataJson, ANewRecordWritesEveryMemberInOrderWithTheFlagLast) {
    ASSERT_TRUE(UserProfileDataTypes::Named("AvatarCustomizationData").has_value());
    const auto json = Type().Write(AvatarCustomizationData());
    const std::vector<std::string> expected{"baseAvatarName",
                                            "hair",
                                            "selectedShield",
                                            "selectedWeapon",
                                            "avatarGlasses",
                                            "hatOrHelmet",
                                            "maskName",
                                            "backpack",
                                            "faceTexture",
                                            "colorStyle",
                                            "idleAnimation",
                                            "bodySizeFactor",
                                            "headRoundnessFactor",
                                            "femininity",
                                            "kidify",
                                            "shortHands",
                                            "toothMissing",
                                            "avatarEyebrowType",
                                            "IsFirstTimeUser"};
    EXPECT_EQ(MemberNames(json), expected);
    // The full text also fixes the defaults: both size factors are 1.0, femininity is 0.4 and
    // kidify is true. Changing a default in the record therefore fails here even if the names stay
    // the same.
    EXPECT_EQ(json.dump(),
              R"({"baseAvatarName":"","hair":"","selectedShield":"","selectedWeapon":"","avatarGlasses":"",)"
              R"("hatOrHelmet":"","maskName":"","backpack":"","faceTexture":"","colorStyle":"","idleAnimation":"",)"
              R"("bodySizeFactor":1.0,"headRoundnessFactor":1.0,"femininity":0.4,"kidify":true,"shortHands":false,)"
              R"("toothMissing":false,"avatarEyebrowType":0,"IsFirstTimeUser":true})");
    EXPECT_FALSE(json.contains("SaveKey"));
}

// Strings that hold no value travel as null and come back as none; the other members
// keep their kinds.
TEST(AvatarCustomizationDataJson, NullStringsAreWrittenAsNullAndReadBackAsNone) {
    AvatarCustomizationData record;
    // A reset string and an untouched one must stay apart: Hair becomes null and reads back as no
    // value, while SelectedShield is written as "" and reads back as an empty string.
    record.Hair.reset();
    record.SelectedWeapon.reset();
    record.BaseAvatarName = "Kid_Base_02";
    record.BodySizeFactor = 1.2f;
    record.Kidify = false;
    record.AvatarEyebrowType = 3;
    record.FirstTimeUser = false;
    const auto json = Type().Write(record);
    EXPECT_TRUE(json["hair"].is_null());
    EXPECT_TRUE(json["selectedWeapon"].is_null());
    EXPECT_EQ(json["baseAvatarName"], "Kid_Base_02");
    // The number kinds matter as well as the values: a factor must stay a float and the eyebrow
    // type an integer.
    EXPECT_TRUE(json["bodySizeFactor"].is_number_float());
    EXPECT_TRUE(json["avatarEyebrowType"].is_number_integer());

    std::shared_ptr<IUserProfileData> holder;
    const auto& read = Read(json.dump(), holder);
    EXPECT_FALSE(read.Hair.has_value());
    EXPECT_FALSE(read.SelectedWeapon.has_value());
    EXPECT_EQ(read.SelectedShield, std::string());
    EXPECT_EQ(read.BaseAvatarName, "Kid_Base_02");
    EXPECT_FLOAT_EQ(read.BodySizeFactor, 1.2f);
    EXPECT_FALSE(read.Kidify);
    EXPECT_EQ(read.AvatarEyebrowType, 3);
    EXPECT_FALSE(read.IsFirstTimeUser());
    // Writing the record that was read must give the same document, which also covers the members
    // not checked one by one above.
    EXPECT_EQ(Type().Write(read), json);
}

// Records stored before the look had members hold the flag alone; members missing or
// unknown leave the defaults, a stored "SaveKey" changes nothing.
TEST(AvatarCustomizationDataJson, MissingAndUnknownMembersKeepTheDefaults) {
    struct Case {
        const char* Name;
        const char* Json;
        bool FirstTimeUser;
    };
    const std::vector<Case> cases{
        {"flag alone, saved", R"({"IsFirstTimeUser": false})", false},
        {"flag alone, new", R"({"IsFirstTimeUser": true})", true},
        {"empty", R"({})", true},
        {"save key and unknown members", R"({"SaveKey": "x", "wings": "big", "IsFirstTimeUser": false})", false},
    };
    const auto defaults = Type().Write(AvatarCustomizationData());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::shared_ptr<IUserProfileData> holder;
        const auto& read = Read(c.Json, holder);
        EXPECT_EQ(read.IsFirstTimeUser(), c.FirstTimeUser);
        // Starts from the defaults and changes the flag alone. For the last case the result must
        // be the default look with the flag false; "wings" or the stored "x" turning up in the
        // output would break the equality.
        auto expected = defaults;
        expected["IsFirstTimeUser"] = c.FirstTimeUser;
        EXPECT_EQ(Type().Write(read), expected);
        EXPECT_EQ(read.SaveKey(), "AvatarCustomizationData");
    }
}

// A member of the wrong kind is no record at all, never a half-read one.
TEST(AvatarCustomizationDataJson, AMemberOfTheWrongKindIsAnError) {
    // One case each for a number where a string belongs, a string where a flag belongs, and an
    // array in place of the whole object.
    for (const char* json : {R"({"hair": 3})", R"({"kidify": "yes"})", R"([])"}) {
        SCOPED_TRACE(json);
        // All three texts are valid JSON, so parsing succeeds and the exception has to come from
        // Read.
        EXPECT_ANY_THROW(Type().Read(Platform::Json::Document::parse(json)));
    }
}

}  // namespace
}  // namespace Game::Profile
