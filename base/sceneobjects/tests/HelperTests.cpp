/*
 * Tests the small helpers: two-flag indexing, order-free collection comparison, shuffling, and
 * enum metadata and value lists. The enums at the top are registered through macros at namespace
 * scope, and the enum tests read those tables back, so a change to a registered entry changes what
 * they must expect. Plain is left unregistered to cover the case of no table. The shuffle test
 * compares against a second generator with the same seed instead of a fixed output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/sceneobjects/ArrayShuffler.h"
#include "base/sceneobjects/CollectionUtilities.h"
#include "base/sceneobjects/Vector2Bool.h"
#include "base/utils/EnumExtensions.h"

namespace Base::SceneObjects::Testing {

enum class Currency { Point = 0, Coin = 1, Gem = 2 };
// Unscoped, so that A | B compiles as an integer; the result 3 matches no declared member.
enum Flags { None = 0, A = 1, B = 2 };
enum class Plain { One };

struct DisplayName {
    std::string Text;
};
struct WireName {
    std::string Text;
};

// Point carries two entries of different types, Coin has one and Gem none, which gives the lookup
// tests a hit per type, a wrong-type miss and a member with no entry.
KORVO_ENUM_METADATA(Currency, {Currency::Point, DisplayName{"Points"}}, {Currency::Point, WireName{"points"}},
                    {Currency::Coin, DisplayName{"Coins"}})
KORVO_ENUM_METADATA(Flags, {A, DisplayName{"A"}}, {B, DisplayName{"B"}})

// Declared out of numeric order, with an alias: the list keeps both as declared.
enum class Shuffled { Third = 3, First = 1, Second = 2, AlsoFirst = 1 };
KORVO_ENUM_VALUES(Shuffled, Shuffled::Third, Shuffled::First, Shuffled::Second, Shuffled::AlsoFirst)
KORVO_ENUM_VALUES(Currency, Currency::Point, Currency::Coin, Currency::Gem)

namespace {

using Base::SceneObjects::ArrayShuffler;
using Base::SceneObjects::CollectionUtilities;
using Base::SceneObjects::Vector2Bool;
using Base::Utils::EnumExtensions;

TEST(Vector2Bool, IndexesItsTwoFlagsAndRejectsAnyOtherIndex) {
    Vector2Bool flags(true, false);
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
    flags[1] = true;
    EXPECT_TRUE(flags.y);
    const Vector2Bool& constant = flags;
    for (int index : {-1, 2}) {
        try {
            flags[index] = true;
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "Invalid Vector2Bool index!");
        }
        EXPECT_THROW(static_cast<void>(constant[index]), std::out_of_range);
    }
}

TEST(CollectionUtilities, EqualRegardlessOfOrderAndSortsMutableArraysInPlace) {
    std::vector<int> first{3, 1, 2};
    std::array<int, 3> second{2, 3, 1};
    EXPECT_TRUE(CollectionUtilities::CollectionsEqual(first, second));
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3}));

    // A const vector cannot be reordered, so the comparison has to leave it as it was; the list
    // lacks the random access that std::sort needs.
    const std::vector<int> fixed{3, 1, 2};
    EXPECT_TRUE(CollectionUtilities::CollectionsEqual(fixed, std::list<int>{1, 2, 3}));
    EXPECT_EQ(fixed, (std::vector<int>{3, 1, 2}));

    EXPECT_FALSE(CollectionUtilities::CollectionsEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2, 2}));
    // Same size and same distinct values, but 1 and 2 occur a different number of times, so
    // comparing them as sets would give true.
    EXPECT_FALSE(CollectionUtilities::CollectionsEqual(std::vector<int>{1, 1, 2}, std::vector<int>{1, 2, 2}));
    EXPECT_TRUE(CollectionUtilities::CollectionsEqual(std::vector<int>{}, std::list<int>{}));
    // The comparer only orders; equality is the elements' own.
    const auto noOrder = [](int, int) { return false; };
    // This comparer treats 1 and 2 as equivalent, so judging equality by it would give true.
    EXPECT_FALSE(CollectionUtilities::CollectionsEqual(std::vector<int>{1, 2}, std::vector<int>{2, 1}, noOrder));
    const auto descending = [](const std::string& a, const std::string& b) { return a > b; };
    EXPECT_TRUE(CollectionUtilities::CollectionsEqual(std::vector<std::string>{"a", "b"},
                                                      std::vector<std::string>{"b", "a"}, descending));
}

TEST(ArrayShuffler, IsFisherYatesOverTheGivenSource) {
    std::vector<int> values{0, 1, 2, 3, 4, 5, 6, 7};
    Base::Math::Random random(11);
    ArrayShuffler::Shuffle(std::span<int>(values), random);

    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    Base::Math::Random replay(11);
    // Repeats the expected draws: i runs from 7 to 1 with an exclusive bound of i + 1, so the
    // first draw picks from 0 to 7 and an element may stay in place. Another order or number of
    // draws in Shuffle would break the match.
    for (int i = 7; i >= 1; --i) std::swap(expected[i], expected[replay.Range(0, i + 1)]);
    EXPECT_EQ(values, expected);
    std::vector<int> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    std::vector<int> single{9};
    ArrayShuffler::Shuffle(std::span<int>(single), random);
    EXPECT_EQ(single, std::vector<int>{9});
    // An empty span must simply return; there is nothing to compare.
    ArrayShuffler::Shuffle(std::span<int>(), random);
}

TEST(EnumExtensions, GetAttributeFindsMetadataByMemberAndType) {
    const DisplayName* points = EnumExtensions::GetAttribute<DisplayName>(Currency::Point);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->Text, "Points");
    EXPECT_EQ(EnumExtensions::GetAttribute<WireName>(Currency::Point)->Text, "points");
    EXPECT_EQ(EnumExtensions::GetAttribute<WireName>(Currency::Coin), nullptr);
    EXPECT_EQ(EnumExtensions::GetAttribute<DisplayName>(Currency::Gem), nullptr);
    EXPECT_EQ(EnumExtensions::GetAttribute<DisplayName>(Plain::One), nullptr);  // no table at all
    // The same address on a second lookup: callers get a pointer to a stored entry, not a fresh
    // copy per call.
    EXPECT_EQ(EnumExtensions::GetAttribute<DisplayName>(Currency::Point), points);
}

TEST(EnumExtensions, GetEnumValuesListsTheDeclaredMembersInDeclarationOrder) {
    static_assert(EnumExtensions::GetEnumValues<Currency>().size() == 3, "a constant, sized by its list");
    EXPECT_EQ(EnumExtensions::GetEnumValues<Currency>(),
              (std::array<Currency, 3>{Currency::Point, Currency::Coin, Currency::Gem}));
    // First stands in for AlsoFirst because both have the value 1 and compare equal.
    EXPECT_EQ(EnumExtensions::GetEnumValues<Shuffled>(),
              (std::array<Shuffled, 4>{Shuffled::Third, Shuffled::First, Shuffled::Second, Shuffled::First}));
    static_assert(Base::Utils::HasEnumValues<Currency>);
    static_assert(!Base::Utils::HasEnumValues<Plain>, "no list, no values");
}

TEST(EnumExtensions, ACombinationOfFlagsHasNoneAndTheMissIsCached) {
    EXPECT_EQ(EnumExtensions::GetAttribute<DisplayName>(static_cast<Flags>(A | B)), nullptr);
    EXPECT_EQ(EnumExtensions::GetAttribute<DisplayName>(B)->Text, "B");

    // The registered table lives as long as the process, so a repeated run finds its
    // cache filled already; a table of the same entries shows the miss being cached.
    const Base::Utils::EnumMetadata<Flags> table{{A, DisplayName{"A"}}, {B, DisplayName{"B"}}};
    EXPECT_EQ(table.Find<DisplayName>(static_cast<Flags>(A | B)), nullptr);
    // One cached result after the first miss and still one after the second, so the repeat adds no
    // entry.
    EXPECT_EQ(table.CachedCount(), 1u);
    EXPECT_EQ(table.Find<DisplayName>(static_cast<Flags>(A | B)), nullptr);
    EXPECT_EQ(table.CachedCount(), 1u);
}

}  // namespace
}  // namespace Base::SceneObjects::Testing
