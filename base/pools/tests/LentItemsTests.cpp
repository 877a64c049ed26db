#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/pools/LentItems.h"

namespace Base::Pools {
namespace {

// An item the standard hash does not know, so it is found by comparison.
struct Plain {
    int Id = 0;
    bool operator==(const Plain& other) const { return Id == other.Id; }
};

static_assert(HashableItem<int>);
static_assert(!HashableItem<Plain>);

template <class T>
class LentItemsTest : public ::testing::Test {};

using ItemTypes = ::testing::Types<int, Plain>;
TYPED_TEST_SUITE(LentItemsTest, ItemTypes);

// Lends a hundred items and takes back many of them in an order that empties slots at the
// front, the back and the middle, so that the list is squeezed several times, lending
// more in between; after every step the list must equal a plain vector kept beside it.
TYPED_TEST(LentItemsTest, KeepsLendingOrderThroughRemovalsAndSqueezes) {
    LentItems<TypeParam> items;
    std::vector<TypeParam> expected;
    auto add = [&](int id) {
        items.Add(TypeParam{id});
        expected.push_back(TypeParam{id});
    };
    auto remove = [&](int id) {
        const bool present = std::find(expected.begin(), expected.end(), TypeParam{id}) != expected.end();
        EXPECT_EQ(items.Remove(TypeParam{id}), present) << id;
        std::erase(expected, TypeParam{id});
    };
    for (int id = 0; id < 100; ++id) add(id);
    for (int id = 0; id < 100; id += 3) remove(id);
    for (int id = 100; id < 120; ++id) add(id);
    for (int id = 99; id >= 40; --id) remove(id);
    remove(1000);  // never lent
    remove(1);
    remove(1);  // already back
    for (int id = 120; id < 125; ++id) add(id);
    for (int id = 0; id < 40; ++id) {
        if (id % 2 == 0) remove(id);
    }

    EXPECT_EQ(items.Items(), expected);
    EXPECT_EQ(items.Count(), expected.size());
    for (int id = 0; id < 125; ++id) {
        const bool present = std::find(expected.begin(), expected.end(), TypeParam{id}) != expected.end();
        EXPECT_EQ(items.Contains(TypeParam{id}), present) << id;
    }
    for (const TypeParam& item : expected) {
        const TypeParam copy = item;
        EXPECT_TRUE(items.Remove(copy));
    }
    EXPECT_TRUE(items.Items().empty());
    items.Add(TypeParam{7});
    EXPECT_EQ(items.Items(), std::vector<TypeParam>{TypeParam{7}});
}

}  // namespace
}  // namespace Base::Pools
