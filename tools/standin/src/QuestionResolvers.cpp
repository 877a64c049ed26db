/*
 * Answers the GraphQL root fields for practice questions: it makes multiplication questions for
 * the standards in a student's stacks, then records views, answers, mastery test results and
 * feedback on them. TryResolve picks the handler by field name, and StudentOf settles whose data a
 * call works on. SelectContent walks the stacks, has MakeQuestion build each question and stores
 * it, so its id has to come from there before the other fields accept it. UpsertQuestion finds the
 * same standard again, moves its mastery and patches the stack. The resolver itself holds only
 * settings; what happens to questions and stacks lives in the PlatformStore.
 */
#include "tools/standin/src/QuestionResolvers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

namespace Tools::Standin {

using GraphQl::FieldFailure;
using nlohmann::json;

namespace {

constexpr const char* McqMath = "MCQ Math";

// Letters and digits are kept in lower case, and a run of other characters becomes one dash, with
// none at either end: "Grade 3: Math!" gives "grade-3-math". Text without a letter or digit gives
// an empty string.
std::string Slug(const std::string& text) {
    std::string slug;
    for (const char c : text) {
        // The cast matters: isalnum and tolower are undefined for a negative char, which a byte of
        // UTF-8 text can be.
        if (std::isalnum(static_cast<unsigned char>(c)))
            slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!slug.empty() && slug.back() != '-') slug += '-';
    }
    while (!slug.empty() && slug.back() == '-') slug.pop_back();
    return slug;
}

// The course of a stack course: its own id when the fixture gives one, else its name's slug
// (no underscore, so that a level id splits at its only one).
std::string CourseId(const json& course) {
    if (course.contains("platformCourseId")) return course["platformCourseId"].get<std::string>();
    // A course with neither id nor name becomes "course-course".
    return "course-" + Slug(course.value("name", std::string("course")));
}

// Where a standard sits in a stack. The two pointers lead into the stack document that was walked
// and dangle once it is gone; the strings are copies.
struct StandardPlace {
    const json* Standard = nullptr;
    const json* Grade = nullptr;
    std::string CourseId;
    std::string DomainName;
};

// The list under `key`, or an empty one; a reference into `parent`, so that what is found
// in it stays valid as long as the document.
const json& ListOf(const json& parent, const char* key) {
    // Static, so that the reference returned for a missing key or a value that is no array
    // outlives the call.
    static const json empty = json::array();
    const auto found = parent.find(key);
    return found != parent.end() && found->is_array() ? *found : empty;
}

// Visits the standards in wire order (top grade first, top block first).
void ForEachStandard(const json& stack, const std::function<void(const StandardPlace&)>& visit) {
    // A level without its list is skipped, so a partly filled stack is walked without an error.
    for (const json& grade : ListOf(stack, "grades")) {
        for (const json& course : ListOf(grade, "courses")) {
            for (const json& domain : ListOf(course, "domains")) {
                for (const json& cluster : ListOf(domain, "clusters")) {
                    for (const json& standard : ListOf(cluster, "standards")) {
                        visit(StandardPlace{&standard, &grade, CourseId(course), domain.value("name", "")});
                    }
                }
            }
        }
    }
}

// Reads dataSources.app.masteryPercentage, the path UpsertQuestion writes. A missing or wrongly
// typed step on the way counts as 0, so a standard never practised starts from there.
double MasteryOf(const json& standard) {
    const auto sources = standard.find("dataSources");
    if (sources == standard.end() || !sources->is_object()) return 0.0;
    const auto app = sources->find("app");
    if (app == sources->end() || !app->is_object()) return 0.0;
    const auto mastery = app->find("masteryPercentage");
    return mastery != app->end() && mastery->is_number() ? mastery->get<double>() : 0.0;
}

// UpsertQuestion itself writes only LEARNED; both states count as done when it looks for the next
// standard to recommend. No state means not learned.
bool IsLearned(const json& standard) {
    const std::string state = standard.value("state", std::string());
    return state == "LEARNED" || state == "LEARNED_CONFIRMED";
}

}  // namespace

