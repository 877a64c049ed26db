/*
 * Pins the JSON form of the operation records in both directions. Parameter records are converted
 * to a Document and compared with one parsed from the expected text, while response text is
 * parsed, converted with get and inspected through optional or pointer members. Several C++ names
 * differ from their wire keys, so a changed key shows up as an unequal document or an empty
 * member. The last test uses the Parse function, which reports a wrong shape through its result
 * object.
 */
#include <gtest/gtest.h>

#include "Platform/Json/Json.h"
#include "game/platformdata/api/CheckUsernameAvailability.h"
#include "game/platformdata/api/DeleteUserMutation.h"
#include "game/platformdata/api/GetUserDetails.h"
#include "game/platformdata/api/LearningAppMessage.h"
#include "game/platformdata/api/UpdateProfilePicture.h"
#include "game/platformdata/api/UpdateUserDetails.h"
#include "game/platformdata/api/UpsertLumenspireStudentAttributes.h"

namespace Game::PlatformData {
namespace {

using Platform::Json::Document;

TEST(OperationRecordsTest, VariablesAreWrittenWithTheirWireNames) {
    UpdateUserDetailsInput onlyUsername;
    onlyUsername.UserId = "u1";
    onlyUsername.Username = "ava_new";
    UpdateUserDetailsQueryParameters details;
    details.Input = onlyUsername;
    EXPECT_EQ(Document(details), Document::parse(R"({"input": {"userId": "u1", "username": "ava_new"}})"));

    // An empty string counts as unset for this member: the expected object is the same as before
    // the assignment, with no preferredName key.
    details.Input->PreferredName = "";
    EXPECT_EQ(Document(details), Document::parse(R"({"input": {"userId": "u1", "username": "ava_new"}})"));

    CheckUsernameAvailabilityQueryParameters check;
    check.Input = CheckUsernameAvailabilityInput{};
    check.Input->Username = "ava";
    // Unlike PreferredName above, the unset school id is not dropped: its key is written with
    // null.
    EXPECT_EQ(Document(check), Document::parse(R"({"input": {"username": "ava", "platformSchoolId": null}})"));

    UpdateProfilePictureQueryParameters picture;
    picture.Input = UpdateUserProfileImageInput{};
    picture.Input->UserId = "u1";
    picture.Input->ProfileImageURL = "https://img/2.png";
    // This operation sends its Input under the key userDetails, not input as the other records
    // here do.
    EXPECT_EQ(Document(picture),
              Document::parse(R"({"userDetails": {"userId": "u1", "profileImageURL": "https://img/2.png"}})"));

    UpsertLumenspireStudentAttributesQueryParameters upsert;
    upsert.Input = UpsertLumenspireStudentAttributesInput{};
    upsert.Input->PlatformStudentId = "s1";
    upsert.Input->Attributes = std::vector<StudentExtendedAttribute>{{"k", "v"}};
    EXPECT_EQ(Document(upsert), Document::parse(R"({"input": {"platformStudentId": "s1",
                                                     "attributes": [{"attributeKey": "k", "attributeValue": "v"}]}})"));

    EXPECT_EQ(Document(DeleteUserMutationInput{}), Document::object());
}

TEST(OperationRecordsTest, ResponsesAreReadFromTheirWireNames) {
    const auto availability =
        Document::parse(R"({"checkUsernameAvailability": {"isAvailable": true, "isAppropriate": false}})")
            .get<CheckUsernameAvailabilityQueryData>();
    ASSERT_TRUE(availability.UsernameAvailability);
    EXPECT_TRUE(availability.UsernameAvailability->IsAvailable);
    EXPECT_FALSE(availability.UsernameAvailability->IsAppropriate);

    // The deleted id sits at the top level of this response, with no operation name wrapped around
    // it.
    EXPECT_EQ(Document::parse(R"({"userId": "gone"})").get<DeleteUserMutationData>().DeletedUserId, "gone");

    const auto details =
        Document::parse(R"({"getUserDetails": {"userEnrollments": []}})").get<GetUserDetailsQueryData>();
    ASSERT_TRUE(details.User);
    // An empty array gives an empty list under an existing User, whereas a null getUserDetails
    // gives no User at all.
    EXPECT_EQ(details.User->UserEnrollments, std::vector<UserEnrollment>{});
    EXPECT_EQ(Document::parse(R"({"getUserDetails": null})").get<GetUserDetailsQueryData>().User, nullptr);

    const auto picture = Document::parse(R"({"updateUserProfileImage": {"studentId": "s1", "profileImage": "p"}})")
                             .get<UpdateProfilePictureQueryData>();
    ASSERT_TRUE(picture.LumenspireStudent);
    EXPECT_EQ(picture.LumenspireStudent->ProfileImage, "p");

    const auto upserted = Document::parse(R"({"upsertLumenspireStudentAttributes":
                                              {"attributes": [{"attributeKey": "a", "attributeValue": "1"}]}})")
                              .get<UpsertLumenspireStudentAttributesQueryData>();
    ASSERT_TRUE(upserted.StudentAttributes);
    EXPECT_EQ(upserted.StudentAttributes->Attributes->at(0).AttributeValue, "1");
}

TEST(OperationRecordsTest, EnrolledStudentOmitsEmptyOptionalMembers) {
    EnrolledStudent student;
    student.StudentId = "s9";
    student.FirstName = "Cy";
    student.Email = "";
    // Two rules meet in one record: the empty email loses its key, while lastName, which was never
    // set, is written as null.
    EXPECT_EQ(Document(student), Document::parse(R"({"studentId": "s9", "firstName": "Cy", "lastName": null})"));
    student.SchoolId = "sc";
    EXPECT_EQ(Document(student)["schoolId"], "sc");
}

TEST(OperationRecordsTest, AMalformedMemberFailsTheRead) {
    // The number 5 stands where a list is expected. The whole read fails with an error text
    // instead of returning a User that lacks its enrollments.
    const auto result = Platform::Json::Parse<GetUserDetailsQueryData>(R"({"getUserDetails": {"userEnrollments": 5}})");
    EXPECT_FALSE(result.Success());
    EXPECT_FALSE(result.Error().empty());
}

}  // namespace
}  // namespace Game::PlatformData
