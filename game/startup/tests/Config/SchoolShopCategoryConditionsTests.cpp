/*
 * Checks how school rules decide which shop categories a student sees, from a single condition up
 * to the filtered item list. A condition compares one student attribute with a value, a group
 * joins its conditions with And or Or, and RemoveSchoolHiddenCategories runs the groups in order
 * over a list of items. AnySchoolShopCategoryGroupMet asks the same groups a yes or no question
 * without touching a list. The small builders keep the case tables short, and each test makes its
 * own data.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/startup/api/Config/StudentConditions.h"

namespace Game::Startup {
namespace {

using Game::PlatformData::LumenspireStudent;
using Game::PlatformData::StoreItem;

// The three attributes hold different values, so a condition that reads the wrong one cannot match
// by accident.
LumenspireStudent Student() {
    LumenspireStudent student;
    student.SchoolId = "school-1";
    student.SchoolName = "North Ridge";
    student.CampusId = "campus-7";
    return student;
}

// The value is optional because an absent value and an empty string are compared differently.
// Conditions are in use unless the caller says otherwise.
SoleShopCategoryStudentCondition Condition(StudentUserConditionType type, std::optional<std::string> value,
                                           bool inUse = true) {
    SoleShopCategoryStudentCondition condition;
    condition.UseCondition = inUse;
    condition.ConditionType = type;
    condition.ConditionValue = std::move(value);
    return condition;
}

// The comparison is exact, so "north ridge" does not match "North Ridge". An absent value matches
// a student whose attribute is unset, but an empty string does not match that same student. A null
// student gives false and no error.
TEST(StudentConditionTest, ComparesTheChosenAttributeOrdinally) {
    const LumenspireStudent student = Student();
    LumenspireStudent blank;
    struct Case {
        StudentUserConditionType type;
        std::optional<std::string> value;
        const LumenspireStudent* student;
        bool met;
    } cases[] = {
        {StudentUserConditionType::SchoolId, "school-1", &student, true},
        {StudentUserConditionType::SchoolName, "North Ridge", &student, true},
        {StudentUserConditionType::SchoolName, "north ridge", &student, false},
        {StudentUserConditionType::CampusId, "campus-7", &student, true},
        {StudentUserConditionType::CampusId, "school-1", &student, false},
        {StudentUserConditionType::SchoolId, std::nullopt, &blank, true},
        {StudentUserConditionType::SchoolId, "", &blank, false},
        {StudentUserConditionType::SchoolId, "school-1", nullptr, false},
    };
    for (const Case& c : cases) {
        // The type and value are printed on a mismatch because the cases have no names; value_or
        // keeps an absent value printable.
        EXPECT_EQ(Condition(c.type, c.value).MeetsCondition(c.student), c.met)
            << static_cast<int>(c.type) << " " << c.value.value_or("<absent>");
    }
}

// Asking a condition that is switched off is a caller error, so callers must test UseCondition
// first. An attribute type outside the enum also throws instead of counting as unmet.
TEST(StudentConditionTest, RefusesAConditionNotInUseAndAnUnknownType) {
    const LumenspireStudent student = Student();
    try {
        Condition(StudentUserConditionType::SchoolId, "school-1", false).MeetsCondition(&student);
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Should not call MeetsCondition if UseCondition is false");
    }
    try {
        Condition(static_cast<StudentUserConditionType>(7), "x").MeetsCondition(&student);
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unknown shop condition type 7");
    }
    // The second condition type follows the same matching rule, shown here with a campus that
    // matches.
    BooleanValueStudentCondition setting;
    setting.UseCondition = true;
    setting.ConditionType = StudentUserConditionType::CampusId;
    setting.ConditionValue = "campus-7";
    EXPECT_TRUE(setting.MeetsCondition(&student));
}

// A group is not sole by default, which means that meeting it hides nothing.
SchoolShopCategoryConditionGroup Group(std::string category, ConditionsGroupType type,
                                       std::vector<SoleShopCategoryStudentCondition> conditions, bool sole = false) {
    SchoolShopCategoryConditionGroup group;
    group.Category = std::move(category);
    group.ConditionsGroupType = type;
    group.Conditions = std::move(conditions);
    group.IsSoleCategoryIfConditionsMet = sole;
    return group;
}

// Conditions not in use are left out before And or Or is applied. With none remaining, And is true
// and Or is false, the usual results for an empty set. Evaluating an unused condition would throw,
// so the filter has to come first.
TEST(SchoolShopCategoryConditionGroupTest, CountsOnlyTheConditionsInUse) {
    const LumenspireStudent student = Student();
    const auto yes = Condition(StudentUserConditionType::SchoolId, "school-1");
    const auto no = Condition(StudentUserConditionType::SchoolId, "school-2");
    // This one would not match the student if it were counted, so "And, all met" passes only when
    // it is skipped.
    const auto unused = Condition(StudentUserConditionType::SchoolId, "school-2", false);
    struct Case {
        const char* name;
        ConditionsGroupType type;
        std::vector<SoleShopCategoryStudentCondition> conditions;
        const LumenspireStudent* student;
        bool met;
    } cases[] = {
        {"And, none in use", ConditionsGroupType::And, {unused}, &student, true},
        {"Or, none in use", ConditionsGroupType::Or, {unused}, &student, false},
        {"And, all met", ConditionsGroupType::And, {yes, unused, yes}, &student, true},
        {"And, one unmet", ConditionsGroupType::And, {yes, no}, &student, false},
        {"Or, one met", ConditionsGroupType::Or, {no, yes}, &student, true},
        {"Or, none met", ConditionsGroupType::Or, {no, no}, &student, false},
        {"And, no student", ConditionsGroupType::And, {yes}, nullptr, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Group("Robux", c.type, c.conditions).MeetsCondition(c.student), c.met) << c.name;
    }
    // An unknown group type throws std::out_of_range, unlike an unknown condition type, which
    // throws std::invalid_argument. The number appears in the message so that the bad config value
    // can be found.
    try {
        Group("Robux", static_cast<ConditionsGroupType>(5), {yes}).MeetsCondition(&student);
        FAIL() << "expected an error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Unknown ConditionsGroupType: 5");
    }
}

// Keeps order and duplicates, which lets the tests see whether all items of a category are removed
// and whether the rest keep their order.
std::vector<StoreItem> Items(std::initializer_list<const char*> categories) {
    std::vector<StoreItem> items;
    for (const char* category : categories) {
        StoreItem item;
        item.Category = category;
        items.push_back(item);
    }
    return items;
}

std::vector<std::string> Categories(const std::vector<StoreItem>& items) {
    std::vector<std::string> categories;
    for (const StoreItem& item : items) categories.push_back(item.Category.value_or("<none>"));
    return categories;
}

// Groups act one after another on the list that remains. With two sole groups, Robux first cuts
// the four items to Robux, Robux, and then Toys removes those as well, leaving nothing. A group
// with an empty condition list is skipped, even when it is sole, whereas And with only unused
// conditions counts as met and takes effect.
TEST(SchoolShopCategoryConditionsTest, AppliesEachGroupToWhatTheEarlierOnesLeft) {
    const LumenspireStudent student = Student();
    const auto yes = Condition(StudentUserConditionType::SchoolName, "North Ridge");
    const auto no = Condition(StudentUserConditionType::SchoolName, "north ridge");
    const auto unused = Condition(StudentUserConditionType::SchoolId, "x", false);
    struct Case {
        const char* name;
        std::vector<SchoolShopCategoryConditionGroup> groups;
        std::vector<std::string> left;
    } cases[] = {
        {"sole category met", {Group("Robux", ConditionsGroupType::And, {yes}, true)}, {"Robux", "Robux"}},
        {"met, not sole", {Group("Robux", ConditionsGroupType::And, {yes})}, {"Toys", "Robux", "Books", "Robux"}},
        {"unmet removes its category (letter case counts)",
         {Group("Robux", ConditionsGroupType::Or, {no})},
         {"Toys", "Books"}},
        {"no conditions: skipped",
         {Group("Robux", ConditionsGroupType::Or, {}, true)},
         {"Toys", "Robux", "Books", "Robux"}},
        {"And with none in use, sole: every other category goes",
         {Group("Books", ConditionsGroupType::And, {unused}, true)},
         {"Books"}},
        {"Or with none in use: its category goes",
         {Group("Books", ConditionsGroupType::Or, {unused})},
         {"Toys", "Robux", "Robux"}},
        {"two sole groups for different categories",
         {Group("Robux", ConditionsGroupType::And, {yes}, true), Group("Toys", ConditionsGroupType::And, {yes}, true)},
         {}},
    };
    for (const Case& c : cases) {
        // The list is edited in place, so each case starts from a new copy. Robux appears twice to
        // show that a removal covers all items of a category.
        std::vector<StoreItem> items = Items({"Toys", "Robux", "Books", "Robux"});
        RemoveSchoolHiddenCategories(c.groups, &student, items);
        EXPECT_EQ(Categories(items), c.left) << c.name;
    }
}

// The first group is unmet and would remove Robux, then the second throws on type 9. Both items
// must still be there, so a removal may reach the caller's list only after the last group has been
// evaluated.
TEST(SchoolShopCategoryConditionsTest, AnErrorLeavesTheListAsItWasAndReachesTheCaller) {
    const LumenspireStudent student = Student();
    const std::vector<SchoolShopCategoryConditionGroup> groups = {
        Group("Robux", ConditionsGroupType::Or, {Condition(StudentUserConditionType::SchoolName, "other")}),
        Group("Toys", ConditionsGroupType::And, {Condition(static_cast<StudentUserConditionType>(9), "x")})};
    std::vector<StoreItem> items = Items({"Toys", "Robux"});
    EXPECT_THROW(RemoveSchoolHiddenCategories(groups, &student, items), std::invalid_argument);
    // The extra parentheses are needed because the preprocessor would otherwise split the braced
    // list at its comma into two macro arguments.
    EXPECT_EQ(Categories(items), (std::vector<std::string>{"Toys", "Robux"}));
}

// One met group is enough, so the unmet first group below does not hide the met second one. No
// groups at all gives false, and so does a null student.
TEST(SchoolShopCategoryConditionsTest, TheHeadsUpDisplayAsksWhetherAnyGroupWithConditionsIsMet) {
    const LumenspireStudent student = Student();
    const auto yes = Condition(StudentUserConditionType::CampusId, "campus-7");
    const auto unused = Condition(StudentUserConditionType::CampusId, "campus-7", false);
    EXPECT_FALSE(AnySchoolShopCategoryGroupMet({}, &student));
    // An And over no conditions would be true by itself, so a group with an empty list must be
    // passed over here just as it is when filtering.
    const std::vector<SchoolShopCategoryConditionGroup> empty = {Group("Robux", ConditionsGroupType::And, {})};
    EXPECT_FALSE(AnySchoolShopCategoryGroupMet(empty, &student));
    const std::vector<SchoolShopCategoryConditionGroup> met = {Group("Robux", ConditionsGroupType::Or, {unused}),
                                                               Group("Robux", ConditionsGroupType::Or, {yes})};
    EXPECT_TRUE(AnySchoolShopCategoryGroupMet(met, &student));
    EXPECT_FALSE(AnySchoolShopCategoryGroupMet(met, nullptr));
}

}  // namespace
}  // namespace Game::Startup