// A setting the fixture leaves out keeps the member's default.
QuestionResolvers::QuestionResolvers(PlatformStore& store, const json& fixture) : _store(store) {
    const json settings = fixture.value("Questions", json::object());
    _masteryPerCorrectAnswer = settings.value("MasteryPerCorrectAnswer", _masteryPerCorrectAnswer);
    _masteryPerWrongAnswer = settings.value("MasteryPerWrongAnswer", _masteryPerWrongAnswer);
    // At least 1, because MakeQuestion divides by it: a 0 from the fixture would be a modulo by
    // zero.
    _pictureEvery = std::max(1, settings.value("PictureEvery", _pictureEvery));
    _pictureUrl = settings.value("PictureUrl", _pictureUrl);
}

// The caller's own student id goes first, then the student with the caller's email. An id named in
// the request never selects a student; it only has to match the one found, otherwise the call
// fails as Unauthorized.
std::string QuestionResolvers::StudentOf(const PlatformCaller& caller, const std::optional<std::string>& named) const {
    std::optional<std::string> studentId = caller.StudentId;
    if (!studentId && caller.Email) studentId = _store.StudentByEmail(*caller.Email);
    if (!studentId) throw FieldFailure("The signed-in user has no student", "Unauthorized");
    if (named && *named != *studentId) throw FieldFailure("Not the signed-in student", "Unauthorized");
    return *studentId;
}

// Returns false and leaves the result untouched for a field that is not handled here, so the
// caller can try elsewhere. Failures of a handled field come out as exceptions: FieldFailure for
// refused requests, the JSON library's own for a required argument that is missing.
bool QuestionResolvers::TryResolve(const GraphQl::RootField& field, const PlatformCaller& caller, json& result) {
    const json& arguments = field.Arguments;
    const json input = arguments.value("input", json::object());
    const std::string& name = field.Name;
    if (name == "selectContent") {
        result = SelectContent(input, caller);
    } else if (name == "recordGeneratedContentView") {
        const std::string studentId = StudentOf(caller, std::nullopt);
        const std::string contentId = input.at("generatedContentId").get<std::string>();
        // Looked up before the write, so that no view is recorded for an unknown id.
        if (_store.GeneratedContentById(contentId).is_null())
            throw FieldFailure("Generated content " + contentId + " not found", "NotFound");
        _store.AddContentView(studentId, contentId);
        result = contentId;
    } else if (name == "upsertLumenspireQuestion") {
        result = UpsertQuestion(input, caller);
    } else if (name == "upsertLumenspireMasteryTest") {
        result = UpsertMasteryTest(input, caller);
    } else if (name == "generatedContentFeedback") {
        const std::string contentId = arguments.at("generatedContentId").get<std::string>();
        if (_store.GeneratedContentById(contentId).is_null())
            throw FieldFailure("Generated content " + contentId + " not found", "NotFound");
        const auto notes = arguments.contains("feedbackNotes") && arguments["feedbackNotes"].is_string()
                               ? std::optional<std::string>(arguments["feedbackNotes"].get<std::string>())
                               : std::nullopt;
        // The student is passed on as the caller has it, without StudentOf, so feedback can be
        // stored with no student.
        _store.AddContentFeedback(caller.StudentId, contentId, notes, arguments.at("feedbackType").get<std::string>());
        result = contentId;
    } else {
        return false;
    }
    return true;
}

// Makes and stores one new question for each place where a wanted standard occurs in the student's
// stacks, in the order of the wanted ids. An id found in no stack adds nothing and is no error; an
// id given twice is served twice.
json QuestionResolvers::SelectContent(const json& input, const PlatformCaller& caller) {
    const std::string studentId = StudentOf(caller, std::nullopt);
    bool servesMath = false;
    for (const json& weight : input.at("contentTypes").at("contentTypeWeights")) {
        // Only the presence of the type counts; the weights are not read. Without it the answer is
        // an empty list.
        if (weight.at("contentTypeId") == McqMath) servesMath = true;
    }
    json questions = json::array();
    if (!servesMath) return questions;
    for (const json& wanted : input.at("platformStandardIds")) {
        for (const std::string& subject : _store.SubjectsOf(studentId)) {
            const json stack = _store.Stack(studentId, subject);
            ForEachStandard(stack, [&](const StandardPlace& place) {
                if (place.Standard->value("platformStandardId", std::string()) != wanted.get<std::string>()) return;
                json question = MakeQuestion(studentId, *place.Standard, place.CourseId,
                                             _store.GeneratedContentCount(studentId, wanted.get<std::string>()));
                // These three come from the place in the stack, which MakeQuestion does not see.
                // They must be set before the question is stored, so that the stored copy equals
                // the one answered.
                question["subjectName"] = subject;
                question["grade"] = place.Grade->value("name", std::string());
                question["domainDescription"] = place.DomainName;
                _store.AddGeneratedContent(studentId, question);
                questions.push_back(std::move(question));
            });
        }
    }
    return questions;
}

