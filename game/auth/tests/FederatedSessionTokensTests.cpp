/*
 * Checks that times written as local ISO text and session tokens written as JSON read back
 * unchanged, and that malformed text is refused. Expected times are built in UTC, while a scoped
 * guard sets the device's time zone for the tests that depend on it. The date-time parser reports
 * bad text with an empty result, the token reader with an exception.
 */
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "game/auth/api/FederatedSessionTokens.h"
#include "game/auth/api/LocalIsoDateTime.h"

namespace Game::Auth {
namespace {

using Base::Results::UtcDateTime;
using Base::Results::UtcTicks;
using namespace std::chrono;

// The last argument is the fraction of a second in units of 100 ns, so 5000000 is half a second.
UtcDateTime Utc(int y, unsigned m, unsigned d, int hh, int mm, int ss, long long ticks = 0) {
    return UtcDateTime(duration_cast<UtcTicks>(sys_days{year{y} / month{m} / day{d}}.time_since_epoch() + hours{hh} +
                                               minutes{mm} + seconds{ss}) +
                       UtcTicks{ticks});
}

// Runs with the device's time zone set to `zone` (POSIX form) and puts the old one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The text is copied because setenv may invalidate the pointer from getenv. An empty _old
        // means TZ was not set, and the destructor then removes it again.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again. The zone belongs to the whole process, so other
        // threads must not use local time meanwhile.
        tzset();
    }
    ~TimeZone() {
        if (_old) {
            setenv("TZ", _old->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> _old;
};

TEST(LocalIsoDateTimeTest, WritesTheLocalTimeWithItsOffset) {
    {
        TimeZone zone("XYZ-01:30");  // 1 h 30 min east of UTC
        // POSIX offsets count westward, hence the minus for east. 23:07:09 plus 1:30 passes
        // midnight, so the date moves to the 6th.
        EXPECT_EQ(LocalIsoDateTime::Format(Utc(2024, 3, 5, 23, 7, 9, 1234567)), "2024-03-06T00:37:09.1234567+01:30");
    }
    {
        TimeZone zone("XYZ+05");  // 5 h west of UTC
        EXPECT_EQ(LocalIsoDateTime::Format(Utc(2024, 3, 5, 2, 0, 0)), "2024-03-04T21:00:00.0000000-05:00");
        EXPECT_EQ(LocalIsoDateTime::Parse("2024-03-04T21:00:00"), Utc(2024, 3, 5, 2, 0, 0)) << "no zone: local time";
    }
    {
        TimeZone zone("LMT-00:53:28");  // an offset with seconds, as old local mean times have
        const UtcDateTime time = Utc(2024, 3, 5, 12, 0, 0, 7);
        // The exact local time is 12:53:28, but the written offset has no seconds. The clock is
        // therefore shifted by the same whole minutes, and 12:53:00 less 00:53 gives 12:00:00
        // again.
        EXPECT_EQ(LocalIsoDateTime::Format(time), "2024-03-05T12:53:00.0000007+00:53");
        EXPECT_EQ(LocalIsoDateTime::Parse(LocalIsoDateTime::Format(time)), time);
        EXPECT_EQ(LocalIsoDateTime::Parse(LocalIsoDateTime::Format(Base::Results::ZeroDateTime)),
                  Base::Results::ZeroDateTime);
    }
}

TEST(LocalIsoDateTimeTest, ReadsOffsetsAndRefusesOtherText) {
    // An empty Time means the text is refused. An offset is subtracted to reach UTC: 14:07:09.5 at
    // -02:30 is 16:37:09.5. Seven fraction digits are the most that is read.
    const struct {
        const char* Text;
        std::optional<UtcDateTime> Time;
    } cases[] = {
        {"2024-03-05T14:07:09.1234567+01:00", Utc(2024, 3, 5, 13, 7, 9, 1234567)},
        {"2024-03-05T14:07:09Z", Utc(2024, 3, 5, 14, 7, 9)},
        {"2024-03-05T14:07:09.5-02:30", Utc(2024, 3, 5, 16, 37, 9, 5000000)},
        {"2024-02-30T00:00:00Z", std::nullopt},
        {"2024-03-05 14:07:09Z", std::nullopt},
        {"2024-03-05T14:07:09.12345678Z", std::nullopt},
        {"2024-03-05T14:07:09+0100", std::nullopt},
        {"2024-03-05T24:00:00Z", std::nullopt},
        {"2024-03-05T14:07:09Zjunk", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalIsoDateTime::Parse(c.Text), c.Time) << c.Text;
}

TEST(FederatedSessionTokensTest, JsonRoundTripKeepsEveryValue) {
    UserSessionTokens session;
    session.IdToken = "id.jwt";
    session.AccessToken = "access.jwt";
    session.RefreshToken = "refresh-token";
    // The 42 ticks show that the fraction survives the JSON too.
    session.IssuedTime = Utc(2024, 3, 5, 14, 0, 0, 42);
    session.ExpirationTime = Utc(2024, 3, 5, 15, 0, 0);
    const FederatedSessionTokens tokens =
        FederatedSessionTokens::FromCognitoUserSession(FederatedProvider::Google, session);

    const FederatedSessionTokens read = FederatedSessionTokens::FromJson(tokens.ToJson());
    EXPECT_EQ(read.Provider, FederatedProvider::Google);
    EXPECT_EQ(read.IdToken, "id.jwt");
    EXPECT_EQ(read.AccessToken, "access.jwt");
    EXPECT_EQ(read.RefreshToken, "refresh-token");
    EXPECT_EQ(read.IssuedTime, session.IssuedTime);
    EXPECT_EQ(read.ExpirationTime, session.ExpirationTime);
    EXPECT_TRUE(read.IsValid(Utc(2024, 3, 5, 14, 59, 59)));
    // The expiration time itself is already outside the valid span.
    EXPECT_FALSE(read.IsValid(Utc(2024, 3, 5, 15, 0, 0)));
}

TEST(FederatedSessionTokensTest, TextThatIsNoSessionRaisesWithoutShowingIt) {
    // Besides broken JSON, these cover a wrong top-level type, a number for a text, an unknown
    // provider and an unreadable date.
    for (const char* text : {"not json", "[1]", R"({"IdToken": 5})", R"({"Provider": 9})",
                             R"({"RefreshToken": "r-secret", "ExpirationTime": "yesterday"})"}) {
        try {
            FederatedSessionTokens::FromJson(text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& error) {
            // Error texts tend to end up in logs, so the message must not quote the token it was
            // reading. Only the last text contains the word.
            EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Game::Auth
