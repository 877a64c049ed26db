/*
 * Checks how many questions are fetched ahead for a standard and how the cache keeps, hands out
 * and drops them. A tower event starts a fill, which asks the fake database for one question per
 * request, standard by standard in the recommended order, and Take then draws from the queues.
 * Holding the fake's answers back lets a sign-out or the end of the cache fall in the middle of a
 * request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/questions/Cache/McqContentCacheService.h"
#include "game/questions/Cache/McqFillCount.h"
#include "game/questions/tests/QuestionWorld.h"

namespace Game::Questions::Testing {
namespace {

using Intent = StandardBasedStudentRecommendationsIntent;

// The Learn numbers follow from whole-number division: 100 / 10 is 10 questions, less 35 / 10 = 3
// already mastered, leaves 7, and 4 queued leave 3. Mastery 89 gives 10 - 8 = 2, and 3 per
// question gives 33. Test wants one question whatever the mastery. The result does not drop below
// zero, and a step of zero or less gives 0 for both intents.
TEST(McqFillCount, FollowsTheMasteryStillToGo) {
    struct Case {
        Intent intent;
        float mastery;
        std::size_t queued;
        int perQuestion;
        int expected;
    };
    const Case cases[] = {
        {Intent::Learn, 0.0f, 0, 10, 10},  {Intent::Learn, 35.0f, 0, 10, 7}, {Intent::Learn, 95.0f, 0, 10, 1},
        {Intent::Learn, 91.0f, 0, 10, 1},  {Intent::Learn, 90.0f, 0, 10, 1}, {Intent::Learn, 89.0f, 0, 10, 2},
        {Intent::Learn, 100.0f, 0, 10, 0}, {Intent::Learn, 35.0f, 4, 10, 3}, {Intent::Learn, 35.0f, 9, 10, 0},
        {Intent::Test, 0.0f, 0, 10, 1},    {Intent::Test, 50.0f, 1, 10, 0},  {Intent::Learn, 0.0f, 0, 3, 33},
        {Intent::Learn, 0.0f, 0, 0, 0},    {Intent::Learn, 0.0f, 0, -5, 0},  {Intent::Test, 0.0f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalculateFillCount(c.intent, c.mastery, c.queued, c.perQuestion), c.expected)
            << "mastery " << c.mastery << " queued " << c.queued << " per question " << c.perQuestion;
    }
}

// A cache over the fake operations; each select answers one question of the standard asked
// for, numbered in order ("std-a#1", ...), unless the test scripts it otherwise.
class McqContentCacheTest : public QuestionWorld {
public:
    // The answer function reads served through this, so the numbers run on across all standards of
    // a test and show the order of the requests.
    McqContentCacheTest() {
        database->Selects.Answer = [this](const FakeMcqDatabaseService::SelectCall& call) {
            auto question = *QuestionOf(call.PlatformStandardIds.front(),
                                        call.PlatformStandardIds.front() + "#" + std::to_string(++served));
            return FakeMcqDatabaseService::SelectAnswer({question});
        };
    }
    // The stack is set before the cache exists, and the cache is made after Build because it takes
    // what it needs from the finished container.
    void Start(std::shared_ptr<LumenspireStack> stack) {
        tower->activeStack = std::move(stack);
        Build();
        cache = std::make_unique<McqContentCacheService>(*container);
    }
    void TowerReady() {
        Publish(
            Game::Tower::TowerStatusChangedEventArgs(tower.get(), Game::Tower::TowerStateChangeTrigger::Create, false));
        // The fill runs on after the event, so frames must pass before the queues are counted.
        Frames();
    }
    // Puts the question's id or the error into one string, so a test can check either outcome with
    // a single comparison.
    std::string Take(const std::string& standard, const std::string& type = "MCQ Math") {
        auto task = cache->GetContentAsync(type, standard, Platform::Async::CancellationToken::None());
        const ContentResponse response = Run(task);
        if (!response.Success()) return "error " + response.Error().value_or("");
        return response.Data()->GeneratedContentId.value_or("");
    }

    int served = 0;
    std::unique_ptr<McqContentCacheService> cache;
};

// std-a at 35 needs 7 questions and std-b at 90 needs 1, which makes the 8 requests. std-c is on
// the stack but not recommended, so it gets none.
TEST_F(McqContentCacheTest, TheFirstReadyTowerFillsEachRecommendedStandardInOrder) {
    Start(StackOf({{"std-a", 35.0f}, {"std-b", 90.0f}, {"std-c", 0.0f}}, {"std-a", "std-b"}));
    TowerReady();
    EXPECT_EQ(cache->CachedCount("std-a"), 7u);
    EXPECT_EQ(cache->CachedCount("std-b"), 1u);
    EXPECT_EQ(cache->CachedCount("std-c"), 0u);
    ASSERT_EQ(database->Selects.Calls.size(), 8u);
    const auto& first = database->Selects.Calls.front();
    EXPECT_EQ(first.LearningAppName, "Lumenspire");
    ASSERT_EQ(first.Weights.size(), 1u);
    EXPECT_EQ(first.Weights[0].ContentTypeId, "MCQ Math");
    EXPECT_EQ(first.Weights[0].Version, "0");
    EXPECT_EQ(first.Weights[0].Weight, 100.0f);

    // Only the first Ready of the own tower fills; another student's tower never does.
    TowerReady();
    Game::Tower::Testing::FakeTower other(false);
    Publish(Game::Tower::TowerStatusChangedEventArgs(&other, Game::Tower::TowerStateChangeTrigger::Create, false));
    Frames();
    EXPECT_EQ(database->Selects.Calls.size(), 8u);
    EXPECT_EQ(Take("std-a"), "std-a#1");
}

TEST_F(McqContentCacheTest, TopsUpWhatIsQueuedAndRefillsWhenAQueueEmpties) {
    Start(StackOf({{"std-a", 35.0f}, {"std-b", 90.0f}}, {"std-b", "std-a"}));
    TowerReady();
    ASSERT_EQ(cache->CachedCount("std-b"), 1u);
    // Four of the seven are taken and three are left. That alone starts no refill, since the queue
    // is not empty.
    for (int i = 0; i < 4; ++i) Take("std-a");
    ASSERT_EQ(cache->CachedCount("std-a"), 3u);
    const std::size_t before = database->Selects.Calls.size();
    // Taking std-b's only question empties its queue: a full fill tops up both standards.
    EXPECT_EQ(Take("std-b"), "std-b#1");
    Frames();
    EXPECT_EQ(cache->CachedCount("std-b"), 1u);
    EXPECT_EQ(cache->CachedCount("std-a"), 7u);
    // One request for the emptied std-b and four to bring std-a from 3 back to 7.
    EXPECT_EQ(database->Selects.Calls.size() - before, 1u + 4u);
}

TEST_F(McqContentCacheTest, ThreeFailuresInARowEndAStandardAndASuccessResetsTheCount) {
    // Only the entries for the math type become weights, in their listed order, so the second
    // weight has version 2 and the other type's 9 is left out.
    config->ContentTypeVersions = {{"MCQ Math", "1"}, {"Other", "9"}, {"MCQ Math", "2"}};
    // Answers in order: fail, fail, success, fail, fail, fail (std-a stops), then std-b.
    int call = 0;
    database->Selects.Answer = [&](const FakeMcqDatabaseService::SelectCall& select) {
        ++call;
        if (call == 1 || call == 2 || (call >= 4 && call <= 6))
            return McqResponse<SelectContentAPIResponse>::FromError("down");
        return FakeMcqDatabaseService::SelectAnswer({*QuestionOf(select.PlatformStandardIds.front())});
    };
    Start(StackOf({{"std-a", 0.0f}, {"std-b", 90.0f}}, {"std-a", "std-b"}));
    TowerReady();
    EXPECT_EQ(cache->CachedCount("std-a"), 1u);
    EXPECT_EQ(cache->CachedCount("std-b"), 1u);
    // Two failures, a success, three failures that end std-a, and one success for std-b. Without
    // the reset, std-a would have ended at the fourth request.
    EXPECT_EQ(call, 7);
    ASSERT_EQ(database->Selects.Calls.front().Weights.size(), 2u);
    EXPECT_EQ(database->Selects.Calls.front().Weights[1].Version, "2");
}

TEST_F(McqContentCacheTest, HandsOutTheFirstQuestionOfAnAnswerAndFetchesDirectlyWhenEmpty) {
    database->Selects.Answer = [](const FakeMcqDatabaseService::SelectCall&) {
        return FakeMcqDatabaseService::SelectAnswer({*QuestionOf("std-z", "first"), *QuestionOf("std-z", "second")});
    };
    Start(StackOf({{"std-a", 0.0f}}, {"std-a"}));
    EXPECT_EQ(Take("std-z"), "first");
    // The second question of the direct answer is not kept for later.
    EXPECT_EQ(cache->CachedCount("std-z"), 0u);
    EXPECT_EQ(Take("std-z", "Essay"), "error Wrong type");
    // The wrong type is refused before anything is asked of the database, so the count stays at
    // one.
    EXPECT_EQ(database->Selects.Calls.size(), 1u);
    database->Selects.Answer = [](const FakeMcqDatabaseService::SelectCall&) {
        return FakeMcqDatabaseService::SelectAnswer({});
    };
    EXPECT_EQ(Take("std-z"), "error No questions");
    database->Selects.Answer = [](const FakeMcqDatabaseService::SelectCall&) {
        return McqResponse<SelectContentAPIResponse>::FromError("timeout");
    };
    EXPECT_EQ(Take("std-z"), "error timeout");
}

TEST_F(McqContentCacheTest, NoPrefetchWhenAQuestionIsCountedAsNoMastery) {
    // A step of zero makes the fill count 0, so the ready tower requests nothing, while a question
    // asked for directly is still fetched.
    config->MasteryPerCachedContent = 0;
    Start(StackOf({{"std-a", 0.0f}}, {"std-a"}));
    TowerReady();
    EXPECT_TRUE(database->Selects.Calls.empty());
    EXPECT_EQ(Take("std-a"), "std-a#1");
}

TEST_F(McqContentCacheTest, ASignOutDuringAFetchKeepsItsAnswerOutOfTheCache) {
    Start(StackOf({{"std-a", 80.0f}}, {"std-a"}));
    // Must be set before the tower is ready, so that the first of the two requests std-a needs at
    // mastery 80 is still open at the sign-out.
    database->Selects.Hold = true;
    TowerReady();
    ASSERT_EQ(database->Selects.Held.size(), 1u);
    Publish(Game::Auth::GameAuthStateChangeEventArgs{Game::Auth::GameAuthState::SignedOut});
    database->Selects.Complete(FakeMcqDatabaseService::SelectAnswer({*QuestionOf("std-a", "old student's")}));
    Frames();
    EXPECT_EQ(cache->CachedCount("std-a"), 0u);
    // The fill does not go on to its second request after the sign-out.
    EXPECT_EQ(database->Selects.Calls.size(), 1u);

    // The next ready tower fills again, and a change of the recommended step starts over.
    database->Selects.Hold = false;
    TowerReady();
    EXPECT_EQ(cache->CachedCount("std-a"), 2u);
    tower->activeStack = StackOf({{"std-b", 50.0f}}, {"std-b"});
    Publish(Game::Tower::TowerRecommendedStepChangeEventArgs(nullptr));
    Frames();
    EXPECT_EQ(cache->CachedCount("std-a"), 0u);
    EXPECT_EQ(cache->CachedCount("std-b"), 5u);
}

// The cache ends (the program stops) while a fill's request is out: its answer, which comes
// later, touches nothing of the cache.
TEST_F(McqContentCacheTest, AnAnswerArrivingAfterTheCacheEndedIsDropped) {
    Start(StackOf({{"std-a", 80.0f}}, {"std-a"}));
    database->Selects.Hold = true;
    TowerReady();
    ASSERT_EQ(database->Selects.Held.size(), 1u);
    // Destroys the cache while the request is still held. Completing it afterwards must not lead
    // to the second request that the fill still had to make.
    cache.reset();
    database->Selects.Complete(FakeMcqDatabaseService::SelectAnswer({}));
    Frames();
    EXPECT_EQ(database->Selects.Calls.size(), 1u);
}

}  // namespace
}  // namespace Game::Questions::Testing
