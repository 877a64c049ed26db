/*
 * Checks the shuffled order through the indices a list hands out: a full turn holds each index
 * once and repeats unchanged, equal seeds give equal orders, and a count below one is refused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "base/collections/ArgumentException.h"
#include "base/collections/CircularRandomList.h"
#include "base/math/Random.h"

namespace Base::Collections {
namespace {

using ::testing::UnorderedElementsAre;

std::vector<int> Take(CircularRandomList& list, int count) {
    std::vector<int> taken;
    for (int i = 0; i < count; ++i) taken.push_back(list.GetNext());
    return taken;
}

TEST(CircularRandomList, RepeatsOneShuffledOrderOfEveryIndex) {
    Base::Math::Random random(20240611);
    CircularRandomList list(4, random);

    const std::vector<int> first = Take(list, 4);
    EXPECT_THAT(first, UnorderedElementsAre(0, 1, 2, 3));
    for (int round = 0; round < 3; ++round) EXPECT_EQ(Take(list, 4), first);

    CircularRandomList single(1, random);
    // With one index, the value popped from the front is pushed back and read again.
    EXPECT_EQ(Take(single, 3), (std::vector<int>{0, 0, 0}));
}

TEST(CircularRandomList, TheOrderFollowsTheGeneratorsSeed) {
    // Two generators are needed: building a list draws from its generator, so a second list built
    // on the same one would start from a later state.
    Base::Math::Random a(7);
    Base::Math::Random b(7);
    CircularRandomList first(12, a);
    CircularRandomList second(12, b);
    EXPECT_EQ(Take(first, 12), Take(second, 12));
}

TEST(CircularRandomList, RefusesACountBelowOne) {
    Base::Math::Random random(1);
    for (const int count : {0, -3}) {
        try {
            CircularRandomList list(count, random);
            ADD_FAILURE() << "count " << count << " was accepted";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), "count");
            EXPECT_EQ(e.Message(), "Count must be greater than zero.");
            EXPECT_STREQ(e.what(), "Count must be greater than zero. (Parameter 'count')");
        }
    }
}

}  // namespace
}  // namespace Base::Collections
