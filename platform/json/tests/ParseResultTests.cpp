/*
 * Checks that Parse turns bad input into a failed result with a message instead of an exception,
 * while Serialize does throw on text it cannot write. Settings has defaults that differ from the
 * values read, so a successful read is visible.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestTypes.h"

namespace Platform::Json::Testing {
namespace {

using Platform::Json::Parse;

struct Settings {
    int Volume = 5;
    StandardState State = StandardState::Learning;
};
KORVO_JSON_MEMBERS(Settings, Platform::Json::Member("volume", &Settings::Volume),
                   Platform::Json::Member("state", &Settings::State))

TEST(ParseResult, OutsideInputNeverThrowsAndSaysWhatWasWrong) {
    // Only a part of each message is compared, as the library adds details such as the position.
    // The last case has a complete object followed by a stray byte, which must fail as well.
    const struct {
        const char* Text;
        const char* ErrorPart;
    } cases[] = {
        {"{\"volume\":", "parse error"},
        {"", "parse error"},
        {R"({"volume":"loud"})", "type must be number"},
        {R"({"state":"learned"})", "Unknown StandardState value: learned"},
        {"[]", "Expected an object"},
        {"{\"volume\":1}\xFF", "parse error"},
    };
    for (const auto& c : cases) {
        const auto result = Parse<Settings>(c.Text);
        EXPECT_FALSE(result.Success()) << c.Text;
        EXPECT_NE(result.Error().find(c.ErrorPart), std::string::npos) << result.Error();
    }
}

TEST(ParseResult, ReadsAValueAndSkipsAByteOrderMark) {
    // The first three bytes are the UTF-8 byte order mark, which must not count as content.
    const auto result = Parse<Settings>("\xEF\xBB\xBF{\"volume\":9,\"state\":\"UNKNOWN\"}");
    ASSERT_TRUE(result) << result.Error();
    EXPECT_EQ(result.Value().Volume, 9);
    EXPECT_EQ(result.Value().State, StandardState::Unknown);
    EXPECT_TRUE(result.Error().empty());
}

TEST(ParseResult, SerializeIndentsAsAskedAndRefusesTextThatIsNotUtf8) {
    // Compact is the default; the SavedData settings indent by two spaces.
    EXPECT_EQ(Platform::Json::Serialize(Settings{}), R"({"volume":5,"state":"LEARNING"})");
    EXPECT_EQ(Platform::Json::Serialize(Settings{}, Platform::Json::SerializerSettings::SavedData()),
              "{\n  \"volume\": 5,\n  \"state\": \"LEARNING\"\n}");
    // The byte 0xFF never occurs in UTF-8.
    EXPECT_THROW(Platform::Json::Serialize(std::string("\xFF")), nlohmann::json::type_error);
}

}  // namespace
}  // namespace Platform::Json::Testing