// Builds a question from the student, the standard and its running number; within one build of the
// program the same three give the same sum and options, though the id is new each time. The
// question body goes into "content" as JSON text, not as a nested object.
json QuestionResolvers::MakeQuestion(const std::string& studentId, const json& standard, const std::string& courseId,
                                     std::int64_t number) {
    const std::string standardId = standard.value("platformStandardId", std::string());
    const std::size_t seed = std::hash<std::string>{}(standardId + "/" + studentId);
    const auto n = static_cast<std::size_t>(number);
    // a lies in 2 to 9 and b in 3 to 9. With seed 10 and n 1: a = 2 + 13 % 8 = 7, b = 3 + (1 + 5)
    // % 7 = 9, product 63.
    const int a = 2 + static_cast<int>((seed + n * 3) % 8);
    const int b = 3 + static_cast<int>((seed / 8 + n * 5) % 7);
    const int product = a * b;
    // Four different values: the product and three near misses.
    const std::array<int, 4> values{product, product + a, product - b, product + a + b + 1};
    const std::size_t correctAt = n % 4;
    json options = json::array();
    for (std::size_t i = 0; i < 4; ++i) {
        // Rotates the values so that index 0, the product, lands at correctAt. For n = 1 the
        // sources are 3, 0, 1, 2, so the options read 80, 63, 70, 54 and "b" is correct.
        const std::size_t source = (i + 4 - correctAt) % 4;
        const int value = values[source];
        const bool correct = source == 0;
        options.push_back(
            {{"id", std::string(1, static_cast<char>('a' + i))},
             {"answer", std::to_string(value)},
             {"correct", correct},
             {"explanation",
              correct ? std::to_string(a) + " groups of " + std::to_string(b) + " make " + std::to_string(product) + "."
                      : std::to_string(value) + " is not " + std::to_string(a) + " times " + std::to_string(b) +
                            "; that is " + std::to_string(product) + "."}});
    }
    json body = {{"question", "What is $" + std::to_string(a) + " \\times " + std::to_string(b) + "$?"},
                 {"answer_options", std::move(options)}};
    // Number 0 always has a picture; with _pictureEvery at 3, so do 3, 6 and so on.
    if (n % static_cast<std::size_t>(_pictureEvery) == 0)
        body["stimulus_image"] = {{"url", _pictureUrl + Slug(standardId) + ".png"}};
    return {{"contentTypeId", McqMath},
            {"courseName", courseId},
            {"generatedContentId", PlatformStore::NewId()},
            {"standardId", standard.value("standardId", std::string())},
            {"standardName", standard.value("name", std::string())},
            {"standardDescription", standard.value("name", std::string())},
            {"platformStandardId", standardId},
            {"platformCourseId", courseId},
            {"content", body.dump()}};
}

