/*
 * Checks what happens to a student's answer on two sides: the service that sends it and tracks
 * mastery, and the service that carries the outcome to the tower. The first fixture follows an
 * answer from the fetched question through the fake database to the mastery announcement and the
 * reward paid for it. The second hands mastery results straight to the tower service and watches
 * the tower writes, the recommendation and the refresh requests. Both set up the tower stack
 * before Build and create their service from the container afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/Engine/GameObject.h"

#include "game/questions/Answers/McqGeneratedContentService.h"
#include "game/questions/Answers/McqTowerService.h"
#include "game/questions/Rewards/McqLevelMasteredService.h"
#include "game/questions/api/testing/FakeMcqContentCacheService.h"
#include "game/questions/tests/QuestionWorld.h"

namespace Game::Questions::Testing {
namespace {

using Intent = StandardBasedStudentRecommendationsIntent;
using Result = MasteryTestQuestionResult;

// The answer service over a fake cache that hands out "q-<standard>" for any standard, with
// the reward service beside it. The own tower shows std-a at 90 % (recommended, mastery
// reward 8), std-b learned and std-c at 40 %.
class McqAnswersTest : public QuestionWorld {
public:
    McqAnswersTest() {
        config->Subject = "Math";
        cacheFake->Answer = [](const std::string&, const std::string& standard) {
            return ContentResponse::FromResult(QuestionOf(standard, "q-" + standard));
        };
        // The starting values matter to the tests: from 90, an answer of 95 stays short of mastery
        // and 100 reaches it. Only std-a carries a reward of its own, so std-c shows the default
        // payment.
        tower->activeStack =
            StackOf({{"std-a", 90.0f, false, 8}, {"std-b", 100.0f, true}, {"std-c", 40.0f}}, {"std-a"});
        Build();
        service = std::make_unique<McqGeneratedContentService>(*container);
        // The reward is a component of the UI scene, paid from its own place.
        Platform::Engine::GameObject& holder = Scene().CreateGameObject("McqLevelMasteredService");
        rewards = holder.AddComponent<McqLevelMasteredService>();
        container->InjectGameObject(holder);
        // Each event becomes one line, so the size of earned counts payments. Rewards of 8 coins
        // and 8 diamonds read "Coin 8, Diamond 8"; a currency other than Coin is written as
        // Diamond.
        subscriptions.Add(Resolve<Platform::Bus::ISubscriber<McqRewardsEarnedEventArgs>>()->Subscribe(
            [this](const McqRewardsEarnedEventArgs& args) {
                std::string line;
                for (const McqReward& reward : args.Rewards) {
                    if (!line.empty()) line += ", ";
                    line += (reward.CurrencyType == Game::Economy::GameCurrencyType::Coin ? "Coin " : "Diamond ") +
                            std::to_string(reward.Amount);
                }
                earned.push_back(line);
            }));
    }
    // Build runs in this class's constructor body, when cacheFake is already initialised and
    // virtual calls reach this override. From a base constructor they would not.
    void Register(Platform::Di::ContainerBuilder& builder) override {
        builder.RegisterInstance(cacheFake).As<IMcqContentCacheService>();
    }
    // Runs the fetch to its end and returns the question, or null when the fetch failed. A fetch
    // also sets the mastery baseline, so tests fetch again after changing the tower.
    std::shared_ptr<const GeneratedContent> Fetch(const std::string& standard) {
        auto task = service->GenerateContentAsync("MCQ Math", standard, Platform::Async::CancellationToken::None());
        return Run(task).Data();
    }
    // Returns the task without running it to the end, so a test can change the world while the
    // answer is under way.
    Platform::Async::Task<MasteryResponse> Send(const std::shared_ptr<const GeneratedContent>& question,
                                                Result result = Result::Correct, Intent intent = Intent::Learn) {
        return service->UpsertLumenspireQuestionAsync(Base::Results::UtcNow(), "trigger-1", result, question, intent,
                                                      Platform::Async::CancellationToken::None());
    }
    // Replaces the database's Answer on every call, so each answer brings the mastery it names.
    // With Intent::Test that value has no effect, because no learning activity is sent.
    MasteryResponse Answer(const std::shared_ptr<const GeneratedContent>& question, std::optional<float> mastery,
                           Result result = Result::Correct, Intent intent = Intent::Learn) {
        database->Questions.Answer = [mastery](const FakeMcqDatabaseService::QuestionCall&) {
            return FakeMcqDatabaseService::Mastery(mastery);
        };
        auto task = Send(question, result, intent);
        return Run(task);
    }

    std::shared_ptr<FakeMcqContentCacheService> cacheFake = std::make_shared<FakeMcqContentCacheService>();
    std::unique_ptr<McqGeneratedContentService> service;
    McqLevelMasteredService* rewards = nullptr;
    std::vector<std::string> earned;
};

// The percentage comes from the backend, not from the result: a skipped question still moves the
// tracked mastery from 90 to 95. As 95 is below 100, nothing is announced.
TEST_F(McqAnswersTest, ALearningAnswerIsSentAsAnActivityOfItsLevel) {
    const auto question = Fetch("std-a");
    ASSERT_EQ(database->Views.Calls, std::vector<std::string>{"q-std-a"});
    const MasteryResponse response = Answer(question, 95.0f, Result::Skipped);
    ASSERT_TRUE(response.Success());
    ASSERT_EQ(database->Questions.Calls.size(), 1u);
    const UpsertLumenspireQuestionInput& sent = database->Questions.Calls[0].Input;
    EXPECT_EQ(sent.LevelId, "C1_std-a");
    // The level id is "C1_" followed by the standard, here checked without a fetch.
    EXPECT_EQ(McqGeneratedContentService::LevelIdOf(*QuestionOf("S9")), "C1_S9");
    EXPECT_EQ(sent.Activity.Id, "q-std-a");
    EXPECT_FALSE(sent.Activity.Correct);  // a skipped answer is not correct
    EXPECT_EQ(sent.Activity.Attempts, 1);
    EXPECT_EQ(sent.Activity.AnsweredAt, sent.Timestamp);
    EXPECT_EQ(sent.StudentAccountId, "student-ada");
    EXPECT_EQ(sent.PlatformStudentId, "student-ada");
    EXPECT_EQ(service->TrackedMastery("std-a"), 95.0f);
    EXPECT_TRUE(mastered.empty());
}

// The first answer goes from 90 to 100 and is announced. The second starts at 100, so it crosses
// nothing and pays nothing.
TEST_F(McqAnswersTest, ReachingFullMasteryIsAnnouncedOnceAndPaysCoinAndDiamond) {
    const auto question = Fetch("std-a");
    Answer(question, 100.0f);
    Answer(question, 100.0f);
    EXPECT_EQ(mastered, std::vector<std::string>{"std-a from trigger-1 recommended"});
    ASSERT_EQ(coins->Rewards.size(), 1u);
    EXPECT_EQ(coins->Rewards[0].Amount, 8);
    EXPECT_EQ(coins->Rewards[0].SourceId, "McqLevelMastered");
    EXPECT_FALSE(coins->Rewards[0].IgnoreMultiplier);
    // The payment starts from the object that holds the reward component, which is why the fixture
    // gives it a holder of its own.
    EXPECT_EQ(coins->Rewards[0].WorldOrigin, &rewards->GetTransform());
    EXPECT_EQ(earned, std::vector<std::string>{"Coin 8, Diamond 8"});
}

// Mastery is announced by the answer service whether or not anybody pays for it. Enabling the
// component later does not make up for std-c: earned holds the payment for std-a alone.
TEST_F(McqAnswersTest, TheRewardIsPaidOnlyWhileItsComponentIsEnabled) {
    rewards->SetEnabled(false);
    Answer(Fetch("std-c"), 100.0f);
    EXPECT_EQ(mastered.size(), 1u);
    EXPECT_TRUE(coins->Rewards.empty());
    EXPECT_TRUE(earned.empty());
    rewards->SetEnabled(true);
    // Uses another standard because std-c has already reached 100 and would not be announced
    // again.
    Answer(Fetch("std-a"), 100.0f);
    EXPECT_EQ(earned, std::vector<std::string>{"Coin 8, Diamond 8"});
}

// std-c has no reward in the tower and std-unknown is not in the tower at all; both fall back to
// 10 coins and no diamonds.
TEST_F(McqAnswersTest, AStandardWithoutRewardPaysTheDefaultCoinsOnly) {
    Answer(Fetch("std-c"), 100.0f);
    Answer(Fetch("std-unknown"), 100.0f);
    EXPECT_EQ(earned, (std::vector<std::string>{"Coin 10", "Coin 10"}));
    // With a default of 0 no reward event is raised, so earned stays at 2 while mastered rises to
    // 3.
    gameConfig->DefaultCoinsPerBlock = 0;
    Answer(Fetch("std-other"), 100.0f);
    EXPECT_EQ(earned.size(), 2u);
    EXPECT_EQ(mastered.size(), 3u);
}

// std-b starts at 100, so another 100 is no crossing. For std-c a missing percentage overwrites
// the 40 with 0 instead of keeping it.
TEST_F(McqAnswersTest, AStandardTheTowerShowsLearnedNeverAnnouncesAndNoPercentageCountsAsZero) {
    Answer(Fetch("std-b"), 100.0f);
    EXPECT_TRUE(mastered.empty());
    Answer(Fetch("std-c"), std::nullopt);
    EXPECT_EQ(service->TrackedMastery("std-c"), 0.0f);
    EXPECT_TRUE(mastered.empty());
}

TEST_F(McqAnswersTest, AMasteredRewardIsPaidOnceAfterADemotion) {
    Answer(Fetch("std-a"), 100.0f);
    // The platform demotes the standard; the tower shows it below 100 again, so the next
    // question takes that as the baseline and the standard can reach 100 once more.
    tower->activeStack->UpdateStandardCompletion("std-a", std::nullopt, 60.0f);
    // This goes from 60 to 100, a real crossing, yet both counts stay at 1: a standard is
    // announced and paid once per student, even after a demotion.
    Answer(Fetch("std-a"), 100.0f);
    EXPECT_EQ(mastered.size(), 1u);
    EXPECT_EQ(coins->Rewards.size(), 1u);

    // Another student mastering the same standard is paid.
    state->Student = StudentNamed("student-ben");
    // The tower's owner has to change together with the student, so that the new stack counts as
    // this student's own.
    tower->owner = state->Student;
    tower->activeStack = StackOf({{"std-a", 90.0f}}, {"std-a"});
    Answer(Fetch("std-a"), 100.0f);
    EXPECT_EQ(mastered.size(), 2u);
    EXPECT_EQ(coins->Rewards.size(), 2u);
}

// Covers a change of student between sending and receiving. The response must come back as
// cancelled, not as a success or a failure.
TEST_F(McqAnswersTest, AnAnswerThatReturnsAfterASignOutPaysNobody) {
    const auto question = Fetch("std-a");
    // Set before Send, so the answer is still open when the student changes below.
    database->Questions.Hold = true;
    auto sending = Send(question);
    // Signed out, and another student's game loaded while the answer was on its way.
    state->Student = StudentNamed("student-ben");
    tower->activeStack = StackOf({{"std-a", 10.0f}}, {"std-a"});
    database->Questions.Complete(FakeMcqDatabaseService::Mastery(100.0f));
    const MasteryResponse response = Run(sending);
    EXPECT_TRUE(response.Cancelled());
    EXPECT_TRUE(mastered.empty());
    EXPECT_TRUE(coins->Rewards.empty());
    // Neither the late 100 nor the new stack's 10 is taken over: the value stays at the 90 read by
    // the fetch.
    EXPECT_EQ(service->TrackedMastery("std-a"), 90.0f);
}

TEST_F(McqAnswersTest, FailuresLeaveMasteryAsItWas) {
    const auto question = Fetch("std-a");
    database->Questions.Answer = [](const FakeMcqDatabaseService::QuestionCall&) {
        return McqResponse<UpsertLumenspireQuestionAPIResponse>::FromError("backend down");
    };
    auto failing = Send(question);
    const MasteryResponse failed = Run(failing);
    EXPECT_FALSE(failed.Success());
    // A backend error is reported as a failure with its text, distinct from the cancelled response
    // after a change of student.
    EXPECT_FALSE(failed.Cancelled());
    EXPECT_EQ(failed.Error(), "backend down");
    EXPECT_EQ(service->TrackedMastery("std-a"), 90.0f);
    // A failed fetch records no view.
    cacheFake->Answer = [](const std::string&, const std::string&) { return ContentResponse::FromError("none"); };
    EXPECT_EQ(Fetch("std-c"), nullptr);
    // The one view belongs to the successful fetch at the top.
    EXPECT_EQ(database->Views.Calls.size(), 1u);
}

// The mastery test call is held open, so a response arriving here proves that the answer does not
// wait for it.
TEST_F(McqAnswersTest, ATestAnswerReturnsAtOnceAndRecordsAMasteryTestResult) {
    const auto question = Fetch("std-a");
    database->MasteryTests.Hold = true;
    const MasteryResponse response = Answer(question, 100.0f, Result::Skipped, Intent::Test);
    EXPECT_TRUE(response.Success());
    // Success with null data: a test answer brings no mastery, so the 100 given above is neither
    // tracked as a result nor announced.
    EXPECT_EQ(response.Data(), nullptr);
    EXPECT_TRUE(database->Questions.Calls.empty());
    ASSERT_EQ(database->MasteryTests.Calls.size(), 1u);
    const UpsertLumenspireMasteryTestInput& sent = database->MasteryTests.Calls[0];
    EXPECT_EQ(sent.PlatformStudentId, "student-ada");
    EXPECT_EQ(sent.StudentAccountId, "student-ada");
    EXPECT_EQ(sent.MasteryTestId, "student-ada");
    EXPECT_EQ(sent.Subject, "Math");
    EXPECT_EQ(sent.AcademicCourseName, "Grade 3 Math");
    EXPECT_EQ(sent.QuestionId, "q-std-a");
    EXPECT_EQ(sent.Result, Result::Skipped);
    EXPECT_TRUE(mastered.empty());
    // The record fails only after the answer has returned. The frames let whatever still waits on
    // it run, and the late error must pass without disturbing the test.
    database->MasteryTests.Complete(McqResponse<UpsertLumenspireMasteryTestAPIResponse>::FromError("late"));
    Frames();
}

// The tower service over the same tower: std-a at 90 % and recommended, then std-c and std-b.
class McqTowerServiceTest : public QuestionWorld {
public:
    // The second list is the order of recommendation, which differs from the order of the
    // standards. Active and default are the same stack, so a change to one shows in the other.
    McqTowerServiceTest() {
        tower->activeStack =
            StackOf({{"std-a", 90.0f}, {"std-b", 100.0f, true}, {"std-c", 40.0f}}, {"std-a", "std-c", "std-b"});
        tower->defaultStack = tower->activeStack;
        Build();
        service = std::make_unique<McqTowerService>(*container);
    }
    // A mastery of -1 means no output at all, and std::nullopt means progress without a
    // percentage. So Refresh(Intent::Learn, std::nullopt) still writes to the tower, while -1 does
    // not.
    void Refresh(Intent intent, std::optional<float> mastery, const std::string& standard = "std-a") {
        std::shared_ptr<const UpsertMasteryOutput> output;
        if (mastery != std::optional<float>(-1.0f)) {
            auto made = std::make_shared<UpsertMasteryOutput>();
            made->LevelProgress.emplace();
            made->LevelProgress->MasteryPercentage = mastery;
            output = made;
        }
        auto task = service->RefreshTowerAsync(QuestionOf(standard), intent, output,
                                               Platform::Async::CancellationToken::None());
        engine.StepUntil([&task] { return task.IsCompleted(); }, 20);
        task.GetResult();
    }
    // Gives "none" when nothing is recommended, and an empty string when the recommended standard
    // has no id.
    std::string Recommended() const {
        const auto* standard = tower->activeStack->Recommendation.Standard;
        return standard ? standard->PlatformStandardId.value_or("") : "none";
    }
    std::unique_ptr<McqTowerService> service;
};

// Going from 90 to 95 only repaints the default tower; going from 95 to 100 asks for a new
// recommendation instead.
TEST_F(McqTowerServiceTest, ALearningAnswerWritesTheTowerAndAsksForTheNextStepOnMastery) {
    Refresh(Intent::Learn, 95.0f);
    ASSERT_EQ(tower->completions.size(), 1u);
    EXPECT_EQ(tower->completions[0].Percentage, 95.0f);
    EXPECT_EQ(refresh->Calls, std::vector<std::string>{"update default"});
    Refresh(Intent::Learn, 100.0f);
    EXPECT_EQ(refresh->Calls, (std::vector<std::string>{"update default", "recommended"}));
    // Already at 100: a repaint, not another recommended step; no percentage counts as 0.
    Refresh(Intent::Learn, 100.0f);
    Refresh(Intent::Learn, std::nullopt, "std-c");
    EXPECT_EQ(refresh->Calls,
              (std::vector<std::string>{"update default", "recommended", "update default", "update default"}));
    // Without level progress nothing happens.
    Refresh(Intent::Learn, -1.0f);
    // The four writes are 95, 100 and 100 for std-a and the one for std-c; the call without output
    // adds none.
    EXPECT_EQ(tower->completions.size(), 4u);
}

// The recommendation walks the list std-a, std-c, std-b one answer at a time. Only the third
// answer, with nothing left after std-b, asks for new steps.
TEST_F(McqTowerServiceTest, TestAnswersMoveTheRecommendationLocallyThenFetchTheNextSteps) {
    ASSERT_EQ(Recommended(), "std-a");
    Refresh(Intent::Test, -1.0f);
    EXPECT_EQ(Recommended(), "std-c");
    Refresh(Intent::Test, -1.0f);
    EXPECT_EQ(Recommended(), "std-b");
    EXPECT_TRUE(refresh->Calls.empty());
    Refresh(Intent::Test, -1.0f);
    EXPECT_EQ(refresh->Calls, std::vector<std::string>{"recommended"});
    // Test answers move the recommendation but write no completion percentage.
    EXPECT_TRUE(tower->completions.empty());
}

// Only the signed-in student changes here, so the tower still belongs to the previous one. Both
// kinds of answer must then leave percentages, requests and recommendation untouched.
TEST_F(McqTowerServiceTest, LeavesTheTowerOfAnotherStudentAlone) {
    state->Student = StudentNamed("student-ben");
    Refresh(Intent::Learn, 100.0f);
    Refresh(Intent::Test, -1.0f);
    EXPECT_TRUE(tower->completions.empty());
    EXPECT_TRUE(refresh->Calls.empty());
    EXPECT_EQ(Recommended(), "std-a");
}

}  // namespace
}  // namespace Game::Questions::Testing
