/*
 * Checks the JSON form of the time tracking record in both directions. Writing gives a fixed order
 * of members, with null for a time that was not set. Reading starts from the defaults and takes
 * over what the text supplies, apart from the save key, while values of a wrong type throw.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Platform/Json/Document.h"
#include "Platform/Json/JsonError.h"
#include "game/world/api/TimeTrackingData.h"

namespace Game::World {
namespace {

using Platform::Json::Document;

TEST(TimeTrackingData, ANewRecordIsAFirstTimeUserNeverSeenOnline) {
    TimeTrackingData data;
    EXPECT_EQ(data.SaveKey(), "TimeTrackingData");
    EXPECT_TRUE(data.IsFirstTimeUser());
    EXPECT_FALSE(data.LastOnlineTime().has_value());
    // Comparing the dumped text pins the order of the members and the compact spacing as well as
    // the values.
    EXPECT_EQ(Document(data).dump(), R"({"SaveKey":"TimeTrackingData","IsFirstTimeUser":true,"LastOnlineTime":null})");
}

TEST(TimeTrackingData, ReadsBackWhatItWrote) {
    TimeTrackingData data;
    data.SetIsFirstTimeUser(false);
    data.SetLastOnlineTime(1735200000);
    const Document json = data;
    EXPECT_EQ(json.dump(), R"({"SaveKey":"TimeTrackingData","IsFirstTimeUser":false,"LastOnlineTime":1735200000})");

    TimeTrackingData read = json.get<TimeTrackingData>();
    EXPECT_FALSE(read.IsFirstTimeUser());
    EXPECT_EQ(read.LastOnlineTime(), 1735200000);
}

TEST(TimeTrackingData, ReadingIgnoresTheSaveKeyAndKeepsDefaultsForAbsentMembers) {
    struct Case {
        const char* Json;
        bool IsFirstTimeUser;
        std::optional<std::int64_t> LastOnlineTime;
    };
    // Null counts as absent for both members: a null flag stays true and a null time stays empty.
    // A foreign save key is read past without an error.
    const Case cases[] = {
        {R"({})", true, std::nullopt},
        {R"({"SaveKey":"Other","LastOnlineTime":5})", true, 5},
        {R"({"IsFirstTimeUser":false,"LastOnlineTime":null})", false, std::nullopt},
        {R"({"IsFirstTimeUser":null})", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        TimeTrackingData read = nlohmann::json::parse(c.Json).get<TimeTrackingData>();
        EXPECT_EQ(read.IsFirstTimeUser(), c.IsFirstTimeUser);
        EXPECT_EQ(read.LastOnlineTime(), c.LastOnlineTime);
        EXPECT_EQ(read.SaveKey(), "TimeTrackingData");
    }
}

TEST(TimeTrackingData, AMalformedRecordIsAnError) {
    // A root that is not an object is expected as the platform's JsonError, a member of the wrong
    // type as the JSON library's own exception.
    EXPECT_THROW(nlohmann::json::parse("[1]").get<TimeTrackingData>(), Platform::Json::JsonError);
    EXPECT_THROW(nlohmann::json::parse(R"({"IsFirstTimeUser":"yes"})").get<TimeTrackingData>(),
                 nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json::parse(R"({"LastOnlineTime":"today"})").get<TimeTrackingData>(),
                 nlohmann::json::exception);
}

}  // namespace
}  // namespace Game::World
