/*
 * Declares a small class hierarchy with its descriptions and checks what the reflection queries
 * make of it. Each KorvoDescribe names a class's bases and members; ReflectionHelper answers from
 * these for a type known at compile time, while TypeCatalog keeps a TypeInfo for each added type
 * and answers at run time. The hierarchy mixes abstract, concrete, doubly derived and undescribed
 * classes. The expected lists follow the order of the descriptions and of the Add calls, so
 * reordering either changes the results.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "base/utils/MarkerAttributes.h"
#include "base/utils/ReflectionHelper.h"
#include "base/utils/TypeCatalog.h"
#include "base/utils/TypeDescription.h"

// Named (not anonymous) so that the catalog's type names read plainly.
namespace Base::Utils::Testing {

struct ShownAttribute : Attribute {};
struct HiddenAttribute : Attribute {};
// Lacks the Attribute base, so it serves as the mark that the queries must refuse.
struct NotAnAttribute {};

class IHandler {
public:
    virtual ~IHandler() = default;
    virtual std::string Handle() const = 0;

    static constexpr auto KorvoDescribe() { return DescribeType<IHandler>(); }
};

// Has no description on purpose, yet VisitHandler names it as a base, so it can still be searched
// for and created as.
class ITracked {
public:
    virtual ~ITracked() = default;
    virtual int Track() const = 0;
};

// Abstract: it leaves Handle to the concrete handlers.
class BaseHandler : public IHandler {
public:
    std::string Name = "base";

    // As a member function this may take the addresses of private and protected members. A member
    // pointer does not carry its access level, so the level is passed by hand; it decides whether
    // derived levels list the field again. The reported name is the string, hence "Count" for
    // _count.
    static constexpr auto KorvoDescribe() {
        return DescribeType<BaseHandler, IHandler>(
            DescribeField<TrackableMemberAttribute>("Name", &BaseHandler::Name),
            DescribeField("Count", &BaseHandler::_count, MemberAccess::Private),
            DescribeField("Weight", &BaseHandler::Weight, MemberAccess::Protected),
            DescribeMethod<ShownAttribute>("OnShown", &BaseHandler::OnShown, MemberAccess::Private));
    }

protected:
    int Weight = 2;

private:
    void OnShown() { ++_count; }
    int _count = 0;
};

// Two bases with virtual functions, so that each sits at its own offset in the object.
class VisitHandler : public BaseHandler, public ITracked {
public:
    std::string Target = "castle";
    std::optional<std::string> Hat;
    // Carries no mark, so it is listed among the fields but skipped when the trackable ones are
    // visited.
    bool IsFirstTimeUser = true;

    std::string Handle() const override { return "visit " + Target; }
    int Track() const override { return 7; }

    static constexpr auto KorvoDescribe() {
        return DescribeType<VisitHandler, BaseHandler, ITracked>(
            DescribeField<TrackableMemberAttribute>("Target", &VisitHandler::Target),
            DescribeField<TrackableMemberAttribute, StringGuidAttribute>("Hat", &VisitHandler::Hat),
            DescribeField("IsFirstTimeUser", &VisitHandler::IsFirstTimeUser));
    }
};

class QuestHandler : public BaseHandler {
public:
    std::string Handle() const override { return "quest"; }

    static constexpr auto KorvoDescribe() { return DescribeType<QuestHandler, BaseHandler>(); }
};

// Inherits its base's description but has none of its own.
class UndescribedHandler : public BaseHandler {
public:
    // Makes the class concrete, so its absence from the catalog's results comes from never being
    // added and not from being abstract.
    std::string Handle() const override { return "undescribed"; }
};

class Unrelated {
public:
    // The default argument makes the class default constructible, which is enough for the catalog
    // to create it.
    explicit Unrelated(int value = 0) : Value(value) {}
    int Value;
    // The address of a static method is a plain function pointer and not a member pointer, so
    // describing it covers the second form.
    static void Reset() {}

    static constexpr auto KorvoDescribe() {
        return DescribeType<Unrelated>(DescribeField("Value", &Unrelated::Value),
                                       DescribeMethod<HiddenAttribute>("Reset", &Unrelated::Reset));
    }
};

// Whether asking about methods marked with A compiles at all.
template <typename T, typename A>
concept CanAskForMethodsWith = requires {
    ReflectionHelper::HasMethodWithAttribute<T, A>();
};

namespace {

std::vector<std::string> NamesOf(const std::vector<FieldInfo>& fields) {
    std::vector<std::string> names;
    for (const FieldInfo& field : fields) names.emplace_back(field.Name);
    return names;
}

std::vector<std::string> NamesOf(const std::vector<const TypeInfo*>& types) {
    std::vector<std::string> names;
    for (const TypeInfo* type : types) names.push_back(type->Name);
    return names;
}

// Everything here is settled by the compiler, so the test has passed once the file builds. A type
// is in one of three states: described itself, inheriting a description, or without one;
// InheritsDescription is false for the first and the last.
TEST(TypeDescriptions, ATypeIsDescribedOnlyByItsOwnDescription) {
    static_assert(DescribedType<VisitHandler>);
    static_assert(DescribedType<IHandler>);
    static_assert(!DescribedType<UndescribedHandler>, "the base's description is not its own");
    static_assert(InheritsDescription<UndescribedHandler>);
    static_assert(!InheritsDescription<VisitHandler> && !InheritsDescription<ITracked>);
    static_assert(!DescribedType<ITracked>);
    // The refusal has to be a constraint on the function for the concept to turn it into false; an
    // assertion inside the function's body would stop the build instead.
    static_assert(!CanAskForMethodsWith<VisitHandler, NotAnAttribute>, "only attributes mark members");
    static_assert(CanAskForMethodsWith<VisitHandler, ShownAttribute>);
}

TEST(ReflectionHelper, MarkedMethodsAreFoundOnTheTypeAndItsBases) {
    struct Case {
        const char* name;
        bool found;
        bool expected;
    };
    // The mark and the type are template arguments and cannot vary in a loop, so each answer is
    // computed while the table is built.
    const Case cases[] = {
        {"a private method of a base", ReflectionHelper::HasMethodWithAttribute<VisitHandler, ShownAttribute>(), true},
        {"the base itself", ReflectionHelper::HasMethodWithAttribute<BaseHandler, ShownAttribute>(), true},
        {"another mark", ReflectionHelper::HasMethodWithAttribute<VisitHandler, HiddenAttribute>(), false},
        {"a base above the declaring one", ReflectionHelper::HasMethodWithAttribute<IHandler, ShownAttribute>(), false},
        {"a static method", ReflectionHelper::HasMethodWithAttribute<Unrelated, HiddenAttribute>(), true},
        {"a type without its own description still has its base's",
         ReflectionHelper::HasMethodWithAttribute<UndescribedHandler, ShownAttribute>(), true},
        {"a type with no description at all", ReflectionHelper::HasMethodWithAttribute<ITracked, ShownAttribute>(),
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.name;
    static_assert(ReflectionHelper::HasMethodWithAttribute<VisitHandler, ShownAttribute>(), "a constant");
}

TEST(ReflectionHelper, InstanceFieldsAreListedPerLevelWithTheNonPrivateInheritedOnesAgain) {
    const auto fields = ReflectionHelper::GetAllInstanceFields<VisitHandler>();
    // VisitHandler's level sees its own and BaseHandler's public and protected fields;
    // BaseHandler's level all of its own; IHandler has none.
    EXPECT_EQ(NamesOf(fields), (std::vector<std::string>{"Target", "Hat", "IsFirstTimeUser", "Name", "Weight", "Name",
                                                         "Count", "Weight"}));
    // Stops the test here on a wrong size, since the checks below index into the list.
    ASSERT_EQ(fields.size(), 8u);
    // Index 3 is Name as seen from VisitHandler's level; it still reports the class that declares
    // it.
    EXPECT_EQ(fields[3].DeclaringType, std::type_index(typeid(BaseHandler)));
    EXPECT_EQ(fields[1].FieldType, std::type_index(typeid(std::optional<std::string>)));
    EXPECT_TRUE(fields[1].HasAttribute<StringGuidAttribute>());
    EXPECT_TRUE(fields[1].HasAttribute<TrackableMemberAttribute>());
    EXPECT_FALSE(fields[2].HasAttribute<TrackableMemberAttribute>());
    EXPECT_EQ(fields[6].Access, MemberAccess::Private);
    EXPECT_TRUE(ReflectionHelper::GetAllInstanceFields<ITracked>().empty()) << "not described";
    // Two inherited fields at its own level and three at BaseHandler's make five; the private
    // Count shows only where it is declared.
    EXPECT_EQ(NamesOf(ReflectionHelper::GetAllInstanceFields<UndescribedHandler>()),
              (std::vector<std::string>{"Name", "Weight", "Name", "Count", "Weight"}))
        << "its own level sees what it inherits";
}

TEST(ReflectionHelper, TrackableMembersAreVisitedWithTheirValuesOwnFirst) {
    VisitHandler handler;
    // Differs from the default "base", so the result shows that values are read from this object.
    handler.Name = "visitor";
    std::map<std::string, std::string> properties;
    std::vector<std::string> order;
    // The visitor is called with each field's real type, and Name arrives once, although the field
    // list above holds it twice.
    ReflectionHelper::ForEachFieldWithAttribute<TrackableMemberAttribute>(
        handler, [&]<typename V>(std::string_view name, const V& value) {
            order.emplace_back(name);
            // The choice must be made at compile time: a string cannot be tested or dereferenced
            // like an optional, and an optional cannot be assigned to a string, so neither branch
            // compiles for both types.
            if constexpr (std::is_same_v<V, std::optional<std::string>>) {
                properties[std::string(name)] = value ? *value : "None";
            } else {
                properties[std::string(name)] = value;
            }
        });
    // The order is kept in a vector because the map sorts by key and would give Hat, Name, Target.
    EXPECT_EQ(order, (std::vector<std::string>{"Target", "Hat", "Name"}));
    EXPECT_EQ(properties,
              (std::map<std::string, std::string>{{"Target", "castle"}, {"Hat", "None"}, {"Name", "visitor"}}));
}

class TypeCatalogs : public ::testing::Test {
protected:
    TypeCatalogs() {
        // VisitHandler goes in before QuestHandler, and the searches below expect that order.
        // Unrelated shares the "world" module but none of the bases, so it must not turn up among
        // the handlers.
        catalog.Add<IHandler>().Add<BaseHandler>().Add<VisitHandler>("world").Add<Unrelated>("world").Add<QuestHandler>(
            "quests");
    }

    TypeCatalog catalog;
};

TEST_F(TypeCatalogs, DerivedTypesAreTheConcreteOnesInTheOrderTheyWereAdded) {
    const std::string visit = "Base::Utils::Testing::VisitHandler";
    const std::string quest = "Base::Utils::Testing::QuestHandler";
    using Names = std::vector<std::string>;
    EXPECT_EQ(NamesOf(catalog.FindDerivedTypes<IHandler>()), (Names{visit, quest})) << "no abstract class";
    EXPECT_EQ(NamesOf(catalog.FindDerivedTypes<BaseHandler>()), (Names{visit, quest}));
    // ITracked itself was never added; the match comes from the bases that VisitHandler's
    // description names.
    EXPECT_EQ(NamesOf(catalog.FindDerivedTypes<ITracked>()), (Names{visit})) << "an undescribed base counts";
    EXPECT_EQ(NamesOf(catalog.FindDerivedTypes<VisitHandler>()), (Names{visit})) << "a concrete type is its own";
    EXPECT_EQ(NamesOf(catalog.FindDerivedTypes<IHandler>("quests")), (Names{quest}));
    EXPECT_EQ(NamesOf(catalog.FindDerivedTypes<IHandler>("nowhere")), (Names{}));
    EXPECT_TRUE(catalog.FindDerivedTypes<UndescribedHandler>().empty());
}

TEST_F(TypeCatalogs, ATypeCreatesItselfAsAnyTypeItDerivesFrom) {
    const TypeInfo* visit = catalog.Find<VisitHandler>();
    ASSERT_NE(visit, nullptr);
    const std::shared_ptr<IHandler> handler = visit->Create<IHandler>();
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->Handle(), "visit castle");
    // The ITracked part does not start where the object does, so the pointer has to be converted
    // through the real type for the call to reach Track.
    const std::shared_ptr<ITracked> tracked = visit->Create<ITracked>();
    ASSERT_NE(tracked, nullptr);
    EXPECT_EQ(tracked->Track(), 7) << "the second base, at its own offset";
    EXPECT_EQ(visit->Create<Unrelated>(), nullptr) << "not a base";
    // The abstract class is in the catalog and can be found, but asking it for an object gives
    // null.
    EXPECT_EQ(catalog.Find<BaseHandler>()->Create<IHandler>(), nullptr) << "abstract";
    EXPECT_NE(catalog.Find<Unrelated>()->Create<Unrelated>(), nullptr) << "default arguments are enough";
}

TEST_F(TypeCatalogs, LooksTypesUpByTheirRunTimeType) {
    std::unique_ptr<IHandler> held = std::make_unique<QuestHandler>();
    // Dereferencing matters: typeid of a polymorphic object yields its dynamic type, QuestHandler,
    // while typeid of the pointer would yield the pointer's type.
    const TypeInfo* quest = catalog.Find(typeid(*held));
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->Module, "quests");
    // QuestHandler describes no methods itself; the mark is found on BaseHandler's OnShown.
    EXPECT_TRUE(quest->HasMethodWithAttribute<ShownAttribute>());
    EXPECT_FALSE(quest->HasMethodWithAttribute<HiddenAttribute>());
    EXPECT_EQ(NamesOf(quest->InstanceFields), (std::vector<std::string>{"Name", "Weight", "Name", "Count", "Weight"}));
    EXPECT_EQ(catalog.Find<UndescribedHandler>(), nullptr);
    // A type can be added once only, even when the second call names another module than the
    // first.
    EXPECT_THROW(catalog.Add<QuestHandler>(), std::logic_error);
}

}  // namespace
}  // namespace Base::Utils::Testing
