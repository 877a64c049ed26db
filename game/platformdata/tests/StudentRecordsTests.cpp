/*
 * Pins down how the student, friend and user records are read from and written to JSON, and the
 * small rules of their name, attribute and username helpers. The round trips parse a document,
 * convert it to the record and compare the record written back with the original document, so a
 * renamed, dropped or added key fails them.
 */
#include <gtest/gtest.h>

#include "Platform/Json/Json.h"
#include "game/platformdata/api/LumenspireStudent.h"
#include "game/platformdata/api/StudentUser.h"
#include "game/platformdata/api/User.h"

namespace Game::PlatformData {
namespace {

using Platform::Json::Document;

StudentExtendedAttribute Attribute(const char* key, const char* value) {
    StudentExtendedAttribute attribute;
    attribute.AttributeKey = key;
    attribute.AttributeValue = value;
    return attribute;
}

// The null preferredName matters here: it is read as no value and must come back as an explicit
// null, not as an absent key.
TEST(LumenspireStudentTest, WireNamesRoundTrip) {
    const Document wire = Document::parse(R"({
        "userId": "u1", "firstName": "Ava", "lastName": "Stone", "studentId": "s1",
        "profileImage": "https://img/1.png", "preferredName": null, "email": "ava@example.org",
        "schoolId": "sc1", "schoolName": "North", "campusId": "c1",
        "attributes": [{"attributeKey": "Roblox Username", "attributeValue": "ava_r"}]})");
    const auto student = wire.get<LumenspireStudent>();
    EXPECT_EQ(student.UserId, "u1");
    EXPECT_EQ(student.LastNameText(), "Stone");
    EXPECT_EQ(student.PreferredName, std::nullopt);
    EXPECT_EQ(student.GetAttribute("Roblox Username"), "ava_r");
    EXPECT_EQ(Document(student), wire) << "every property is written, a missing value as null";
}

// StudentId comes first in the text but studentId wins, as the exact key takes precedence over one
// that differs in case. FIRSTNAME has no exact rival and is accepted.
TEST(LumenspireStudentTest, ReadsKeysWithoutRegardToCaseWhenNoExactMatch) {
    const auto student = Document::parse(R"({"StudentId": "other", "studentId": "exact", "FIRSTNAME": "Ava",
                                              "LastName": 42})")
                             .get<LumenspireStudent>();
    EXPECT_EQ(student.StudentId, "exact");
    EXPECT_EQ(student.FirstName, "Ava");
    EXPECT_EQ(student.LastNameText(), "42") << "any JSON value, shown through its text form";
}

// A preferred name of blanks counts as none, so the first and last names are joined with a space
// that stays even when one is missing: "Ava " without a last name, " Stone" without a first. A
// real preferred name replaces the whole result, giving "Ace".
TEST(LumenspireStudentTest, FullName) {
    LumenspireStudent student;
    student.FirstName = "Ava";
    student.PreferredName = "   ";
    EXPECT_EQ(student.GetFullName(), "Ava ");
    student.LastName = "Stone";
    EXPECT_EQ(student.GetFullName(), "Ava Stone");
    student.FirstName.reset();
    EXPECT_EQ(student.GetFullName(), " Stone");
    student.PreferredName = "Ace";
    EXPECT_EQ(student.GetFullName(), "Ace");
}

// An attribute list that was never set gives nullopt, just like a key that isn't found.
TEST(LumenspireStudentTest, GetAttributeIsExactAndTakesTheFirst) {
    LumenspireStudent student;
    EXPECT_EQ(student.GetAttribute("a"), std::nullopt);
    student.Attributes = std::vector{Attribute("a", "1"), Attribute("a", "2")};
    EXPECT_EQ(student.GetAttribute("a"), "1");
    EXPECT_EQ(student.GetAttribute("A"), std::nullopt);
}

TEST(LumenspireStudentTest, UpdateAttributesMergesInPlaceAndAppends) {
    LumenspireStudent student;
    student.Attributes = std::vector{Attribute("a", "1"), Attribute("b", "x")};
    student.UpdateAttributes(std::vector{Attribute("a", "2"), Attribute("c", "3")});
    EXPECT_EQ(student.Attributes, (std::vector{Attribute("a", "2"), Attribute("b", "x"), Attribute("c", "3")}));

    // Neither d was in the list before the call, so both are appended, taking it from 3 to 5
    // entries; new entries aren't matched against each other.
    student.UpdateAttributes(std::vector{Attribute("d", "4"), Attribute("d", "5")});
    ASSERT_EQ(student.Attributes->size(), 5u);
    EXPECT_EQ((*student.Attributes)[3], Attribute("d", "4"));
    EXPECT_EQ((*student.Attributes)[4], Attribute("d", "5"));

    // An empty update and a missing one both leave the list as it was.
    student.UpdateAttributes(std::vector<StudentExtendedAttribute>{});
    student.UpdateAttributes(std::nullopt);
    EXPECT_EQ(student.Attributes->size(), 5u);

    // Updating a record without a list creates one.
    LumenspireStudent empty;
    empty.UpdateAttributes(std::vector{Attribute("x", "1")});
    EXPECT_EQ(empty.Attributes, std::vector{Attribute("x", "1")});
}

// The friend record uses snake case keys and also writes missing values as null. Converting it
// leaves Attributes unset, not empty, and the null last name reads as empty text.
TEST(StudentUserTest, SnakeCaseWireNamesAndConversion) {
    const Document wire = Document::parse(R"({"user_id": "u2", "first_name": "Ben", "last_name": null,
        "student_id": "s2", "profile_image": null, "preferred_name": "Benny", "email": null,
        "school_id": "sc", "school_name": "South", "campus_id": null})");
    const auto friendRecord = wire.get<StudentUser>();
    EXPECT_EQ(Document(friendRecord), wire);
    const LumenspireStudent student = friendRecord.ToLumenspireStudent();
    EXPECT_EQ(student.StudentId, "s2");
    EXPECT_EQ(student.SchoolName, "South");
    EXPECT_EQ(student.LastNameText(), "");
    EXPECT_EQ(student.Attributes, std::nullopt);
}

// Without enrolments there is no username. Otherwise the matching school decides, and an unknown
// or missing school falls back to the first enrolment: "east" gives "ava1".
TEST(UserTest, UsernameBySchool) {
    User user;
    EXPECT_EQ(user.GetUsername("north"), std::nullopt);
    user = Document::parse(R"({"userEnrollments": [{"school": "north", "username": "ava1"},
                                                     {"school": "south", "username": "ava2"}]})")
               .get<User>();
    EXPECT_EQ(user.GetUsername("south"), "ava2");
    EXPECT_EQ(user.GetUsername("east"), "ava1");
    EXPECT_EQ(user.GetUsername(std::nullopt), "ava1");

    // Unlike the student record, an enrolment leaves the username key out, both when it is unset
    // and when it is an empty string.
    UserEnrollment noName;
    noName.School = "north";
    EXPECT_EQ(Document(noName), Document::parse(R"({"school": "north"})")) << "username omitted when empty";
    noName.Username = "";
    EXPECT_EQ(Document(noName), Document::parse(R"({"school": "north"})"));
}

}  // namespace
}  // namespace Game::PlatformData
