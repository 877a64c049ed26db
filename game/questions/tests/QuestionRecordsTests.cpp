/*
 * Checks the JSON that the question operations exchange with the platform, and the assets they
 * rely on, without a server or an engine. Requests are filled as records, converted to a document
 * and compared as whole text, so names, order and left-out members all count. Responses go the
 * other way, from text into typed records, including the question body, which is JSON packed into
 * a JSON string. The validator of report reasons and the shipped configuration and text assets are
 * tested on their own at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Platform/Json/Document.h"
#include "Platform/Json/DocumentReader.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Testing/SourceTree.h"
#include "base/serialization/ConfigAssetLoader.h"
#include "game/questions/Reports/McqReportReasonValidator.h"
#include "game/questions/api/GeneratedContentFeedback.h"
#include "game/questions/api/MCQConfig.h"
#include "game/questions/api/MCQLocalizationDatabase.h"
#include "game/questions/api/MCQQuerySet.h"
#include "game/questions/api/RecordGeneratedContentView.h"
#include "game/questions/api/SelectContent.h"
#include "game/questions/api/UpsertLumenspireMasteryTest.h"
#include "game/questions/api/UpsertLumenspireQuestion.h"

namespace Game::Questions {
namespace {

using namespace std::chrono_literals;

// Works for a record that converts to a document. The result is compact text, so an expected value
// must match to the character, without spaces between members.
template <typename T>
std::string Json(const T& record) {
    Platform::Json::Document document = record;
    return document.dump();
}

// A fixed moment plus some seconds, so the expected texts can be written out: At(9) ends in
// 14:00:09Z. It counts in UTC, so the time zone of the machine plays no part.
Base::Results::UtcDateTime At(int seconds) {
    return Base::Results::UtcDateTime(std::chrono::sys_days(std::chrono::year(2024) / 3 / 5)) + 14h +
           std::chrono::seconds(seconds);
}

TEST(QuestionVariables, EveryOperationWritesItsExactVariables) {
    SelectContentParameters select;
    select.Input.LearningAppName = "Lumenspire";
    select.Input.PlatformStandardIds = {"std-1"};
    // Two weights that differ in the version: absent, it is left out; given as "2", it is written
    // between the type and the weight.
    select.Input.ContentTypes.ContentTypeWeights = {{"MCQ Math", std::nullopt, 100.0f}, {"MCQ Math", "2", 100.0f}};
    EXPECT_EQ(Json(select),
              R"({"input":{"learningAppName":"Lumenspire","platformStandardIds":["std-1"],"contentTypes":)"
              R"({"contentTypeWeights":[{"contentTypeId":"MCQ Math","weight":100.0},)"
              R"({"contentTypeId":"MCQ Math","version":"2","weight":100.0}]},)"
              R"("repeatContentPolicy":"ALLOW_REPEAT_ANSWERED"}})");

    RecordGeneratedContentViewMutationParameters view;
    view.Input.GeneratedContentId = "q-1";
    EXPECT_EQ(Json(view), R"({"input":{"generatedContentId":"q-1"}})");

    UpsertLumenspireQuestionMutationParameters answer;
    // By position: id, time shown, correct, attempts, time answered. The two times differ so that
    // swapping them would show.
    answer.Input.Activity = {"q-1", At(0), false, 1, At(9)};
    answer.Input.Timestamp = At(9);
    answer.Input.StudentAccountId = "student-ada";
    answer.Input.PlatformStudentId = "student-ada";
    answer.Input.LevelId = "C1_S9";
    EXPECT_EQ(Json(answer),
              R"({"input":{"activity":{"id":"q-1","shownAt":"2024-03-05T14:00:00Z","correct":false,"attempts":1,)"
              R"("answeredAt":"2024-03-05T14:00:09Z"},"timestamp":"2024-03-05T14:00:09Z",)"
              R"("studentAccountId":"student-ada","platformStudentId":"student-ada","levelId":"C1_S9"}})");

    UpsertLumenspireMasteryTestMutationParameters test;
    // By position as well. The account, the student and the mastery test share one value here, so
    // the text cannot show a mix-up among these three.
    test.Input = {"student-ada", "student-ada", "Math", "Grade 3",
                  "std-1",       "student-ada", "q-1",  MasteryTestQuestionResult::Skipped,
                  At(1)};
    EXPECT_EQ(Json(test),
              R"({"input":{"platformStudentId":"student-ada","studentAccountId":"student-ada","subject":"Math",)"
              R"("academicCourseName":"Grade 3","platformStandardId":"std-1","masteryTestId":"student-ada",)"
              R"("questionId":"q-1","result":"skipped","timestamp":"2024-03-05T14:00:01Z"}})");

    GeneratedContentFeedbackMutationParameters feedback;
    feedback.GeneratedContentId = "q-1";
    feedback.FeedbackType = FeedbackType::ReportNotInterested;
    EXPECT_EQ(Json(feedback), R"({"generatedContentId":"q-1","feedbackType":"REPORT_NOT_INTERESTED"})");
    // An empty note is still a note: it is written as an empty string, while an unset one leaves
    // the member out.
    feedback.FeedbackNotes = "";
    EXPECT_EQ(Json(feedback),
              R"({"generatedContentId":"q-1","feedbackNotes":"","feedbackType":"REPORT_NOT_INTERESTED"})");
}

TEST(QuestionVariables, MasteryResultsTravelInLowerCase) {
    for (const auto& [result, wire] : {std::pair{MasteryTestQuestionResult::Correct, "\"correct\""},
                                       std::pair{MasteryTestQuestionResult::Incorrect, "\"incorrect\""},
                                       std::pair{MasteryTestQuestionResult::Skipped, "\"skipped\""}}) {
        // The dump of a string value includes its quotes, hence the quotes in the expected texts.
        EXPECT_EQ(Platform::Json::Document(result).dump(), wire);
    }
}

// Lets a reading error pass to the caller as an exception, which the test of an unknown kind
// relies on.
SelectContentAPIResponse ReadSelect(const std::string& text) {
    SelectContentAPIResponse response;
    Platform::Json::ReadDocument(text).get_to(response);
    return response;
}

TEST(GeneratedContentConverter, DecodesTheBodyOfAMathQuestion) {
    // The body is decoded twice, so its escapes are doubled: four backslashes before "times"
    // become two in the outer string and one in the question itself.
    const auto response = ReadSelect(
        R"({"selectContent":[{"contentTypeId":"MCQ Math","generatedContentId":"q-1","platformStandardId":"S9",)"
        R"("platformCourseId":"C1","courseName":"Grade 3","content":"{\"question\":\"What is $2 \\\\times 3$?\",)"
        R"(\"answer_options\":[{\"id\":\"a\",\"answer\":\"6\",\"correct\":true,\"explanation\":\"2 groups of 3\"},)"
        R"({\"id\":\"b\",\"answer\":\"5\",\"correct\":false,\"explanation\":\"no\"}],)"
        R"(\"stimulus_image\":{\"url\":\"https://images.example.org/q.png\"}}"}]})");
    ASSERT_TRUE(response.GeneratedContents);
    const GeneratedContent& question = response.GeneratedContents->front();
    EXPECT_EQ(question.PlatformCourseId, "C1");
    const IMcqContent* body = question.McqContent();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Question(), "What is $2 \\times 3$?");
    ASSERT_EQ(body->Options().size(), 2u);
    EXPECT_TRUE(body->Options()[0].Correct);
    // The text says nothing about skipping, so the flag keeps its default.
    EXPECT_FALSE(body->Options()[0].Skipped);
    EXPECT_EQ(body->Options()[1].Explanation, "no");
    ASSERT_TRUE(body->StimulusImage());
    EXPECT_EQ(body->StimulusImage()->Url, "https://images.example.org/q.png");
}

TEST(GeneratedContentConverter, BlankBodiesHaveNoContentAndOtherKindsFailTheResponse) {
    // Four ways of having no body: empty, blank, null, and no such member at all, where an
    // unrelated one takes its place.
    for (const char* content : {R"("content":"")", R"("content":"  \n")", R"("content":null)", R"("grade":"3")"}) {
        SCOPED_TRACE(content);
        const auto response = ReadSelect(
            std::string(R"({"selectContent":[{"contentTypeId":"Essay","generatedContentId":"q",)") + content + "}]}");
        ASSERT_TRUE(response.GeneratedContents);
        // "Essay" is not a readable kind, yet nothing fails: without a body there is nothing to
        // decode, and the item is kept with null content.
        EXPECT_EQ(response.GeneratedContents->front().Content, nullptr);
    }
    // Caught by hand because the message matters, not just the type. The kind is compared with
    // regard to case: "mcq math" is not "MCQ Math", and one such item fails the whole response.
    try {
        ReadSelect(R"({"selectContent":[{"contentTypeId":"mcq math","content":"{\"question\":\"x\"}"}]})");
        FAIL() << "a question of another kind was read";
    } catch (const Platform::Json::JsonError& error) {
        EXPECT_STREQ(error.what(), "Unknown type: mcq math");
    }
}

TEST(GeneratedContentConverter, AbsentProgressMembersStayAbsent) {
    UpsertLumenspireQuestionAPIResponse response;
    Platform::Json::ReadDocument(R"({"upsertLumenspireQuestion":{"levelProgress":{"levelId":"C1_S9"}}})")
        .get_to(response);
    ASSERT_TRUE(response.UpsertLumenspireQuestionOutput && response.UpsertLumenspireQuestionOutput->LevelProgress);
    // Absent and not zero, so a caller can tell an unknown percentage from a real 0.
    EXPECT_FALSE(response.UpsertLumenspireQuestionOutput->LevelProgress->MasteryPercentage);
    EXPECT_FALSE(response.UpsertLumenspireQuestionOutput->LevelProgress->MasteredAt);
}

TEST(McqReportReasonValidator, AcceptsOnlyTheIndexOfAReason) {
    auto config = std::make_shared<MCQConfig>();
    // Three reasons make 0 to 2 the valid indexes; -1 and 3 are the nearest values outside on
    // either side.
    config->ReportReasons.resize(3);
    const McqReportReasonValidator validator(config);
    for (int index : {0, 1, 2}) EXPECT_TRUE(validator.Validate(index).IsValid) << index;
    for (int index : {-1, 3}) {
        const auto result = validator.Validate(index);
        EXPECT_FALSE(result.IsValid) << index;
        EXPECT_EQ(result.Error, "Select an option from the available ones.");
    }
}

// Loads the assets from the source tree with the same loader type by type, so a renamed or
// mistyped member in one of them can show up here. The two values compared exactly have to be
// changed together with the asset.
TEST(QuestionContent, TheShippedAssetsRead) {
    const auto root = Platform::Testing::SourceRoot() / "content";
    const auto config = Base::Serialization::ConfigAssetLoader::Load<MCQConfig>(root / "config/MCQConfig.json");
    ASSERT_TRUE(config) << config.Error();
    EXPECT_EQ(config.Value().MasteryPerCachedContent, 10);
    // Each doubled backslash stands for a single one in the loaded value, and the space at the end
    // belongs to it.
    EXPECT_EQ(config.Value().XLargeTextPrefix, "\\Large\\setlength{\\baselineskip}{0.2em} ");
    EXPECT_FALSE(config.Value().ReportReasons.empty());
    const auto queries = Base::Serialization::ConfigAssetLoader::Load<MCQQuerySet>(root / "config/MCQQuerySet.json");
    ASSERT_TRUE(queries) << queries.Error();
    // Looks just for the operation's name, which leaves the fields of the query free to change.
    EXPECT_NE(queries.Value().SelectContentQuery.Query.find("selectContent"), std::string::npos);
    const auto texts = Base::Serialization::ConfigAssetLoader::Load<MCQLocalizationDatabase>(
        root / "localization/MCQLocalizationDatabase.json");
    ASSERT_TRUE(texts) << texts.Error();
    EXPECT_FALSE(texts.Value().McqNoQuestionsFoundTooltip.GetValue().empty());
}

}  // namespace
}  // namespace Game::Questions
