/*
 * Tests the behaviour of a LumenspireStack after it has been read: order and names, sums, current
 * grade and recommendation, visible blocks, completion and streaks. The helpers build wire JSON
 * from the inside out, Standard into Grade into Stack, and Read converts it the way a query's
 * answer is converted. Grade and Stack take their lists bottom first and reverse them for the
 * wire, so indexes in the tests match the bottom-up order of the stack that was read. Tests that
 * need completion times set them afterwards with UpdateStandardCompletion, since Standard writes
 * no timestamp.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Json/Json.h"
#include "Platform/Testing/RecordingLogHandler.h"
#include "base/utils/DateTime.h"
#include "game/platformdata/api/GetLumenspireStack.h"
#include "game/platformdata/api/LumenspireStack.h"
#include "game/platformdata/api/testing/ScopedTimeZone.h"

namespace Game::PlatformData {
namespace {

using Base::Results::UtcDateTime;
using Base::Utils::DateTime;
using Game::Startup::CompletedBlocksFilterMode;
using Json = Platform::Json::Document;
using State = LumenspireStackStandardState;

constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();

// Has to match the spelling the reader accepts, because an unknown state makes the whole read
// fail.
const char* WireState(State state) {
    switch (state) {
        case State::Learned:
            return "LEARNED";
        case State::LearnedConfirmed:
            return "LEARNED_CONFIRMED";
        case State::Learning:
            return "LEARNING";
        case State::Unknown:
            return "UNKNOWN";
    }
    return "UNKNOWN";
}

// One id serves as both standardId and platformStandardId, so tests can look a standard up by the
// short name they gave it. Without a mastery the key is left out altogether, which is not the same
// as 0: a learned standard without a mastery does not count as completed.
Json Standard(const std::string& id, State state, std::optional<float> mastery = std::nullopt) {
    Json app = {{"signal", "UNKNOWN"}};
    if (mastery) app["masteryPercentage"] = *mastery;
    return {
        {"name", "Standard " + id},  {"standardId", id}, {"platformStandardId", id}, {"thirdPartyLevelId", "l-" + id},
        {"state", WireState(state)}, {"standardXP", 0},  {"maxStandardXP", 10},      {"dataSources", {{"app", app}}}};
}

// A grade of one course, domain and cluster; the standards as the wire lists them (top
// block first).
Json WireGrade(const std::string& name, std::vector<Json> standards, const std::string& courseName = "Course") {
    // The explicit Json(standards) keeps an empty vector an empty list. A grade may have no
    // standards, but a cluster without the key fails the read.
    Json cluster = {{"name", "Cluster"},
                    {"masteryPercentage", 0},
                    {"clusterId", "c"},
                    {"platformClusterId", "pc"},
                    {"standards", Json(standards)}};
    // Json::array makes the single cluster a list of one, as the wire has it.
    Json domain = {{"name", "Domain"},
                   {"masteryPercentage", 0},
                   {"domainId", "d"},
                   {"platformDomainId", "pd"},
                   {"clusters", Json::array({cluster})}};
    Json course = {{"name", courseName}, {"masteryPercentage", 0}, {"domains", Json::array({domain})}};
    return {{"name", name}, {"courses", Json::array({course})}};
}

// A grade whose standards are given bottom block first.
Json Grade(const std::string& name, std::vector<Json> bottomUp) {
    // {a, b, c} goes to the wire as c, b, a, and reading turns it round again, so a ends up as the
    // lowest block.
    return WireGrade(name, std::vector<Json>(bottomUp.rbegin(), bottomUp.rend()));
}

// Grades given bottom grade first, written to the wire top grade first.
Json Stack(std::vector<Json> bottomUp) {
    return {{"checksum", "c-1"}, {"grades", Json(std::vector<Json>(bottomUp.rbegin(), bottomUp.rend()))}};
}

// Works on its own copy of the stack, so the caller's JSON keeps its state. The order of the ids
// is the order of the queue.
Json Recommending(Json stack, const char* intent, std::vector<std::string> ids) {
    // Starts as a list so that no ids still give an empty list and not null.
    Json recommendations = Json::array();
    for (const auto& id : ids) recommendations.push_back({{"platformStandardId", id}});
    stack["nextRecommendedSteps"] = {{"intent", intent}, {"type", "standard"}, {"recommendations", recommendations}};
    return stack;
}

// The stack as the stack query's answer is read.
std::shared_ptr<LumenspireStack> Read(const Json& stack) {
    // The stack is wrapped in the name of the query's field, so these tests go through the same
    // conversion as a real answer, including the step that sets orders, names and flat lists.
    auto read = Platform::Json::Convert<GetLumenspireStackQueryData>(Json{{"getLumenspireStack", stack}});
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
    // that returns one. After a failure the caller gets an empty stack, not a null pointer.
    EXPECT_TRUE(read) << read.Error();
    return read ? read.Value().Stack : std::make_shared<LumenspireStack>();
}

// A standard without an id yields an empty text instead of being skipped, so the result has as
// many entries as the input and its size can be used as a count.
std::vector<std::string> Ids(const std::vector<LumenspireStackStandard*>& standards) {
    std::vector<std::string> ids;
    for (const auto* standard : standards) ids.push_back(standard->PlatformStandardId.value_or(""));
    return ids;
}

TEST(LumenspireStackTest, GradesAndStandardsAreReadBottomUpWithTheirNames) {
    // The wire lists the top grade first.
    const Json wire = {{"grades", Json::array({WireGrade("Level 1400", {}),
                                               WireGrade("Level 200",
                                                         {Standard("a", State::Unknown), Standard("b", State::Unknown),
                                                          Standard("c", State::Unknown)},
                                                         "Second grade"),
                                               WireGrade("Level 100", {Standard("d", State::Unknown)}, ""),
                                               WireGrade("Kindergarten", {Standard("e", State::Unknown)})})}};
    const auto stack = Read(wire);

    struct Expected {
        const char* name;
        int order;
        const char* shortName;
        const char* formatted;
        const char* displayName;
    };
    // Order counts from 1 at the bottom, in the reverse of the wire's order, and does not depend
    // on the number in the name: Level 1400 is 4 because it is the fourth grade.
    const std::vector<Expected> expected = {
        {"Kindergarten", 1, "K", "K", "Course"},
        {"Level 100", 2, "1", "1<sup>st</sup> Grade", "Level 100"},  // empty course name: the grade's
        {"Level 200", 3, "2", "2<sup>nd</sup> Grade", "Second grade"},
        {"Level 1400", 4, "Level 1400", "Level 1400", "Course"},  // not in the tables: its own name
    };
    // Must hold before the loop, which indexes the grades by the size of the expected list.
    ASSERT_EQ(stack->Grades->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const LumenspireStackGrade& grade = (*stack->Grades)[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(grade.Name, expected[i].name);
        EXPECT_EQ(grade.Order, expected[i].order);
        EXPECT_EQ(grade.ShortName, expected[i].shortName);
        EXPECT_EQ(grade.GetFormattedDisplayName(), expected[i].formatted);
        EXPECT_EQ(grade.DisplayName, expected[i].displayName);
    }
    // The first wire standard of a grade is its top block.
    EXPECT_EQ(Ids((*stack->Grades)[2].Standards), (std::vector<std::string>{"c", "b", "a"}));
    // The flat list runs through the grades from the bottom and through each grade from its lowest
    // block. Level 1400 has no standards and adds nothing.
    EXPECT_EQ(Ids(stack->Standards), (std::vector<std::string>{"e", "d", "c", "b", "a"}));
    EXPECT_EQ((*stack->Grades)[2].Clusters.size(), 1u);
    // The addresses are compared: a grade's flat cluster list points into its own nested courses
    // and holds no copies, so a change made through either is seen by both.
    EXPECT_EQ((*stack->Grades)[2].Clusters[0], &(*stack->Grades)[2].Courses->at(0).Domains->at(0).Clusters->at(0));
}

TEST(LumenspireStackTest, MasteryCoinsAddTheStackCourseAndStandardCurrencyRewardsClampedToAnInt) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> stack, course, standard;
        std::int32_t expected;
    };
    // In 32 bits the smallest int plus -1 would wrap round to the largest, and two of the largest
    // would give -2. The sum therefore has to be wider than the amounts and be clamped at the end.
    const std::vector<Case> cases = {
        {"stack 5, course 1 + 2, standard none", {5}, {1, 2}, {}, 8},
        {"amounts that wrap 32 bits", {IntMax, IntMax}, {IntMax}, {1}, IntMax},
        {"negative amounts that wrap 32 bits",
         {std::numeric_limits<std::int32_t>::min(), -1},
         {},
         {},
         std::numeric_limits<std::int32_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rewards = [](const std::vector<std::int32_t>& amounts) {
            Json list = Json::array();
            for (const std::int32_t amount : amounts) list.push_back({{"amount", amount}});
            // Asset rewards never count.
            return Json{{"currencyRewards", list}, {"assetRewards", Json::array({{{"amount", 1000}}})}};
        };
        Json standard = Standard("s", State::Unknown);
        // In the first case the standard has no masteryRewards key at all, while the third gives
        // the course an empty list. Both must count as 0.
        if (!c.standard.empty()) standard["masteryRewards"] = rewards(c.standard);
        Json wire = Stack({Grade("Level 100", {standard})});
        wire["masteryRewards"] = rewards(c.stack);
        // Index 0 is enough here, as the stack has one grade with one course.
        wire["grades"][0]["courses"][0]["masteryRewards"] = rewards(c.course);
        EXPECT_EQ(Read(wire)->Standards.at(0)->MasteryCurrencyReward, c.expected);
    }
}

TEST(LumenspireStackTest, XpIsSummedWithoutWrappingAndReadAsRemainingMinutes) {
    struct Case {
        std::int32_t earned, max;
        const char* remaining;
    };
    // The text is max minus earned in minutes: 180 - 55 = 125 gives 2h 5m. A part that is zero is
    // left out, so nothing remaining is an empty text, and more earned than the maximum gives a
    // negative time.
    const std::vector<Case> cases = {
        {55, 180, "2h 5m"}, {60, 180, "2h"}, {121, 180, "59m"}, {180, 180, ""}, {190, 180, "-10m"},
    };
    for (const Case& c : cases) {
        Json standard = Standard("s", State::Learning);
        standard["standardXP"] = c.earned;
        standard["maxStandardXP"] = c.max;
        const auto stack = Read(Stack({Grade("Level 100", {standard})}));
        EXPECT_EQ(stack->Grades->at(0).GetRemainingTime(), c.remaining) << c.earned << " of " << c.max;
    }

    // Two grades of a standard each worth the largest int: the sum stays at the largest int.
    Json big = Standard("big", State::Learning);
    big["maxStandardXP"] = IntMax;
    big["standardXP"] = IntMax;
    // Needs an id of its own to be a second standard, and earns 0 so that the earned sum is
    // exactly the largest int while the sum of the maximums would be twice that.
    Json other = big;
    other["platformStandardId"] = "other";
    other["standardXP"] = 0;
    const auto stack = Read(Stack({Grade("Level 100", {big}), Grade("Level 200", {other})}));
    const LumenspireStackXpDetails xp = stack->GetXpDetails();
    EXPECT_EQ(xp.Earned, IntMax);
    EXPECT_EQ(xp.Max, IntMax);
    // 2147483647 minutes are 35791394 * 60 + 7.
    EXPECT_EQ(stack->Grades->at(1).GetRemainingTime(), "35791394h 7m");
}

// Six grades: 0 to 2 learned, 3 the current one, 4 and 5 not started.
Json SixGrades(State topGradeState) {
    std::vector<Json> grades;
    for (int g = 0; g < 6; ++g) {
        const State state = g < 3 ? State::Learned : g == 3 ? State::Learning : State::Unknown;
        const std::string id = "g" + std::to_string(g);
        // Each grade has two standards with ids such as g3-0 and g3-1. Only g5-1 takes the given
        // state, so Learning there makes grade 5 a started grade although g5-0 below it is
        // untouched.
        grades.push_back(Grade("Level " + std::to_string((g + 1) * 100),
                               {Standard(id + "-0", state), Standard(id + "-1", g == 5 ? topGradeState : state)}));
    }
    return Stack(grades);
}

TEST(LumenspireStackTest, TheVisibleRangeSpansTheCurrentGradeTheRecommendationAndEveryStartedGrade) {
    struct Case {
        const char* name;
        std::optional<const char*> intent;
        State topGrade;
        int currentGrade;
        LumenspireStackGradeRange expected;
    };
    // With grade 3 current, two below and one above give 1 to 4. In the last row grade 0 is
    // current, which alone would give 0 to 1 after the lower end is held at 0; grade 3 is in
    // progress and stretches the range to 3.
    const std::vector<Case> cases = {
        {"two below and one above the current grade", std::nullopt, State::Unknown, 3, {1, 4}},
        {"a recommendation to test in grade 0 widens it", "Test", State::Unknown, 3, {0, 4}},
        {"a standard in progress in grade 5 widens it", "Test", State::Learning, 3, {0, 5}},
        {"a recommendation to learn makes its grade current", "Learn", State::Unknown, 0, {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json wire = SixGrades(c.topGrade);
        // Without an intent the key stays absent, so the first row also covers a stack that has no
        // recommended steps.
        if (c.intent) wire = Recommending(wire, *c.intent, {"g0-1"});
        const auto stack = Read(wire);
        EXPECT_EQ(stack->GetCurrentGrade().Index, c.currentGrade);
        EXPECT_EQ(stack->GetCurrentGrade().Grade, &stack->Grades->at(static_cast<std::size_t>(c.currentGrade)));
        EXPECT_EQ(stack->CalculateVisibleGradeRange(2, 1, false), c.expected);
        // With the last argument true the range covers all six grades, whatever the current one
        // is.
        EXPECT_EQ(stack->CalculateVisibleGradeRange(2, 1, true), (LumenspireStackGradeRange{0, 5}));
    }
}

TEST(LumenspireStackTest, ARecommendedIdNotInTheStackLeavesTheCurrentGradeToTheFirstStandardNotCompleted) {
    // The second id, g5-0, is in the stack, yet it is not taken: reading tries only the first id
    // and leaves the rest to ProcessNextRecommendation.
    const auto stack = Read(Recommending(SixGrades(State::Unknown), "Learn", {"missing", "g5-0"}));
    EXPECT_EQ(stack->Recommendation.Standard, nullptr);
    EXPECT_EQ(stack->GetCurrentGrade().Index, 3);
    // The standards of grades 0 to 2 carry no mastery value, so their learned state alone is
    // enough for them to be passed over.
    EXPECT_EQ(stack->GetFirstNotCompletedStandard().Standard->PlatformStandardId, "g3-0");
}

TEST(LumenspireStackTest, TheRecommendationWalksItsQueueThenFallsBackToTheFirstStandardNotCompleted) {
    const auto stack =
        Read(Recommending(Stack({Grade("Level 100", {Standard("a", State::Learned), Standard("b", State::Learning),
                                                     Standard("c", State::Unknown)})}),
                          "Test", {"c", "missing", "b"}));
    // Looks the standard up again at each call, since the steps below replace it. It needs a
    // recommendation that was found, as the pointer is dereferenced.
    const auto current = [&] { return stack->Recommendation.Standard->PlatformStandardId.value_or(""); };
    EXPECT_EQ(current(), "c");
    EXPECT_EQ(stack->Recommendation.Intent, StandardBasedStudentRecommendationsIntent::Test);
    std::vector<std::string> queued;
    // The list keeps the current recommendation and the id that is not in the stack, in wire
    // order.
    for (const auto& r : stack->Recommendation.GetRecommendations()) queued.push_back(*r.PlatformStandardId);
    EXPECT_EQ(queued, (std::vector<std::string>{"c", "missing", "b"}));

    stack->ProcessNextRecommendation();  // an id not in the stack changes nothing
    EXPECT_EQ(current(), "c");
    stack->ProcessNextRecommendation();
    EXPECT_EQ(current(), "b");
    // False as soon as the last id, b, has become current: this asks about what is still waiting,
    // not about the current standard.
    EXPECT_FALSE(stack->Recommendation.HasNextRecommendations());
    // Passing b leaves c as the only standard not learned, so the fallback has one possible
    // result.
    stack->UpdateStandardCompletion("b", std::nullopt, 100.0f);
    stack->ProcessNextRecommendation();  // the queue is empty: the first standard not completed
    EXPECT_EQ(current(), "c");
    EXPECT_EQ(stack->Recommendation.Intent, StandardBasedStudentRecommendationsIntent::Test);

    LumenspireStackNextRecommendedSteps steps;
    steps.Intent = StandardBasedStudentRecommendationsIntent::Learn;
    steps.Recommendations = std::vector<LumenspireStackRecommendedStandard>{{"a"}};
    // New steps take effect at once, without a call to ProcessNextRecommendation, and even when
    // the recommended standard is already learned, as a is.
    stack->SetNextRecommendedStep(steps);
    EXPECT_EQ(current(), "a");
    EXPECT_EQ(stack->Recommendation.StandardGradeIndex, 0);
    EXPECT_EQ(stack->Recommendation.Intent, StandardBasedStudentRecommendationsIntent::Learn);
    EXPECT_EQ(stack->GetCurrentGrade().Index, 0);
}

TEST(LumenspireStackTest, TheCutoffReachesTheHighestBlockNotInProgressInWholeRows) {
    // Two grades: the lower of five standards, the upper of four.
    struct Case {
        const char* name;
        std::vector<State> lower, upper;
        std::string recommended;
        std::uint32_t extraRows;
        int expected;
    };
    // Indexes 0 to 3 are not in progress and index 4 is. Unknown counts as not in progress, just
    // like the learned states, which makes index 3 the anchor.
    const std::vector<State> fourLearned = {State::Learned, State::LearnedConfirmed, State::Learned, State::Unknown,
                                            State::Learning};
    const std::vector<State> learning4(4, State::Learning);
    const std::vector<State> learning5(5, State::Learning);
    // The lower grade fills indexes 0 to 4 and the upper one 5 to 8, nine blocks in all. The count
    // is the anchor's index plus one, rounded up to rows of three and held at nine: index 1 gives
    // 2 blocks and so 3, index 3 gives 4 and so 6.
    const std::vector<Case> cases = {
        {"anchor at index 3: 4 blocks, a whole row is 6", fourLearned, learning4, "l3", 0, 6},
        {"one extra row reaches all 9", fourLearned, learning4, "l3", 1, 9},
        {"two extra rows stay at 9", fourLearned, learning4, "l3", 2, 9},
        {"all in progress and nothing recommended: every block", learning5, learning4, "missing", 0, 9},
        {"a recommended block in progress is the anchor", learning5, learning4, "l1", 0, 3},
        {"the top block not in progress",
         learning5,
         {State::Learning, State::Learning, State::Learning, State::Unknown},
         "missing",
         0,
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Json> lower, upper;
        for (std::size_t i = 0; i < c.lower.size(); ++i) lower.push_back(Standard("l" + std::to_string(i), c.lower[i]));
        for (std::size_t i = 0; i < c.upper.size(); ++i) upper.push_back(Standard("u" + std::to_string(i), c.upper[i]));
        // The id "missing" stands for no recommendation found, so such a case rests on the states
        // of the blocks alone.
        const auto stack =
            Read(Recommending(Stack({Grade("Level 100", lower), Grade("Level 200", upper)}), "Learn", {c.recommended}));
        EXPECT_EQ(stack->CalculateTotalVisibleBlockCount(0, 1, c.extraRows, 3), c.expected);
    }
    // With a single block the row of three is cut to the 1 block there is. A range whose first
    // grade lies above its last counts nothing.
    const auto stack = Read(Stack({Grade("Level 100", {Standard("a", State::Learned)})}));
    EXPECT_EQ(stack->CalculateTotalVisibleBlockCount(1, 0, 0, 3), 0);
    // A range past the grades there are counts the grades there are.
    EXPECT_EQ(stack->CalculateTotalVisibleBlockCount(-2, 7, 0, 3), 1);
}

TEST(LumenspireStackTest, MasteryTextsRoundDownToOneDecimalAndALearnedStandardIsFull) {
    struct Case {
        State state;
        std::optional<float> mastery;
        const char* text;
        bool completed;
    };
    // Rounding down keeps 99.99 from being shown as 100% before the standard is passed. A learned
    // standard is full even at a mastery of 40, but without any mastery it shows 0% and is not
    // completed. Whole values have no decimal.
    const std::vector<Case> cases = {
        {State::Learning, 99.99f, "99.9%", false},   {State::Learning, 45.67f, "45.6%", false},
        {State::Learned, 40.0f, "100%", true},       {State::LearnedConfirmed, 100.0f, "100%", true},
        {State::Learned, std::nullopt, "0%", false}, {State::Learning, 0.0f, "0%", false},
    };
    for (const Case& c : cases) {
        Json standard = Standard("s", c.state, c.mastery);
        // The same completion time is set in every case, so the differences in IsCompleted come
        // from state and mastery only.
        standard["dataSources"]["app"]["timestamp"] = "2024-03-05T14:07:09Z";
        const auto stack = Read(Stack({Grade("Level 100", {standard})}));
        const auto [percentage, text] = stack->GetMasteryPercentage("s");
        EXPECT_EQ(text, c.text) << c.mastery.value_or(-1);
        EXPECT_EQ(stack->Standards[0]->IsCompleted(), c.completed) << c.text;
    }
    const auto stack = Read(Stack({Grade("Level 100", {Standard("s", State::Learning, 50.0f)})}));
    // An id that is not in the stack is no error: asking for its mastery gives zero, and updating
    // it changes nothing and returns null.
    EXPECT_EQ(stack->GetMasteryPercentage("absent"), (std::pair<float, std::string>{0.0f, "0%"}));
    EXPECT_EQ(stack->UpdateStandardCompletion("absent", std::nullopt, 100.0f), nullptr);
}

TEST(LumenspireStackTest, AMasteryUpdatePassesAStandardOnlyAtAHundred) {
    // This standard has no dataSources, so the update has to create them before it can store a
    // signal. The dereferences of App below rely on that.
    const auto stack = Read(Stack({Grade("Level 100", {Json{{"name", "No evidence"},
                                                            {"platformStandardId", "s"},
                                                            {"state", "UNKNOWN"},
                                                            {"standardXP", 3},
                                                            {"maxStandardXP", 20}}})}));
    LumenspireStackStandard& standard = *stack->Standards[0];
    // Without a given time the update uses the current one, which can only be checked as lying
    // between a moment before the call and one after it.
    const UtcDateTime before = Base::Results::UtcNow();
    ASSERT_EQ(stack->UpdateStandardCompletion("s", std::nullopt, 100.0f), &standard);
    EXPECT_EQ(standard.State, State::Learned);
    EXPECT_EQ(standard.DataSources->App->Signal, SkillsStackDataSourceOutputSignal::Passed);
    // Passing lifts the XP from 3 to the maximum of 20; the update below 100 further down sets it
    // to 0, not back to 3.
    EXPECT_EQ(standard.StandardXp, 20);
    ASSERT_TRUE(standard.GetCompletedAt());
    EXPECT_GE(*standard.GetCompletedAt(), before);
    EXPECT_LE(*standard.GetCompletedAt(), Base::Results::UtcNow());

    const UtcDateTime at = DateTime(2024, 3, 5, 14, 7, 9, 0, Base::Utils::DateTimeKind::Utc).ToUtcTimePoint();
    // A later, lower result takes a pass back: the state returns to Learning and the signal to
    // NotPassed.
    standard.UpdateMasteryOutput(80.0f, at);
    EXPECT_EQ(standard.State, State::Learning);
    EXPECT_EQ(standard.DataSources->App->Signal, SkillsStackDataSourceOutputSignal::NotPassed);
    EXPECT_EQ(standard.StandardXp, 0);
    // The time of the latest update is returned although the standard is no longer passed, so a
    // value here does not by itself mean completed.
    EXPECT_EQ(standard.GetCompletedAt(), at);
    EXPECT_EQ(standard.GetMasteryPercentageString(), "80%");
}

TEST(LumenspireStackTest, CompletionFiltersCountBackFromNow) {
    struct Case {
        CompletedBlocksFilterMode filter;
        int daysAgo;
        bool within;
    };
    // The rows lie clear of each limit, since months and quarters differ in length: 32 days are
    // beyond any month, and 91 days still fall within the last quarter. None lets nothing through,
    // not even a block completed just now.
    const std::vector<Case> cases = {
        {CompletedBlocksFilterMode::LastWeek, 8, false},   {CompletedBlocksFilterMode::LastWeek, 6, true},
        {CompletedBlocksFilterMode::AllTime, 800, true},   {CompletedBlocksFilterMode::None, 0, false},
        {CompletedBlocksFilterMode::LastMonth, 32, false}, {CompletedBlocksFilterMode::LastQuarter, 91, true},
        {CompletedBlocksFilterMode::LastYear, 366, false},
    };
    for (const Case& c : cases) {
        const auto stack = Read(
            Stack({Grade("Level 100", {Standard("done", State::Learned), Standard("confirmed", State::LearnedConfirmed),
                                       Standard("open", State::Learning)})}));
        // Only "done" gets a time and a mastery. "confirmed" is learned but has neither, so a
        // filter leaves it out, even AllTime, and the count is 1 and not 2.
        stack->UpdateStandardCompletion("done", Base::Results::UtcNow() - std::chrono::days(c.daysAgo), 100.0f);
        SCOPED_TRACE(static_cast<int>(c.filter));
        SCOPED_TRACE(c.daysAgo);
        EXPECT_EQ(Ids(stack->GetCompletedStandards(c.filter)).size(), c.within ? 1u : 0u);
        // Without a filter every learned standard counts, completion time or not.
        EXPECT_EQ(Ids(stack->GetCompletedStandards(std::nullopt)), (std::vector<std::string>{"done", "confirmed"}));
        const auto info = stack->Grades->at(0).CalculateCompletedStandardsInfo(c.filter);
        // The fraction is taken over all three standards of the grade, including the open one: 1 /
        // 3.
        EXPECT_FLOAT_EQ(info.Fraction, c.within ? 1.0f / 3.0f : 0.0f);
    }
    const auto stack = Read(Stack({Grade("Level 100", {Standard("s", State::Learned)})}));
    stack->UpdateStandardCompletion("s", std::nullopt, 100.0f);
    // Caught by hand because the message is checked as well as the type. ADD_FAILURE reports the
    // case in which nothing is thrown.
    try {
        stack->Standards[0]->IsCompletedWithinFilter(static_cast<CompletedBlocksFilterMode>(9));
        ADD_FAILURE() << "no error for a filter outside the enumeration";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid range mode: 9");
    }
}

TEST(LumenspireStackTest, StreaksCountLocalCalendarDaysUpToTodayOrYesterday) {
    // Completions at a local hour, some days ago. West of UTC an evening completion falls
    // on the next UTC day, east of it a morning one on the previous UTC day: the streak
    // follows the device's local days.
    struct Completion {
        int daysAgo;
        int localHour;
    };
    struct Case {
        const char* name;
        const char* zone;
        std::vector<Completion> completions;
        int forceMinCount;
        int expected;
    };
    // In these zone texts the sign counts westward: XST8 is eight hours behind UTC and XST-9 nine
    // hours ahead. At XST8, 20:00 two days ago is 04:00 UTC yesterday, and UTC days would wrongly
    // give a streak of 1. At XST-9, 08:00 today and 20:00 yesterday are 23:00 and 11:00 on one UTC
    // date, yet they are two local days. The forced minimum is a lower bound: 3 over 0 gives 3,
    // while 1 under 2 leaves 2.
    const std::vector<Case> cases = {
        {"today, yesterday and three days ago", "XST8", {{0, 10}, {1, 10}, {3, 10}}, 0, 2},
        {"three days in a row", "XST8", {{2, 10}, {0, 10}, {1, 10}}, 0, 3},
        {"two on one day count once", "XST8", {{0, 9}, {0, 15}, {1, 12}}, 0, 2},
        {"a streak ending yesterday still counts", "XST8", {{1, 20}, {2, 20}}, 0, 2},
        {"an evening two days ago, on yesterday's UTC date", "XST8", {{2, 20}}, 0, 0},
        {"a morning and the evening before, one UTC date", "XST8", {{0, 10}, {1, 20}}, 0, 2},
        {"east of UTC, a morning and the evening before", "XST-9", {{0, 8}, {1, 20}}, 0, 2},
        {"no completions, a forced minimum of 3", "XST8", {}, 3, 3},
        {"a forced minimum below the streak", "XST8", {{0, 10}, {1, 10}}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be in place before Today and ToUtcTimePoint and stay until the streak is counted,
        // as all of them depend on the local zone.
        Testing::ScopedTimeZone zone(c.zone);
        std::vector<Json> standards;
        for (std::size_t i = 0; i < c.completions.size(); ++i) {
            standards.push_back(Standard("s" + std::to_string(i), State::Learned));
        }
        // A standard in progress without a completion time, which must neither add a day nor break
        // the streak. It also keeps the grade from being empty in the row without completions.
        standards.push_back(Standard("open", State::Learning));
        const auto stack = Read(Stack({Grade("Level 100", standards)}));
        const DateTime today = DateTime::Today();
        for (std::size_t i = 0; i < c.completions.size(); ++i) {
            // Today is local midnight, so stepping back whole days and adding the hours gives the
            // wanted local time, which is then converted to UTC for storage.
            const DateTime local =
                today.AddDays(-c.completions[i].daysAgo).AddSeconds(c.completions[i].localHour * 3600);
            stack->UpdateStandardCompletion("s" + std::to_string(i), local.ToUtcTimePoint(), 100.0f);
        }
        EXPECT_EQ(stack->CalculateStreakCount(c.forceMinCount), c.expected);
    }
}

TEST(LumenspireStackTest, SearchMatchesPartsOfTheNameWithoutCase) {
    const auto stack = Read(Stack({Grade("Level 100", {Standard("s", State::Learning)})}));
    const LumenspireStackStandard& standard = *stack->Standards[0];  // named "Standard s"
    // The text may cross the space between words, as it is compared with the whole name and not
    // word by word.
    EXPECT_TRUE(standard.SearchContent("DARD S"));
    EXPECT_TRUE(standard.SearchContent("standard"));
    EXPECT_FALSE(standard.SearchContent("standards"));
    // Blank text matches nothing, although an empty text is part of every name.
    EXPECT_FALSE(standard.SearchContent("   "));
    EXPECT_FALSE(standard.SearchContent(""));
}

TEST(LumenspireStackTest, EveryStandardLearnedMakesTheTopBlockTheFirstNotCompleted) {
    const auto stack =
        Read(Stack({Grade("Level 100", {Standard("a", State::Learned)}),
                    Grade("Level 200", {Standard("b", State::LearnedConfirmed), Standard("c", State::Learned)})}));
    // The top block stands in when nothing is left to do, so callers still get a standard and a
    // grade for a finished stack and not a null pointer.
    const LumenspireStackStandardLocation first = stack->GetFirstNotCompletedStandard();
    EXPECT_EQ(first.GradeIndex, 1);
    EXPECT_EQ(first.Standard->PlatformStandardId, "c");
    EXPECT_EQ(stack->GetCurrentGrade().Index, 1);
}

TEST(LumenspireStackTest, AStackWithoutGradesHasNoCurrentGradeAndSaysSo) {
    // Set up before the read, so the single error expected below covers both the read and
    // GetCurrentGrade.
    Platform::Testing::ScopedRecordingLogHandler log;
    const auto stack = Read(Json{{"checksum", "c-1"}});
    EXPECT_FALSE(stack->HasGrades());
    ASSERT_TRUE(stack->Grades);  // absent grades read as none
    const LumenspireStackGradeLocation current = stack->GetCurrentGrade();
    // Index -1 goes with a null Grade, so the location has to be checked before it is used as an
    // index.
    EXPECT_EQ(current.Index, -1);
    EXPECT_EQ(current.Grade, nullptr);
    EXPECT_EQ(log.Count(Platform::Log::LogType::Error, "Grades is empty."), 1u);
    // The same range as for a stack with one grade, so the range alone does not tell that there
    // are no grades; HasGrades does.
    EXPECT_EQ(stack->CalculateVisibleGradeRange(2, 1, true), (LumenspireStackGradeRange{0, 0}));
    EXPECT_EQ(stack->Recommendation.Standard, nullptr);
    EXPECT_EQ(stack->CalculateTotalVisibleBlockCount(0, 0, 1, 3), 0);
}

TEST(LumenspireStackTest, AGradeThatCannotBeProcessedFailsTheWholeRead) {
    Json grade = Grade("Level 100", {Standard("s", State::Learning)});
    // Each entry starts as a full copy of the valid grade and loses one key, so a failed read can
    // only come from that key.
    std::vector<std::pair<const char*, Json>> broken;
    broken.emplace_back("grade without a name", grade);
    broken.back().second.erase("name");
    broken.emplace_back("grade without courses", grade);
    broken.back().second.erase("courses");
    broken.emplace_back("course without domains", grade);
    broken.back().second["courses"][0].erase("domains");
    broken.emplace_back("domain without clusters", grade);
    broken.back().second["courses"][0]["domains"][0].erase("clusters");
    broken.emplace_back("cluster without standards", grade);
    broken.back().second["courses"][0]["domains"][0]["clusters"][0].erase("standards");
    for (const auto& [name, wire] : broken) {
        // Converts directly because Read would report the expected failure as a test failure.
        const auto read = Platform::Json::Convert<GetLumenspireStackQueryData>(
            Json{{"getLumenspireStack", Stack({Grade("Level 200", {}), wire})}});
        EXPECT_FALSE(read) << name;
    }
}

TEST(LumenspireStackTest, TheDailyStreakIsOneOfOneOnceABlockIsCompletedToday) {
    // Static, so no stack is needed: the caller says whether a block was completed today. The
    // target is 1 in both cases, which makes the progress exactly 0 or 1 and lets the floats be
    // compared directly.
    const LumenspireStackDailyStreakProgress done = LumenspireStack::CalculateDailyStreakProgress(true);
    const LumenspireStackDailyStreakProgress open = LumenspireStack::CalculateDailyStreakProgress(false);
    EXPECT_EQ(std::make_tuple(done.Done, done.Target, done.Progress), std::make_tuple(1, 1, 1.0f));
    EXPECT_EQ(std::make_tuple(open.Done, open.Target, open.Progress), std::make_tuple(0, 1, 0.0f));
}

}  // namespace
}  // namespace Game::PlatformData
