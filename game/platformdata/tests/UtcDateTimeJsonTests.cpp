/*
 * Checks which date texts are read as UTC instants and which are refused. The first test parses
 * accepted texts and formats them back; the second sends refused texts through the bare parser and
 * through a JSON document read, which has to throw an error quoting the text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Platform/Json/Json.h"
#include "game/platformdata/api/UtcDateTimeJson.h"

namespace Game::PlatformData {
namespace {

using Base::Results::UtcDateTime;
using Platform::Json::Document;

TEST(UtcDateTimeJsonTest, ReadsTheIsoFormsAsTheirUtcInstant) {
    const struct {
        const char* Text;
        const char* Utc;
    } cases[] = {
        {"2024-03-05T14:07:09Z", "2024-03-05T14:07:09Z"},
        {"2024-03-05T14:07:09.1234567Z", "2024-03-05T14:07:09.1234567Z"},
        {"2024-03-05T14:07:09.123456789Z", "2024-03-05T14:07:09.1234567Z"},
        {"2024-03-05T14:07:09.500+02:00", "2024-03-05T12:07:09.5Z"},
        {"2024-03-05T23:30:00-0100", "2024-03-06T00:30:00Z"},
        {"2024-03-05T14:07", "2024-03-05T14:07:00Z"},
        {"2024-02-29", "2024-02-29T00:00:00Z"},
        {"0001-01-01T00:00:00Z", "0001-01-01T00:00:00Z"},
    };
    // Offsets are applied, so 23:30 at -0100 becomes 00:30 on the next day. Fraction digits past
    // the seventh are cut, not rounded: .123456789 gives .1234567. Trailing zeros go too, so .500
    // comes back as .5.
    for (const auto& c : cases) {
        const auto parsed = ParseIsoDateTime(c.Text);
        ASSERT_TRUE(parsed) << c.Text;
        EXPECT_EQ(FormatIsoDateTime(*parsed), c.Utc) << c.Text;
    }
}

TEST(UtcDateTimeJsonTest, AnythingElseFailsTheReadWithTheText) {
    for (const char* text : {"2023-02-29", "2024-13-01", "2024-03-05T24:00:00Z", "yesterday", "2024-03-05T14:07:09Q",
                             "2024-03-05T14:07:09.", "", "2024-3-5"}) {
        EXPECT_FALSE(ParseIsoDateTime(text)) << text;
        try {
            Document(text).get<UtcDateTime>();
            ADD_FAILURE() << text;
        } catch (const Platform::Json::JsonError& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string("String '") + text + "' was not recognized as a valid DateTime.");
        }
    }
    // A JSON number is refused even when its digits spell a date, while null reads as no value
    // into an optional.
    EXPECT_THROW(Document(20240305).get<UtcDateTime>(), Platform::Json::JsonError);
    EXPECT_EQ(Document(nullptr).get<std::optional<UtcDateTime>>(), std::nullopt);
}

}  // namespace
}  // namespace Game::PlatformData
