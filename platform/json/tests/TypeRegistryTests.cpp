/*
 * Tests how polymorphic pointers go to JSON and back. A registry overload for each root type ties
 * C++ types to texts, and an object's $type key carries that text when the dynamic type differs
 * from the declared one. Reading looks the text up to choose what to create, so a type the
 * registry does not hold ends in JsonError both ways.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Json/Json.h"

namespace Platform::Json::Testing {

struct Shape {
    virtual ~Shape() = default;
    int Id = 0;
};
struct Circle : Shape {
    float Radius = 1;
};
struct Abstract {
    virtual ~Abstract() = default;
    virtual int Sides() const = 0;
};
struct Square : Abstract {
    int Sides() const override { return 4; }
};

KORVO_JSON_MEMBERS(Shape, Platform::Json::Member("Id", &Shape::Id))
KORVO_JSON_MEMBERS(Circle, Platform::Json::Member("Id", &Circle::Id), Platform::Json::Member("Radius", &Circle::Radius))
KORVO_JSON_MEMBERS(Square)

const Platform::Json::TypeRegistry<Shape>& KorvoTypeRegistry(const Shape*) {
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    // The pointer parameter only selects the overload by its type.
    static const auto registry = Platform::Json::TypeRegistry<Shape>("Shape")
                                     .Add<Shape>("Tests.Shape, Tests")
                                     .Add<Circle>("Tests.Circle, Tests");
    return registry;
}

// Abstract cannot be created, so only Square is added; an object without $type therefore has
// nothing to become and throws.
const Platform::Json::TypeRegistry<Abstract>& KorvoTypeRegistry(const Abstract*) {
    static const auto registry = Platform::Json::TypeRegistry<Abstract>("Abstract").Add<Square>("Tests.Square, Tests");
    return registry;
}

namespace {

using Platform::Json::Document;
using Platform::Json::JsonError;

struct Scene {
    std::vector<std::shared_ptr<Shape>> Shapes;
};
KORVO_JSON_MEMBERS(Scene, Platform::Json::Member("Shapes", &Scene::Shapes))

TEST(TypeRegistry, NamesOnlyTypesThatDifferFromTheDeclaredOneAndPutsTheNameFirst) {
    Scene scene;
    auto circle = std::make_shared<Circle>();
    circle->Id = 2;
    circle->Radius = 2.5f;
    // One element per case: the declared type itself gets no $type, the derived circle gets one
    // ahead of its members, and the null pointer is written as null.
    scene.Shapes = {std::make_shared<Shape>(), circle, nullptr};
    EXPECT_EQ(Document(scene).dump(),
              R"({"Shapes":[{"Id":0},{"$type":"Tests.Circle, Tests","Id":2,"Radius":2.5},null]})");
}

TEST(TypeRegistry, ReadsTheNamedTypeBackAndTheBaseWithoutAName) {
    // Here $type follows Radius, so reading must not depend on the name coming first.
    const auto scene =
        Document::parse(R"({"Shapes":[{"Id":1},{"Radius":4,"$type":"Tests.Circle, Tests"},null]})").get<Scene>();
    ASSERT_EQ(scene.Shapes.size(), 3u);
    // Compares exact types; a dynamic_cast to Shape would also accept a Circle.
    EXPECT_EQ(typeid(*scene.Shapes[0]), typeid(Shape));
    EXPECT_EQ(scene.Shapes[0]->Id, 1);
    const auto* circle = dynamic_cast<const Circle*>(scene.Shapes[1].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->Radius, 4.0f);
    EXPECT_EQ(scene.Shapes[2], nullptr);
}

TEST(TypeRegistry, UnknownMissingAndUnregisteredTypesAreErrors) {
    const struct {
        const char* Json;
        const char* Message;
    } cases[] = {
        {R"({"$type":"Tests.Oval, Tests"})", "Unknown Shape type: Tests.Oval, Tests"},
        {R"({"$type":5})", "Expected a text in $type"},
        {"[]", "Expected an object for Shape"},
    };
    for (const auto& c : cases) {
        try {
            Document::parse(c.Json).get<std::shared_ptr<Shape>>();
            // Reached only when nothing was thrown; without it such a case would pass unnoticed.
            ADD_FAILURE() << c.Json;
        } catch (const JsonError& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
    EXPECT_THROW(Document::parse("{}").get<std::unique_ptr<Abstract>>(), JsonError);
    // Adds nothing to Shape but is a distinct dynamic type, so writing it must throw instead of
    // passing it off as a Shape.
    struct Unregistered : Shape {};
    const std::shared_ptr<Shape> stray = std::make_shared<Unregistered>();
    EXPECT_THROW(Document{stray}, JsonError);
    // Inside a record being written: the half-built document must free what it held (the
    // sanitizer build reports a leak otherwise).
    Scene scene;
    // The valid circle precedes the stray one, so the failure comes with an element already
    // written.
    scene.Shapes = {std::make_shared<Circle>(), stray};
    EXPECT_THROW(Serialize(scene), JsonError);
}

TEST(TypeRegistry, AnAbstractRootReadsThroughItsNamedTypes) {
    const auto square = Document::parse(R"({"$type":"Tests.Square, Tests"})").get<std::unique_ptr<Abstract>>();
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->Sides(), 4);
    // Square has no members, which leaves $type as the only key.
    EXPECT_EQ(Document(square).dump(), R"({"$type":"Tests.Square, Tests"})");
}

}  // namespace
}  // namespace Platform::Json::Testing
