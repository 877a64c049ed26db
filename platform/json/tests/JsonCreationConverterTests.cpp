/*
 * Checks reading of polymorphic objects through a converter that picks the concrete type from a
 * discriminator in the JSON. Create only chooses the type; the members are then read by that
 * type's own table. Board holds the pointers under test, and Describe turns what was read into
 * short texts to compare. Writing through the converter is expected to throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Json/Json.h"
#include "TestTypes.h"

namespace Platform::Json::Testing {

struct Criteria {
    // Makes the type polymorphic, which dynamic_cast needs, and lets a unique_ptr to the base
    // delete a derived object correctly.
    virtual ~Criteria() = default;
    std::string Kind;
};
struct VisitCriteria : Criteria {
    std::string Target;
};
struct CollectCriteria : Criteria {
    int Amount = 0;
    // Not zero, so that a coordinate missing from the JSON shows up as 1 rather than as a reset
    // value.
    Vec3 Where{1, 1, 1};
    StandardState State = StandardState::Unknown;
};
KORVO_JSON_MEMBERS(Criteria, Platform::Json::Member("Kind", &Criteria::Kind))
KORVO_JSON_MEMBERS(VisitCriteria, Platform::Json::Member("Kind", &VisitCriteria::Kind),
                   Platform::Json::Member("Target", &VisitCriteria::Target))
KORVO_JSON_MEMBERS(CollectCriteria, Platform::Json::Member("Kind", &CollectCriteria::Kind),
                   Platform::Json::Member("Amount", &CollectCriteria::Amount),
                   Platform::Json::Member("Where", &CollectCriteria::Where),
                   Platform::Json::Member("State", &CollectCriteria::State))

// Chooses by "Kind"; "explode" stands for a Create that fails.
class CriteriaJsonConverter final : public Platform::Json::JsonCreationConverter<Criteria> {
protected:
    Platform::Json::JsonCreation<Criteria> Create(const Document& jObject) const override {
        // A missing Kind gives an empty string, which matches no branch and ends at the empty
        // result. A Kind that is not a string makes value() throw.
        const std::string kind = jObject.value("Kind", std::string());
        if (kind == "visit") return Platform::Json::JsonCreation<Criteria>::Of<VisitCriteria>();
        if (kind == "collect") return Platform::Json::JsonCreation<Criteria>::Of<CollectCriteria>();
        if (kind == "explode") throw std::runtime_error("no criteria for explode");
        // An empty JsonCreation means that no type was chosen; as a list element it reads as null.
        return {};
    }
};

// The pointer parameter is unnamed and unused: its type alone selects this overload. It stands in
// the namespace of Criteria, where argument-dependent lookup can find it. The converter is built
// on the first call and shared after that.
const Platform::Json::JsonCreationConverter<Criteria>& KorvoJsonCreationConverter(const Criteria*) {
    static const CriteriaJsonConverter converter;
    return converter;
}

namespace {

// Items and Main are declared with the base type and go through the converter; Plain is declared
// with a derived type and does not.
struct Board {
    std::vector<std::shared_ptr<Criteria>> Items;
    std::unique_ptr<Criteria> Main;
    std::shared_ptr<VisitCriteria> Plain;
};
KORVO_JSON_MEMBERS(Board, Platform::Json::Member("Items", &Board::Items), Platform::Json::Member("Main", &Board::Main),
                   Platform::Json::Member("Plain", &Board::Plain))

// "visit:<target>", "collect:<amount>" or "null".
std::string Describe(const Criteria* criteria) {
    // Tested first so that an entry that could not be read is told apart from a plain Criteria,
    // which falls through to the last line.
    if (!criteria) return "null";
    if (const auto* visit = dynamic_cast<const VisitCriteria*>(criteria)) return "visit:" + visit->Target;
    if (const auto* collect = dynamic_cast<const CollectCriteria*>(criteria))
        return "collect:" + std::to_string(collect->Amount);
    return "criteria";
}

TEST(JsonCreationConverter, AnElementThatCannotBeReadBecomesANullEntryAndTheRestAreKept) {
    struct Case {
        const char* name;
        const char* element;
        const char* read;
    };
    // The first two elements are readable; the others fail at different stages: choosing the type,
    // creating it, filling its members, or not being an object at all.
    const Case cases[] = {
        {"chosen and filled", R"({"Kind":"visit","Target":"castle"})", "visit:castle"},
        {"another type", R"({"Amount":3,"Kind":"collect"})", "collect:3"},
        {"no type chosen", R"({"Kind":"unknown"})", "null"},
        {"no discriminator", R"({"Target":"castle"})", "null"},
        {"Create throws", R"({"Kind":"explode"})", "null"},
        {"a member of the wrong type", R"({"Kind":"visit","Target":5})", "null"},
        {"an unknown enumeration text", R"({"Kind":"collect","State":"learned"})", "null"},
        {"a member named twice", R"({"Kind":"visit","Target":"a","Target":"b"})", "null"},
        {"no object", "7", "null"},
        {"an array", R"([{"Kind":"visit"}])", "null"},
        {"JSON null", "null", "null"},
    };
    // All elements go into one list, so a failing one sits next to others and must not disturb
    // them.
    std::string list = "[";
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        // A length above 1 means an element already follows the bracket, so a comma is due.
        if (list.size() > 1) list += ",";
        list += c.element;
        expected.emplace_back(c.read);
    }
    list += "]";
    const auto board = Parse<Board>(std::string(R"({"Items":)") + list + "}");
    ASSERT_TRUE(board.Success()) << board.Error();
    // Must hold before the loop indexes Items by case number. A dropped element would also shift
    // every later comparison.
    ASSERT_EQ(board.Value().Items.size(), std::size(cases)) << "every element keeps its place";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Describe(board.Value().Items[i].get()), expected[i]) << cases[i].name;
    }
}

TEST(JsonCreationConverter, TheChosenTypeReadsItsMembersWithTheirOwnConversions) {
    // Where gives only y, so x has to come from the default of the newly created object.
    const auto board = Parse<Board>(
        R"({"Main":{"Kind":"collect","Amount":2,"Where":{"y":2},"State":"LEARNED_CONFIRMED"},"Items":[]})");
    ASSERT_TRUE(board.Success()) << board.Error();
    const auto* collect = dynamic_cast<const CollectCriteria*>(board.Value().Main.get());
    // dynamic_cast passes null through, so this catches both a missing Main and one of the wrong
    // type.
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->Amount, 2);
    EXPECT_EQ(collect->Kind, "collect");
    EXPECT_FLOAT_EQ(collect->Where.x, 1) << "an absent coordinate keeps the new instance's value";
    EXPECT_FLOAT_EQ(collect->Where.y, 2);
    EXPECT_EQ(collect->State, StandardState::LearnedConfirmed);
}

TEST(JsonCreationConverter, IsForExactlyItsTypeAndNeverWrites) {
    static_assert(CreationConverted<Criteria>);
    static_assert(!CreationConverted<VisitCriteria>, "a derived type is not the converter's");
    // There is no Kind here, so the converter could not have chosen a type; the read succeeds only
    // because Plain is read directly as VisitCriteria.
    const auto board = Parse<Board>(R"({"Plain":{"Target":"tower"}})");
    ASSERT_TRUE(board.Success()) << board.Error();
    ASSERT_NE(board.Value().Plain, nullptr) << "read as itself, without a discriminator";
    EXPECT_EQ(board.Value().Plain->Target, "tower");

    Board written;
    // Empty and null members can be written, since there is no object that needs the converter.
    EXPECT_EQ(Document(written).dump(), R"({"Items":[],"Main":null,"Plain":null})") << "no value is plain null";
    written.Items.push_back(std::make_shared<VisitCriteria>());
    // A single real element is enough to make writing fail, and the exception reaches the caller
    // of Serialize.
    EXPECT_THROW(Serialize(written), std::logic_error);
}

}  // namespace
}  // namespace Platform::Json::Testing
