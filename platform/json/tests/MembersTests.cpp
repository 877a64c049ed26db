/*
 * Checks how a member table drives writing and reading of a plain struct. Record has one member
 * for each behaviour, with defaults chosen so that kept, replaced, emptied and appended values
 * look different afterwards. Reading goes into an existing object, so what it held before matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestTypes.h"

namespace Platform::Json::Testing {
namespace {

using Platform::Json::Document;
using Platform::Json::Member;
using Platform::Json::Nulls;

struct Inner {
    int Level = 1;
};
KORVO_JSON_MEMBERS(Inner, Member("level", &Inner::Level))

struct Record {
    int Count = 3;
    // 0.1f has no exact binary form, so "0.1" in the output shows that floats are written in their
    // short form.
    float Ratio = 0.1f;
    std::string Name = "default";
    std::optional<std::string> Nick;
    std::optional<int> Score;
    // Both lists start with 7: reading [1,2] leaves {1, 2} if replaced and {7, 1, 2} if appended.
    std::vector<int> Items{7};
    std::vector<int> Appended{7};
    std::shared_ptr<Inner> Child;
    Inner Nested;
    std::string Key = "Constant";
    std::string SaveKey() const { return "RecordKey"; }
};
// Nick and Child are left out when empty, while Score is written as null. SaveKey names a member
// function, so its value can be written but there is nothing to read into.
KORVO_JSON_MEMBERS(Record, Member("count", &Record::Count), Member("ratio", &Record::Ratio),
                   Member("name", &Record::Name), Member("nick", &Record::Nick, {.NullValues = Nulls::Omit}),
                   Member("score", &Record::Score), Member("items", &Record::Items),
                   Member("appended", &Record::Appended, {.AppendItems = true}),
                   Member("child", &Record::Child, {.NullValues = Nulls::Omit}), Member("nested", &Record::Nested),
                   Member("key", &Record::Key, {.WriteOnly = true}), Member("SaveKey", &Record::SaveKey))

TEST(Members, WritesInTableOrderWithPerMemberNullHandling) {
    Record record;
    EXPECT_EQ(Document(record).dump(),
              R"({"count":3,"ratio":0.1,"name":"default","score":null,"items":[7],"appended":[7],)"
              R"("nested":{"level":1},"key":"Constant","SaveKey":"RecordKey"})");
    // Once they hold values, the two omitted members appear in the output.
    record.Nick = "n";
    record.Child = std::make_shared<Inner>(Inner{4});
    const Document written = record;
    EXPECT_EQ(written["nick"], "n");
    EXPECT_EQ(written["child"]["level"], 4);
}

TEST(Members, AbsentAndNullMembersKeepDefaultsWhileNullablesBecomeEmpty) {
    Record record;
    // Both optionals start with values: the null in the JSON must empty Score, and the absence of
    // nick must leave Nick alone.
    record.Score = 5;
    record.Nick = "kept";
    Document::parse(R"({"count":null,"name":"read","score":null,"unknown":1,"nested":{}})").get_to(record);
    EXPECT_EQ(record.Count, 3);
    EXPECT_EQ(record.Name, "read");
    EXPECT_EQ(record.Score, std::nullopt);
    EXPECT_EQ(record.Nick, "kept");
    EXPECT_EQ(record.Nested.Level, 1);
}

TEST(Members, ListsAreReplacedOrAppendedAsDeclaredAndWriteOnlyMembersAreNotRead) {
    Record record;
    // Child is null at this point, so reading it has to create the Inner first.
    Document::parse(R"({"items":[1,2],"appended":[1,2],"key":"changed","SaveKey":"x","child":{"level":9}})")
        .get_to(record);
    EXPECT_EQ(record.Items, (std::vector<int>{1, 2}));
    EXPECT_EQ(record.Appended, (std::vector<int>{7, 1, 2}));
    EXPECT_EQ(record.Key, "Constant");
    ASSERT_NE(record.Child, nullptr);
    EXPECT_EQ(record.Child->Level, 9);
}

TEST(Members, WrongShapesAreErrors) {
    Record record;
    // The wrong shape for the whole object is a JsonError; a member of the wrong type is the
    // library's own type_error. A number inside a string is not converted.
    EXPECT_THROW(Document::parse("[1]").get_to(record), Platform::Json::JsonError);
    EXPECT_THROW(Document::parse(R"({"count":"three"})").get_to(record), nlohmann::json::type_error);
    EXPECT_THROW(Document::parse(R"({"ratio":"0.5"})").get_to(record), nlohmann::json::type_error);
}

TEST(Members, WorkWithTheUnorderedDocumentToo) {
    Record record;
    // nlohmann::json is the library's default type, which sorts its keys. 1e300 does not fit a
    // float and becomes infinity.
    nlohmann::json::parse(R"({"count":8,"ratio":1e300})").get_to(record);
    EXPECT_EQ(record.Count, 8);
    EXPECT_EQ(record.Ratio, std::numeric_limits<float>::infinity());
    EXPECT_EQ(nlohmann::json(Inner{2}).dump(), R"({"level":2})");
}

}  // namespace
}  // namespace Platform::Json::Testing
