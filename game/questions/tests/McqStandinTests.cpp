#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Di/Container.h"
#include "Platform/Json/Json.h"
#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/platformdata/api/GetLumenspireStack.h"
#include "game/platformdata/api/testing/PlatformTestBed.h"
#include "game/questions/Database/McqDatabaseService.h"

namespace Game::Questions {
namespace {

using Game::PlatformData::Testing::PlatformTestBed;
using Platform::Async::CancellationToken;

// The question operations through the real façade and HTTP client against the stand-in on
// 127.0.0.1, signed in as student-ada, whose "std-3-oa-c-7" stands at 30 %.
class McqStandinTest : public testing::Test {
protected:
    // The bed has to register its services before the container is built, and the question service
    // needs both the resolved database and the loaded queries, so it is made last.
    McqStandinTest() {
        Platform::Di::ContainerBuilder builder;
        Bed.Register(builder);
        Container = builder.Build();
        Database = Container->Resolve<Game::PlatformData::IDatabaseService>();
        auto queries = Base::Serialization::ConfigAssetLoader::Load<MCQQuerySet>(Platform::Testing::SourceRoot() /
                                                                                 "content/config/MCQQuerySet.json");
        // ASSERT macros cannot be used in a constructor because they return a value-less result;
        // the exception fails the test with the loader's own message instead.
        if (!queries) throw std::runtime_error(queries.Error());
        Service = std::make_unique<McqDatabaseService>(Database, std::make_shared<MCQQuerySet>(queries.Value()));
    }
    // Lets go in reverse order of creation: the service holds the database, and the database came
    // from the container. Engine and Bed are destroyed after this body, so they are still there
    // while these three go.
    ~McqStandinTest() override {
        Service.reset();
        Database.reset();
        Container.reset();
    }

    // Supplies the fixture's engine, so a test passes just the task; TData is deduced from it.
    template <typename TData>
    McqResponse<TData> Await(Platform::Async::Task<McqResponse<TData>> task) {
        return PlatformTestBed::Await(Engine, task);
    }
    // Describes the most recent request, so it has to be read before another call goes out. At
    // least one request must have been sent, since it takes the last element.
    Platform::Json::Document LastVariables() {
        return Platform::Json::Document::parse(Bed.Http->Sent().back().Request.Body)["variables"];
    }
    // Asks for one content type with no version and weight 100. Returns null when the call fails
    // or brings no question, so callers assert on the pointer first; a failed call is also
    // reported here with its error text.
    std::shared_ptr<const GeneratedContent> Select(const std::string& standard) {
        const auto response = Await(Service->SelectContentAsync(
            "Lumenspire", {standard}, {{"MCQ Math", std::nullopt, 100.0f}}, CancellationToken::None()));
        EXPECT_TRUE(response.Success()) << response.Error().value_or("");
        if (!response.Success() || !response.Data()->GeneratedContents || response.Data()->GeneratedContents->empty())
            return nullptr;
        // A copy of the first question, because the response ends with this method while tests go
        // on using the question.
        return std::make_shared<GeneratedContent>(response.Data()->GeneratedContents->front());
    }
    // Reports one answer as a first attempt, shown and answered at the same moment. The level id
    // joins course and standard with an underscore: course "C1" and standard "S9" give "C1_S9".
    McqResponse<UpsertLumenspireQuestionAPIResponse> Learn(const GeneratedContent& question, bool correct) {
        const auto now = Base::Results::UtcNow();
        return Await(Service->UpsertLumenspireQuestionAsync(
            {question.GeneratedContentId.value_or(""), now, correct, 1, now}, now, "student-ada", "student-ada",
            question.PlatformCourseId.value_or("") + "_" + question.PlatformStandardId.value_or(""),
            CancellationToken::None()));
    }

    static Platform::Engine::EngineOptions BatchMode() {
        Platform::Engine::EngineOptions options;
        options.BatchMode = true;
        return options;
    }

    // Engine and Bed are declared before the objects built on them, so they are constructed first
    // and destroyed last.
    Platform::Testing::SteppedEngine Engine{BatchMode()};
    PlatformTestBed Bed;
    std::shared_ptr<Platform::Di::Container> Container;
    std::shared_ptr<Game::PlatformData::IDatabaseService> Database;
    std::unique_ptr<McqDatabaseService> Service;
};

TEST_F(McqStandinTest, ServesAQuestionOfFourOptionsWithOneCorrect) {
    const auto question = Select("std-3-oa-c-7");
    ASSERT_NE(question, nullptr);
    // Comparing the whole text fixes the member order too, and shows that the absent version is
    // left out rather than sent as null.
    EXPECT_EQ(LastVariables().dump(),
              R"({"input":{"learningAppName":"Lumenspire","platformStandardIds":["std-3-oa-c-7"],)"
              R"("contentTypes":{"contentTypeWeights":[{"contentTypeId":"MCQ Math","weight":100.0}]},)"
              R"("repeatContentPolicy":"ALLOW_REPEAT_ANSWERED"}})");
    EXPECT_EQ(question->PlatformStandardId, "std-3-oa-c-7");
    const IMcqContent* body = question->McqContent();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->Options().size(), 4u);
    // Counts instead of stopping at the first hit, so a second correct option would fail the test
    // as well.
    int correct = 0;
    for (const McqOption& option : body->Options()) {
        correct += option.Correct ? 1 : 0;
        EXPECT_FALSE(option.Explanation.empty());
    }
    EXPECT_EQ(correct, 1);
    EXPECT_TRUE(body->StimulusImage());  // the first question of a standard has a picture
    // The same request again must bring a different question, this time without a picture.
    const auto second = Select("std-3-oa-c-7");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GeneratedContentId, question->GeneratedContentId);
    EXPECT_FALSE(second->McqContent()->StimulusImage());
}

