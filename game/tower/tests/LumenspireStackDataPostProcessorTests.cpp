/*
 * Runs the post-processor over a two-standard stack read from JSON and checks when it sets
 * CompletedDailyBlock. The first table moves a completion around local midnight in zones on both
 * sides of UTC and shows that the local calendar day decides. The second shows that the simulated
 * completion needs testing mode and the config flag together, and passes over a recommended
 * standard completed before. Every case takes a new processor and a new stack, because processing
 * writes its result into the stack.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Json.h"
#include "base/utils/DateTime.h"
#include "game/platformdata/api/GetLumenspireStack.h"
#include "game/platformdata/api/testing/ScopedTimeZone.h"
#include "game/startup/api/testing/SettingsProgram.h"
#include "game/tower/Downloader/LumenspireStackDataPostProcessor.h"

namespace Game::Tower {
namespace {

using Base::Utils::DateTime;
using Game::PlatformData::LumenspireStack;
using Json = Platform::Json::Document;

// A stack of one grade: "done" learned, "next" learning and recommended.
std::shared_ptr<LumenspireStack> TwoStandards() {
    // One string serves as name and platformStandardId, so the tests and the recommendation below
    // can address a standard by "next" or "done".
    const auto standard = [](const char* id, const char* state) {
        return Json{
            {"name", id}, {"platformStandardId", id}, {"state", state}, {"standardXP", 0}, {"maxStandardXP", 10}};
    };
    const Json cluster = {{"name", "c"},
                          {"standards", Json::array({standard("next", "LEARNING"), standard("done", "LEARNED")})}};
    const Json grade = {
        {"name", "Level 100"},
        {"courses",
         Json::array({{{"name", "Course"},
                       {"domains", Json::array({{{"name", "d"}, {"clusters", Json::array({cluster})}}})}}})}};
    const Json stack = {{"grades", Json::array({grade})},
                        {"nextRecommendedSteps",
                         {{"intent", "Learn"},
                          {"type", "standard"},
                          {"recommendations", Json::array({{{"platformStandardId", "next"}}})}}}};
    // Going through the query's own JSON conversion lets the stack come out linked as a real
    // answer would, with Recommendation.Standard pointing at "next".
    auto read =
        Platform::Json::Convert<Game::PlatformData::GetLumenspireStackQueryData>(Json{{"getLumenspireStack", stack}});
    EXPECT_TRUE(read) << read.Error();
    return read.Value().Stack;
}

class PostProcessorTest : public testing::Test {
protected:
    explicit PostProcessorTest() = default;

    // Testing mode is fixed when the program is built, so each call builds a new one. emplace
    // destroys the program of the call before, so a processor should not be used once Processor
    // has been called again.
    LumenspireStackDataPostProcessor Processor(bool testingMode, bool simulate) {
        Game::Startup::GameSettingsInitialConfig initial = Game::Startup::Testing::DistinctConfig();
        initial.TestingMode = testingMode;
        _program.emplace(initial);
        auto config = std::make_shared<Game::Startup::GameConfig>();
        config->SimulateDailyBlockCompletedStatus = simulate;
        return LumenspireStackDataPostProcessor(_program->Container().Resolve<Game::Startup::IGameSettings>(),
                                                std::move(config));
    }

private:
    // Held by the fixture rather than by Processor, so that the container outlives the processor a
    // test body works with.
    std::optional<Game::Startup::Testing::SettingsProgram> _program;
};

TEST_F(PostProcessorTest, ABlockCompletedOnTheDevicesLocalTodayMarksTheDailyBlock) {
    // West of UTC an evening completion yesterday falls on today's UTC date; east of it a
    // morning completion today falls on yesterday's UTC date.
    struct Case {
        const char* name;
        const char* zone;
        int daysAgo;
        int localHour;
        bool completedToday;
    };
    // XST8 is eight hours behind UTC: 20:00 yesterday is 04:00 UTC today, yet must not count.
    // XST-9 is nine hours ahead: 08:00 today is 23:00 UTC yesterday, yet must count. Comparing UTC
    // dates would get both wrong.
    const std::vector<Case> cases = {
        {"this morning, west of UTC", "XST8", 0, 10, true},
        {"yesterday evening, west of UTC", "XST8", 1, 20, false},
        {"this morning, east of UTC", "XST-9", 0, 8, true},
        {"yesterday, east of UTC", "XST-9", 1, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The zone has to be in force before Today() is taken and until the processor has run,
        // since both depend on the local day.
        Game::PlatformData::Testing::ScopedTimeZone zone(c.zone);
        auto processor = Processor(false, false);
        const auto stack = TwoStandards();
        const DateTime local = DateTime::Today().AddDays(-c.daysAgo).AddSeconds(c.localHour * 3600);
        stack->UpdateStandardCompletion("done", local.ToUtcTimePoint(), 100.0f);
        processor.PostProcessStack(*stack);
        EXPECT_EQ(stack->CompletedDailyBlock, c.completedToday);
        processor.PostProcessStack(*stack);  // again: nothing more changes
        EXPECT_EQ(stack->CompletedDailyBlock, c.completedToday);
    }
}

TEST_F(PostProcessorTest, TestingModeCanSimulateTheRecommendedBlockCompletedNow) {
    struct Case {
        const char* name;
        bool testingMode;
        bool simulate;
        bool recommendedDoneBefore;
        bool completedToday;
    };
    const std::vector<Case> cases = {
        {"testing mode and the simulation", true, true, false, true},
        {"the simulation without testing mode", false, true, false, false},
        {"testing mode without the simulation", true, false, false, false},
        {"a recommended block completed before is left alone", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto processor = Processor(c.testingMode, c.simulate);
        const auto stack = TwoStandards();
        const auto lastWeek = Base::Results::UtcNow() - std::chrono::days(7);
        // A score of 80 records a completion time but leaves the standard short of learned, as the
        // check below expects. So it is the earlier completion, not the learned state, that holds
        // the simulation back.
        if (c.recommendedDoneBefore) stack->UpdateStandardCompletion("next", lastWeek, 80.0f);
        processor.PostProcessStack(*stack);
        EXPECT_EQ(stack->CompletedDailyBlock, c.completedToday);
        const auto& next = *stack->Recommendation.Standard;
        // The simulation has to complete the standard itself, not just raise the flag on the
        // stack.
        EXPECT_EQ(next.IsStateLearned(), c.completedToday);
        if (c.recommendedDoneBefore) {
            // The old completion time must survive; a simulated completion would have replaced it
            // with the present.
            EXPECT_EQ(next.GetCompletedAt(), lastWeek);
        }
    }
}

}  // namespace
}  // namespace Game::Tower
