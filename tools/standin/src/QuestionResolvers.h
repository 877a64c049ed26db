#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/standin/src/GraphQlOperation.h"
#include "tools/standin/src/PlatformCaller.h"
#include "tools/standin/src/PlatformStore.h"

namespace Tools::Standin {

// The generated-question fields of the platform over the store. Questions are made up per
// standard from the fixture's settings: a multiplication with four options, one correct,
// each with an explanation, and a picture on every third. A learning answer moves the
// standard's mastery by the fixture's steps and, at 100, makes it learned and moves the
// recommendation on, as the platform does; views, test results and feedback are recorded.
class QuestionResolvers {
public:
    QuestionResolvers(PlatformStore& store, const nlohmann::json& fixture);

    // True when the field is one of these; its answer is then in `result`.
    bool TryResolve(const GraphQl::RootField& field, const PlatformCaller& caller, nlohmann::json& result);

private:
    nlohmann::json SelectContent(const nlohmann::json& input, const PlatformCaller& caller);
    nlohmann::json UpsertQuestion(const nlohmann::json& input, const PlatformCaller& caller);
    nlohmann::json UpsertMasteryTest(const nlohmann::json& input, const PlatformCaller& caller);
    nlohmann::json MakeQuestion(const std::string& studentId, const nlohmann::json& standard,
                                const std::string& courseId, std::int64_t number);
    // The caller's own student; a request for another student is refused.
    std::string StudentOf(const PlatformCaller& caller, const std::optional<std::string>& named) const;

    PlatformStore& _store;
    double _masteryPerCorrectAnswer = 25.0;
    double _masteryPerWrongAnswer = -10.0;
    int _pictureEvery = 3;
    std::string _pictureUrl = "https://images.example.org/questions/";
};

}  // namespace Tools::Standin
