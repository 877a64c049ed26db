/*
 * Checks what happens when an object names the same member twice. ReadDocument keeps one entry in
 * the first place and marks it as repeated instead of choosing a value; a typed read that meets
 * such an object then fails, naming the type and the member. Texts without repeats must read just
 * as the library reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Platform/Json/Json.h"
#include "TestTypes.h"

namespace Platform::Json::Testing {

struct Placed {
    Vec3 Position;
    int Count = 0;
};
KORVO_JSON_MEMBERS(Placed, Platform::Json::Member("position", &Placed::Position),
                   Platform::Json::Member("count", &Placed::Count))

struct Marker {
    virtual ~Marker() = default;
    int Id = 0;
};
KORVO_JSON_MEMBERS(Marker, Platform::Json::Member("Id", &Marker::Id))

const Platform::Json::TypeRegistry<Marker>& KorvoTypeRegistry(const Marker*) {
    // Marker is registered under a type name for itself, so "$type" can select it. The registry is
    // built on the first call and shared after that.
    static const auto registry = Platform::Json::TypeRegistry<Marker>("Marker").Add<Marker>("Tests.Marker, Tests");
    return registry;
}

namespace {

TEST(ReadDocument, ReadsWhatTheLibraryReadsWhenNoMemberRepeats) {
    // The large number is the highest unsigned 64-bit value, which a signed integer or a double
    // would not keep. The last text uses one name in several objects, which is no repeat because
    // each object counts on its own.
    const char* texts[] = {
        R"({"a":1,"b":[true,false,null,{"c":"d"}],"e":{"f":{"g":-2.5e3}},"h":18446744073709551615})",
        R"([[],{},[[1],[2,[3]]],"\u00e9"])",
        "\xEF\xBB\xBF{\"bom\":1}",
        "  42  ",
        R"({"same":1,"nested":{"same":2},"list":[{"same":3},{"same":4}]})",
    };
    for (const char* text : texts) {
        const Document read = ReadDocument(text);
        EXPECT_EQ(read, Document::parse(text)) << text;
        // The library treats 1 and 1.0 as equal, so comparing the dumps also catches a number read
        // as another kind.
        EXPECT_EQ(read.dump(), Document::parse(text).dump()) << text << ": the member order is kept";
    }
}

TEST(ReadDocument, MalformedTextStillFailsAsAParseError) {
    // The same texts go through both functions: ReadDocument throws, while ParseDocument reports a
    // failed result.
    for (const char* text : {"", "{", R"({"a":1} x)", "[1,]", R"({"a" 1})"}) {
        EXPECT_THROW(ReadDocument(text), nlohmann::json::parse_error) << text;
        EXPECT_FALSE(ParseDocument(text).Success()) << text;
    }
}

TEST(ReadDocument, AMemberNamedTwiceKeepsItsPlaceAndNeitherValue) {
    // x is repeated with another member in between, z directly after itself and inside y. Only
    // those two are marked; y itself stays an ordinary object.
    const Document read = ReadDocument(R"({"x":1,"y":{"z":1,"z":{"deep":true}},"x":2,"w":[1]})");
    EXPECT_TRUE(IsRepeatedMember(read["x"]));
    EXPECT_TRUE(IsRepeatedMember(read["y"]["z"])) << "a nested object is checked on its own";
    EXPECT_FALSE(IsRepeatedMember(read["y"]));
    EXPECT_EQ(read["w"], Document::array({1}));
    // The second x adds no entry, leaving x, y and w.
    EXPECT_EQ(read.size(), 3u);
    EXPECT_EQ(read.begin().key(), "x") << "where it first stood";
    // Neither 1 nor 2 may come out, since taking one would silently prefer the first or the last
    // value.
    EXPECT_THROW(static_cast<void>(read["x"].get<int>()), nlohmann::json::type_error)
        << "an untyped read finds no number either";
}

TEST(RepeatedMembers, ATypedReadOfAnObjectThatRepeatsAMemberIsThePossibleLoopError) {
    struct Case {
        const char* name;
        const char* json;
        const char* message;
    };
    // The message names the type whose object repeats the member: Vec3 for one inside position,
    // Placed for one at the top. Members that the type does not read count too, as w and extra
    // show.
    const Case cases[] = {
        {"vector, twice in a row", R"({"position":{"x":1,"x":2}})",
         "Failed to read type 'Vec3'. Possible loop when reading property 'x'"},
        {"vector, apart", R"({"position":{"x":1,"y":2,"x":3}})",
         "Failed to read type 'Vec3'. Possible loop when reading property 'x'"},
        {"vector, a member it does not read", R"({"position":{"w":1,"w":2}})",
         "Failed to read type 'Vec3'. Possible loop when reading property 'w'"},
        {"record", R"({"count":1,"position":{},"count":2})",
         "Failed to read type 'Placed'. Possible loop when reading property 'count'"},
        {"record, a member it does not read", R"({"extra":1,"extra":2})",
         "Failed to read type 'Placed'. Possible loop when reading property 'extra'"},
    };
    for (const Case& c : cases) {
        const auto parsed = Parse<Placed>(c.json);
        ASSERT_FALSE(parsed.Success()) << c.name;
        EXPECT_EQ(parsed.Error(), c.message) << c.name;
    }
    // Read on its own, the vector gives the same message as when nested in Placed.
    const auto vector = Parse<Vec3>(R"({"x":1,"x":2})");
    ASSERT_FALSE(vector.Success());
    EXPECT_EQ(vector.Error(), "Failed to read type 'Vec3'. Possible loop when reading property 'x'");
}

TEST(RepeatedMembers, ARepeatedTypeNameIsTheErrorOfTheDeclaredType) {
    // Both type names are equal and valid, so the repetition itself is the error, not a conflict
    // between them.
    const auto parsed =
        Parse<std::shared_ptr<Marker>>(R"({"$type":"Tests.Marker, Tests","$type":"Tests.Marker, Tests","Id":1})");
    ASSERT_FALSE(parsed.Success());
    EXPECT_EQ(parsed.Error(), "Failed to read type 'Marker'. Possible loop when reading property '$type'");
    // The same object with a single type name reads well, which rules out the name or the registry
    // as the cause above.
    const auto fine = Parse<std::shared_ptr<Marker>>(R"({"$type":"Tests.Marker, Tests","Id":1})");
    ASSERT_TRUE(fine.Success()) << fine.Error();
    EXPECT_EQ(fine.Value()->Id, 1);
}

}  // namespace
}  // namespace Platform::Json::Testing
