/*
 * Tests the JSON form of a vector as an object with x, y and z. Reading is lenient inside the
 * object, where missing, null or unreadable coordinates are accepted, but strict about the token
 * itself: anything other than an object or null throws JsonError with a message naming what was
 * found.
 */
#include <gtest/gtest.h>

#include <optional>

#include "TestTypes.h"

namespace Platform::Json::Testing {
namespace {

using Platform::Json::Document;

struct Holder {
    Vec3 Position{1, 1, 1};
    std::optional<Vec3> Target;
};
KORVO_JSON_MEMBERS(Holder, Platform::Json::Member("position", &Holder::Position),
                   Platform::Json::Member("target", &Holder::Target))

void ExpectVector(const Vec3& actual, float x, float y, float z) {
    EXPECT_FLOAT_EQ(actual.x, x);
    EXPECT_FLOAT_EQ(actual.y, y);
    EXPECT_FLOAT_EQ(actual.z, z);
}

TEST(XyzVector, WritesXYZInOrderAsSinglePrecisionNumbers) {
    // Whole values keep a decimal part. 0.1f must print as 0.1; widened to double first, it would
    // show the float's extra digits.
    EXPECT_EQ(Document(Vec3{1.5f, 0, -2}).dump(), R"({"x":1.5,"y":0.0,"z":-2.0})");
    EXPECT_EQ(Document(Vec3{0.1f, 0, 0}).dump(), R"({"x":0.1,"y":0.0,"z":0.0})");
}

TEST(XyzVector, ReadsIntoTheExistingValueAndToleratesOddCoordinates) {
    Holder holder;
    // get_to fills the existing holder, so x and z keep their initial 1. get, on the next check,
    // starts from a default Vec3 and leaves them 0.
    Document::parse(R"({"position":{"y":2}})").get_to(holder);
    ExpectVector(holder.Position, 1, 2, 1);
    ExpectVector(Document::parse(R"({"y":2})").get<Vec3>(), 0, 2, 0);
    // Numeric text is converted, other text and null give 0, and the unknown key w is ignored.
    ExpectVector(Document::parse(R"({"x":"3.5","y":"abc","z":null,"w":5})").get<Vec3>(), 3.5f, 0, 0);
}

TEST(XyzVector, NullIsZeroOrNoValue) {
    Holder holder;
    // Set beforehand so that the null is seen to clear it.
    holder.Target = Vec3{3, 3, 3};
    Document::parse(R"({"position":null,"target":null})").get_to(holder);
    ExpectVector(holder.Position, 0, 0, 0);
    EXPECT_FALSE(holder.Target.has_value());
    ExpectVector(Document::parse("null").get<Vec3>(), 0, 0, 0);
}

TEST(XyzVector, ANonObjectIsAnErrorThatShowsTheToken) {
    const struct {
        const char* Json;
        const char* Message;
    } cases[] = {
        {"[1, 2, 3]", "Failed to read type 'Vec3'. Expected object start, got 'StartArray' <>"},
        {"5", "Failed to read type 'Vec3'. Expected object start, got 'Integer' <5>"},
        {R"("up")", "Failed to read type 'Vec3'. Expected object start, got 'String' <up>"},
        {"true", "Failed to read type 'Vec3'. Expected object start, got 'Boolean' <True>"},
    };
    for (const auto& c : cases) {
        try {
            Document::parse(c.Json).get<Vec3>();
            ADD_FAILURE() << c.Json;
        } catch (const Platform::Json::JsonError& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
}

}  // namespace
}  // namespace Platform::Json::Testing