// Records an answer: checks the question and its level, moves the standard's mastery, renews the
// recommendations when it is mastered, and logs the activity. Only the first subject whose stack
// holds the standard is changed, since the loop returns from there.
json QuestionResolvers::UpsertQuestion(const json& input, const PlatformCaller& caller) {
    const std::string studentId = StudentOf(caller, input.at("platformStudentId").get<std::string>());
    const json& activity = input.at("activity");
    const std::string contentId = activity.at("id").get<std::string>();
    const json question = _store.GeneratedContentById(contentId);
    if (question.is_null()) throw FieldFailure("Generated content " + contentId + " not found", "NotFound");
    const std::string standardId = question.at("platformStandardId").get<std::string>();
    // Built from the stored question, not from the request: course "course-algebra" and standard
    // "S1" give "course-algebra_S1", which the request's level must equal.
    const std::string levelId = question.at("platformCourseId").get<std::string>() + "_" + standardId;
    if (input.at("levelId").get<std::string>() != levelId)
        throw FieldFailure("Level " + input.at("levelId").get<std::string>() + " is not the question's", "BadRequest");

    for (const std::string& subject : _store.SubjectsOf(studentId)) {
        const json stack = _store.Stack(studentId, subject);
        const json* found = nullptr;
        ForEachStandard(stack, [&](const StandardPlace& place) {
            // The first match wins; the walk has no early exit, so later ones are passed over
            // here.
            if (!found && place.Standard->value("platformStandardId", std::string()) == standardId)
                found = place.Standard;
        });
        if (!found) continue;
        const json standard = *found;
        const bool correct = activity.at("correct").get<bool>();
        // Kept within 0 to 100, so 95 with a gain of 10 ends at exactly 100 and counts as
        // mastered.
        const double mastery =
            std::clamp(MasteryOf(standard) + (correct ? _masteryPerCorrectAnswer : _masteryPerWrongAnswer), 0.0, 100.0);
        const bool mastered = mastery >= 100.0;
        const std::string now = PlatformStore::Now();
        // A merge patch, so other data sources and members of the standard stay. Below 100 the
        // state becomes LEARNING and the XP 0, also for a standard that was learned before.
        json patch = {
            {"state", mastered ? "LEARNED" : "LEARNING"},
            {"standardXP", mastered ? standard.value("maxStandardXP", 0) : 0},
            {"dataSources",
             {{"app",
               {{"signal", mastered ? "PASSED" : "NOT_PASSED"}, {"masteryPercentage", mastery}, {"timestamp", now}}}}}};
        _store.PatchStack(studentId, subject, standardId, patch);
        if (mastered) {
            // The platform recommends the next standards without the mastered one; with none
            // left, the lowest standard still being learned.
            const json updated = _store.Stack(studentId, subject);
            json steps = updated.value("nextRecommendedSteps", json::object());
            json kept = json::array();
            for (const json& recommendation : steps.value("recommendations", json::array())) {
                if (recommendation.value("platformStandardId", std::string()) != standardId)
                    kept.push_back(recommendation);
            }
            if (kept.empty()) {
                std::optional<std::string> lowest;
                ForEachStandard(updated, [&](const StandardPlace& place) {
                    // Overwritten at each unlearned standard, so the last one visited stays, which
                    // is the lowest because the walk goes from the top down.
                    if (!IsLearned(*place.Standard))
                        lowest = place.Standard->value("platformStandardId", std::string());
                });
                // With every standard learned the list stays empty and is stored so.
                if (lowest) kept.push_back({{"platformStandardId", *lowest}});
            }
            steps["recommendations"] = kept;
            if (!steps.contains("intent")) steps["intent"] = "Learn";
            if (!steps.contains("type")) steps["type"] = "standard";
            // A merge patch replaces arrays whole, so the dropped recommendation really
            // disappears. No standard is named, as the steps belong to the stack itself.
            _store.PatchStack(studentId, subject, std::nullopt, {{"nextRecommendedSteps", steps}});
        }
        _store.AddLearningActivity(studentId, contentId, levelId, correct, activity.at("attempts").get<std::int64_t>(),
                                   activity.at("answeredAt").get<std::string>(), mastery);
        json progress = {{"levelId", levelId},
                         {"levelName", standard.value("name", std::string())},
                         {"masteryPercentage", mastery},
                         {"masteredAt", mastered ? json(now) : json(nullptr)}};
        return {{"levelProgress", progress}};
    }
    // Reached when none of the student's stacks holds the question's standard, even though the
    // question itself exists.
    throw FieldFailure("Standard " + standardId + " not found", "NotFound");
}

// Stores the result of one test question and leaves the stack and its mastery alone. The test id
// is echoed from the request, and the question result's id is the new result's id with "-q" added.
json QuestionResolvers::UpsertMasteryTest(const json& input, const PlatformCaller& caller) {
    const std::string studentId = StudentOf(caller, input.at("platformStudentId").get<std::string>());
    const std::string questionId = input.at("questionId").get<std::string>();
    if (_store.GeneratedContentById(questionId).is_null())
        throw FieldFailure("Generated content " + questionId + " not found", "NotFound");
    const std::string resultId =
        _store.AddMasteryTestResult(studentId, input.at("platformStandardId").get<std::string>(), questionId,
                                    input.at("result").get<std::string>(), input.at("timestamp").get<std::string>());
    return {{"platformMasteryTestId", input.at("masteryTestId")},
            {"platformMasteryTestQuestionId", questionId},
            {"platformMasteryTestResultId", resultId},
            {"platformMasteryTestQuestionResultId", resultId + "-q"},
            {"levelMasteryId", nullptr}};
}

}  // namespace Tools::Standin
