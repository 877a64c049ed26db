/*
 * Tables of inputs and expected answers for two pure checks: whether a student is blocked, and
 * whether an environment name means production.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/startup/api/GameLoad/StudentsConfig.h"

namespace Game::Startup {
namespace {

TEST(StudentsConfigTest, IsStudentBlocked) {
    using List = std::optional<std::vector<std::string>>;
    struct Case {
        List Blocked;
        std::optional<std::string> StudentId;
        bool Expected;
    };
    // An id that is missing, empty or all white space is blocked whatever the list holds, even
    // when there is none. Any other id is blocked only by an exact entry: with "s1" listed, "S1",
    // " s1" and "s10" all pass, so neither case folding, trimming nor prefix matching takes place.
    const std::vector<Case> cases{
        {List(std::vector<std::string>{}), std::nullopt, true},
        {List(std::vector<std::string>{}), "", true},
        {List(std::vector<std::string>{}), " \t\n", true},
        {std::nullopt, "", true},
        {std::nullopt, "s1", false},
        {List(std::vector<std::string>{}), "s1", false},
        {List({"s0", "s1"}), "s1", true},
        {List({"s1"}), "S1", false},
        {List({"s1"}), " s1", false},
        {List({"s1"}), "s10", false},
    };
    for (const Case& c : cases) {
        StudentsConfig config;
        config.BlockedStudentIds = c.Blocked;
        EXPECT_EQ(config.IsStudentBlocked(c.StudentId), c.Expected)
            << "id '" << c.StudentId.value_or("(none)") << "', list " << (c.Blocked ? "given" : "null");
    }
}

TEST(StudentsConfigTest, ShippedDefaultBlocksNobody) {
    EXPECT_FALSE(StudentsConfig().IsStudentBlocked(std::string("s1")));
}

TEST(GeneralAppConstantsTest, IsProductionEnvironmentIgnoresOnlyLetterCase) {
    // Letter case is the one freedom: a shortened name, an added digit or a leading space makes
    // the answer false.
    const std::vector<std::pair<std::string, bool>> cases{
        {"production", true},   {"PRODUCTION", true},   {"Production", true}, {"pRoDuCtIoN", true}, {"prod", false},
        {"production2", false}, {" production", false}, {"", false},          {"staging", false},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(GeneralAppConstants::IsProductionEnvironment(name), expected) << name;
    }
}

}  // namespace
}  // namespace Game::Startup
