/*
 * Checks that a JSON answer becomes GetLumenspireStackQueryData with each wire name landing in its
 * member. One test reads a full document and walks down the nested lists to a single standard. The
 * other changes one word of the same text and expects the read as a whole to fail, with the error
 * naming the value.
 */
#include <gtest/gtest.h>

#include "Platform/Json/Json.h"
#include "game/platformdata/api/GetLumenspireStack.h"

namespace Game::PlatformData {
namespace {

using Platform::Json::Document;

// Each list on the way from the grades to the standard has one entry, so index 0 is right whatever
// order the reader gives the lists. The values differ between neighbouring members, such as
// domainId and platformDomainId, so a mixed-up wire name shows.
constexpr const char* StackDocument = R"({"getLumenspireStack":{
  "checksum":"c-1","defaultPointsPerBlock":10,
  "nextRecommendedSteps":{"intent":"Learn","type":"standard","recommendations":[{"platformStandardId":"p-2"}]},
  "studentBalance":{"amount":12.9},
  "masteryRewards":{"currencyRewards":[{"amount":5}]},
  "allRewards":{"assetRewards":[{"amount":1}],"currencyRewards":[{"amount":5},{"amount":7}]},
  "grades":[{"name":"Level 300","courses":[{"name":"Grade 3 Math","masteryPercentage":40.5,
    "domains":[{"name":"Operations","masteryPercentage":50,"domainId":"d-1","platformDomainId":"pd-1",
      "clusters":[{"name":"Multiply","masteryPercentage":60,"clusterId":"c-1","platformClusterId":"pc-1",
        "standards":[{"name":"Multiply within 100","standardId":"3.OA.C.7","platformStandardId":"p-2",
          "thirdPartyLevelId":"l-2","state":"LEARNED_CONFIRMED","standardXP":12,"maxStandardXP":20,
          "masteryRewards":{"currencyRewards":[{"amount":3}]},
          "dataSources":{"app":{"signal":"PASSED","timestamp":"2024-03-05T14:07:09Z","masteryPercentage":100},
                         "externalTest":{"signal":"NOT_PASSED"},"internalTest":{"signal":"UNKNOWN"}}}]}]}]}]}]}})";

TEST(LumenspireStackRecordsTest, TheStackIsReadMemberByMemberWithItsWireNames) {
    const auto data = Document::parse(StackDocument).get<GetLumenspireStackQueryData>();
    // An assertion that stops the test, since the next line dereferences the pointer.
    ASSERT_NE(data.Stack, nullptr);
    const LumenspireStack& stack = *data.Stack;
    EXPECT_EQ(stack.Checksum, "c-1");
    EXPECT_EQ(stack.DefaultPointsPerBlock, 10);
    EXPECT_EQ(stack.NextRecommendedSteps->Intent, StandardBasedStudentRecommendationsIntent::Learn);
    EXPECT_EQ(stack.NextRecommendedSteps->Type, LumenspireStackNextRecommendedStepType::Standard);
    EXPECT_EQ(stack.NextRecommendedSteps->Recommendations->at(0).PlatformStandardId, "p-2");
    // The wire amount is 12.9: Amount() drops the fraction and does not round up to 13.
    EXPECT_EQ(stack.StudentBalance->Amount(), 12);
    EXPECT_EQ(stack.AllRewards->CurrencyRewards->at(1).Amount, 7);
    EXPECT_EQ(stack.AllRewards->AssetRewards->size(), 1u);

    const auto& course = stack.Grades->at(0).Courses->at(0);
    EXPECT_EQ(stack.Grades->at(0).Name, "Level 300");
    EXPECT_FLOAT_EQ(course.MasteryPercentage, 40.5f);
    const auto& cluster = course.Domains->at(0).Clusters->at(0);
    EXPECT_EQ(course.Domains->at(0).PlatformDomainId, "pd-1");
    EXPECT_EQ(cluster.PlatformClusterId, "pc-1");
    const LumenspireStackStandard& standard = cluster.Standards->at(0);
    EXPECT_EQ(standard.PlatformStandardId, "p-2");
    EXPECT_EQ(standard.ThirdPartyLevelId, "l-2");
    EXPECT_EQ(standard.State, LumenspireStackStandardState::LearnedConfirmed);
    EXPECT_EQ(standard.StandardXp, 12);
    EXPECT_EQ(standard.MaxStandardXp, 20);
    EXPECT_EQ(standard.MasteryRewards->CurrencyRewards->at(0).Amount, 3);
    EXPECT_EQ(standard.DataSources->App->Signal, SkillsStackDataSourceOutputSignal::Passed);
    EXPECT_EQ(standard.DataSources->App->MasteryPercentage, 100.0f);
    // Formatting the time point back gives the wire text again, which shows that it was read as
    // UTC and not as local time.
    EXPECT_EQ(FormatIsoDateTime(*standard.DataSources->App->Timestamp), "2024-03-05T14:07:09Z");
    EXPECT_EQ(standard.DataSources->ExternalTest->Signal, SkillsStackDataSourceOutputSignal::NotPassed);
}

TEST(LumenspireStackRecordsTest, AStateTheTowerDoesNotKnowFailsTheWholeStack) {
    std::string text = StackDocument;
    // 17 is the length of LEARNED_CONFIRMED, so the quotes around it stay and the text remains
    // valid JSON. Only the state is wrong, which proves that the failure comes from the
    // enumeration.
    text.replace(text.find("LEARNED_CONFIRMED"), 17, "learned");
    const auto read = Platform::Json::Parse<GetLumenspireStackQueryData>(text);
    // Stops here if the read succeeded, because Error() is only meant to be asked for after a
    // failure.
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error(), "Unknown LumenspireStackStandardState value: learned");
}

}  // namespace
}  // namespace Game::PlatformData