TEST_F(McqStandinTest, AnsweringUntilMasteredMakesTheStandardLearned) {
    const auto question = Select("std-3-oa-c-7");
    ASSERT_NE(question, nullptr);
    const auto view =
        Await(Service->RecordGeneratedContentViewAsync(*question->GeneratedContentId, CancellationToken::None()));
    ASSERT_TRUE(view.Success()) << view.Error().value_or("");
    EXPECT_EQ(view.Data()->RecordGeneratedContentViewResult, question->GeneratedContentId);

    // A wrong answer costs 10 points: 30 becomes 20.
    auto answered = Learn(*question, false);
    ASSERT_TRUE(answered.Success()) << answered.Error().value_or("");
    EXPECT_EQ(answered.Data()->UpsertLumenspireQuestionOutput->LevelProgress->MasteryPercentage, 20.0f);
    // A correct answer adds 25: 20 + 25 = 45, then 70, then 95. The mastered time stays absent as
    // long as 100 is not reached.
    for (float expected : {45.0f, 70.0f, 95.0f}) {
        answered = Learn(*question, true);
        ASSERT_TRUE(answered.Success());
        EXPECT_EQ(answered.Data()->UpsertLumenspireQuestionOutput->LevelProgress->MasteryPercentage, expected);
        EXPECT_FALSE(answered.Data()->UpsertLumenspireQuestionOutput->LevelProgress->MasteredAt);
    }
    // 95 + 25 would be 120; the server holds it at 100 and now sets the mastered time.
    answered = Learn(*question, true);
    const auto& progress = *answered.Data()->UpsertLumenspireQuestionOutput->LevelProgress;
    EXPECT_EQ(progress.MasteryPercentage, 100.0f);
    EXPECT_TRUE(progress.MasteredAt);
    EXPECT_EQ(progress.LevelId, question->PlatformCourseId.value_or("") + "_std-3-oa-c-7");

    // Read through the database service, not the question service: the answers sent by one must
    // show up in the stack fetched by the other.
    const auto stack =
        Await(Database->GetLumenspireStackAsync("student-ada", "Math", std::nullopt, CancellationToken::None()));
    ASSERT_TRUE(stack.Success()) << stack.Error().value_or("");
    const auto found = stack.Data()->Stack->GetStandard("std-3-oa-c-7");
    ASSERT_NE(found.Standard, nullptr);
    EXPECT_TRUE(found.Standard->IsStateLearned());
    EXPECT_EQ(found.Standard->GetMasteryPercentage(), 100.0f);
    // The recommendation moved on to the next queued standard.
    ASSERT_NE(stack.Data()->Stack->Recommendation.Standard, nullptr);
    EXPECT_EQ(stack.Data()->Stack->Recommendation.Standard->PlatformStandardId, "std-3-oa-a-1");
}

TEST_F(McqStandinTest, RecordsMasteryTestsAndFeedback) {
    const auto question = Select("std-3-oa-a-1");
    ASSERT_NE(question, nullptr);
    // Filled by position, so the order of the fields matters. The sixth value is the mastery test
    // id, for which the student's id is used here.
    UpsertLumenspireMasteryTestInput input{"student-ada",
                                           "student-ada",
                                           "Math",
                                           question->CourseName.value_or(""),
                                           "std-3-oa-a-1",
                                           "student-ada",
                                           *question->GeneratedContentId,
                                           MasteryTestQuestionResult::Skipped,
                                           Base::Results::UtcNow()};
    const auto test = Await(Service->UpsertLumenspireMasteryTestAsync(input, CancellationToken::None()));
    ASSERT_TRUE(test.Success()) << test.Error().value_or("");
    EXPECT_EQ(LastVariables()["input"]["result"], "skipped");

    const auto feedback = Await(Service->GeneratedContentFeedbackAsync(
        *question->GeneratedContentId, std::nullopt, FeedbackType::ReportIncorrect, CancellationToken::None()));
    ASSERT_TRUE(feedback.Success()) << feedback.Error().value_or("");
    // The notes were not given, so the request has no member for them.
    EXPECT_EQ(LastVariables().dump(),
              R"({"generatedContentId":")" + *question->GeneratedContentId + R"(","feedbackType":"REPORT_INCORRECT"})");
    auto& platform = Bed.Server().Platform();
    using Kind = Tools::Standin::PlatformStore::QuestionRecord;
    EXPECT_EQ(platform.QuestionRecordCount(Kind::MasteryTestResult), 1);
    EXPECT_EQ(platform.QuestionRecordCount(Kind::Feedback), 1);
    // Fetching a question with Select does not count as a view; that takes a call of its own.
    EXPECT_EQ(platform.QuestionRecordCount(Kind::View), 0);

    // An unknown question is refused, and the failure comes back in the response.
    const auto refused = Await(Service->RecordGeneratedContentViewAsync("no-such-question", CancellationToken::None()));
    EXPECT_FALSE(refused.Success());
}

}  // namespace
}  // namespace Game::Questions
