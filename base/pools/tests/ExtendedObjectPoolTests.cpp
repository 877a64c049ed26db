/*
 * Exercises the pool and its handles through the order of hook calls, the counts and the identity
 * of the items lent. The fixture's factory and hooks append to shared records, which the tests
 * clear just before the step they examine. Tests that need a hook to throw or to call back into
 * the pool build their own pool instead. Items are mostly raw pointers owned by the fixture, so a
 * destroyed item can still be compared; the last test uses shared pointers to watch real
 * lifetimes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Testing/RecordingLogHandler.h"
#include "base/collections/ArgumentException.h"
#include "base/pools/ExtendedObjectPool.h"

namespace Base::Pools {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Item {
    int Id;
};

// Makes numbered items and writes down every hook call as "<hook> <id>".
class PoolTest : public ::testing::Test {
protected:
    std::unique_ptr<ExtendedObjectPool<Item*>> MakePool(ObjectPoolSettings settings = {}) {
        return std::make_unique<ExtendedObjectPool<Item*>>(
            [this] {
                // The id is the number of items made before this one, so ids run 0, 1, 2 in order
                // of making. Each item has its own allocation, so the pointers handed out stay
                // valid when the vector grows.
                _made.push_back(std::make_unique<Item>(Item{static_cast<int>(_made.size())}));
                return _made.back().get();
            },
            [this](Item* item) { _calls.push_back("get " + std::to_string(item->Id)); },
            [this](Item* item) { _calls.push_back("release " + std::to_string(item->Id)); },
            [this](Item* item) { _calls.push_back("destroy " + std::to_string(item->Id)); }, settings);
    }

    static void ExpectCounts(const ExtendedObjectPool<Item*>& pool, int all, int active, int inactive) {
        EXPECT_EQ(pool.CountAll(), all);
        EXPECT_EQ(pool.CountActive(), active);
        EXPECT_EQ(pool.CountInactive(), inactive);
        // The pool derives CountActive from the items made and the free ones, but keeps the lent
        // list separately; this checks that the two agree.
        EXPECT_EQ(static_cast<int>(pool.GetActiveItems().size()), active);
    }

    // Owns the items for the whole test. The destroy hook only writes a line, so pointers to
    // destroyed items remain valid.
    std::vector<std::unique_ptr<Item>> _made;
    std::vector<std::string> _calls;
    Platform::Testing::ScopedRecordingLogHandler _log;
};

TEST_F(PoolTest, LendsFreeItemsAgainAndTakesEachItemBackOnce) {
    auto pool = MakePool();
    Item* a = pool->Get();
    Item* b = pool->Get();
    Item* c = pool->Get();
    EXPECT_THAT(pool->GetActiveItems(), ElementsAre(a, b, c));

    pool->Release(a);
    pool->Release(b);
    pool->Release(c);
    pool->Release(c);  // already back
    Item never{99};
    pool->Release(&never);  // never lent
    ExpectCounts(*pool, 3, 0, 3);
    EXPECT_FALSE(pool->Contains(c));

    // The slot took the first item back while it was empty; the list is last in, first out.
    EXPECT_EQ(pool->Get(), a);
    // After the three releases the slot holds a and the list holds b, c. Get empties the slot
    // first and then takes from the end of the list, hence a, c, b.
    EXPECT_EQ(pool->Get(), c);
    EXPECT_EQ(pool->Get(), b);
    EXPECT_EQ(_made.size(), 3u);
    EXPECT_THAT(_calls, ElementsAre("get 0", "get 1", "get 2", "release 0", "release 1", "release 2", "get 0", "get 2",
                                    "get 1"));
    pool->Release(b);
    EXPECT_EQ(pool->Get(), b);
    EXPECT_THAT(_log.Entries(), IsEmpty());
}

TEST_F(PoolTest, ReleaseAllKeepsMaxSizeFreeItemsAndDestroysTheRest) {
    // Item 0 goes to the slot and item 1 to the list. That makes two free items, so item 2 finds
    // no room and is destroyed after its release hook.
    auto pool = MakePool({.MaxSize = 2});
    (void)pool->Get();
    (void)pool->Get();
    (void)pool->Get();
    _calls.clear();

    pool->ReleaseAll();

    EXPECT_THAT(_calls, ElementsAre("release 0", "release 1", "release 2", "destroy 2"));
    ExpectCounts(*pool, 2, 0, 2);
    _calls.clear();
    pool->ReleaseAll();
    EXPECT_THAT(_calls, IsEmpty());
}

TEST_F(PoolTest, APreFilledPoolHoldsItsCapacityFree) {
    // The constructor gets all five items before it releases any; releasing each at once would
    // lend the same item five times and make only one.
    auto pool = MakePool({.DefaultCapacity = 5, .MaxSize = 5, .FillToCapacity = true});
    EXPECT_EQ(_made.size(), 5u);
    EXPECT_EQ(
        std::count_if(_calls.begin(), _calls.end(), [](const std::string& call) { return call.starts_with("get"); }),
        5);
    EXPECT_EQ(std::count_if(_calls.begin(), _calls.end(),
                            [](const std::string& call) { return call.starts_with("release"); }),
              5);
    ExpectCounts(*pool, 5, 0, 5);
}

TEST_F(PoolTest, HooksMayLendAndReleaseDuringReleaseAll) {
    // The release hook needs the pool it belongs to, so the pointer is filled in once the pool
    // exists and before anything is released.
    ExtendedObjectPool<Item*>* self = nullptr;
    Item* lentByHook = nullptr;
    ExtendedObjectPool<Item*> pool(
        [this] {
            _made.push_back(std::make_unique<Item>(Item{static_cast<int>(_made.size())}));
            return _made.back().get();
        },
        {},
        [&](Item* item) {
            // Releasing the first item lends a new one and gives back the second early.
            if (item->Id != 0) return;
            // Item 0 is not in the free store until its release hook returns, so this Get makes
            // item 3. ReleaseAll works from a copy of the lent list, so item 3 stays lent, and
            // item 1, already given back here, is skipped when its turn comes.
            lentByHook = self->Get();
            self->Release(_made[1].get());
        },
        {});
    self = &pool;
    (void)pool.Get();
    (void)pool.Get();
    (void)pool.Get();

    pool.ReleaseAll();

    ASSERT_NE(lentByHook, nullptr);
    EXPECT_THAT(pool.GetActiveItems(), ElementsAre(lentByHook));
    EXPECT_EQ(pool.CountActive(), 1);
}

TEST_F(PoolTest, AFailingHookIsLoggedAndTheItemHasLeftTheLentList) {
    ExtendedObjectPool<Item*> pool(
        [this] {
            _made.push_back(std::make_unique<Item>(Item{0}));
            return _made.back().get();
        },
        {}, [](Item*) { throw std::runtime_error("release hook broke"); }, {});
    Item* item = pool.Get();

    EXPECT_NO_THROW(pool.Release(item));

    // The pool takes the item off the lent list before it calls the hook, so the throw cannot
    // leave it there.
    EXPECT_FALSE(pool.Contains(item));
    EXPECT_THAT(_log.ExceptionMessages(), ElementsAre("release hook broke"));
}

TEST_F(PoolTest, FailuresOfMakingAnItemReachTheCaller) {
    ExtendedObjectPool<Item*> pool([]() -> Item* { throw std::runtime_error("cannot make"); }, {}, {}, {});
    EXPECT_THROW((void)pool.Get(), std::runtime_error);
    // A MaxSize of 0 is refused while the pool is being constructed, before the factory is called.
    EXPECT_THROW(ExtendedObjectPool<Item*>([] { return nullptr; }, {}, {}, {}, {.MaxSize = 0}),
                 Base::Collections::ArgumentException);
}

// DestroyAll tears the pool down while items are still out: the counts keep counting
// them, and when they come back they are destroyed instead of being lent again.
TEST_F(PoolTest, ItemsLentAcrossDestroyAllAreCountedAndDestroyedWhenTheyComeBack) {
    auto pool = MakePool();
    Item* a = pool->Get();
    Item* b = pool->Get();
    pool->Release(b);
    _calls.clear();

    pool->DestroyAll();

    EXPECT_THAT(_calls, ElementsAre("destroy 1"));
    ExpectCounts(*pool, 1, 1, 0);
    EXPECT_TRUE(pool->Contains(a));

    // The item was noted as lent by DestroyAll, so it is discarded: the release hook runs, then
    // the destroy hook, and it never becomes free.
    pool->Release(a);

    EXPECT_THAT(_calls, ElementsAre("destroy 1", "release 0", "destroy 0"));
    ExpectCounts(*pool, 0, 0, 0);
    Item* fresh = pool->Get();
    // Both old items are still allocated in the fixture, so a new item cannot share their address
    // and the comparison is meaningful.
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    pool->Release(fresh);  // lent after the teardown: kept as usual
    ExpectCounts(*pool, 1, 0, 1);
}

TEST_F(PoolTest, AHandleGivesItsItemBackOnceEvenWhenThePoolLendsItAgain) {
    auto pool = MakePool();
    ExtendedPooledObject<Item*> first = pool->GetPooled();
    Item* item = first.Item();
    EXPECT_TRUE(first.IsLent());

    first.Dispose();
    ExtendedPooledObject<Item*> second = pool->GetPooled();
    ASSERT_EQ(second.Item(), item);
    // The first handle gave up its claim on the earlier Dispose, so this call must not take the
    // item away from the second.
    first.Dispose();

    EXPECT_TRUE(pool->Contains(item));
    {
        ExtendedPooledObject<Item*> moved = std::move(second);
        second.Dispose();  // moved from: holds nothing
        EXPECT_TRUE(pool->Contains(item));
    }
    // The end of the block destroyed the handle that was moved into, and that gave the item back.
    EXPECT_FALSE(pool->Contains(item));
    ExpectCounts(*pool, 1, 0, 1);
}

TEST_F(PoolTest, AHandleThatOutlivesItsPoolLeavesThePoolAlone) {
    auto pool = MakePool();
    ExtendedPooledObject<Item*> handle = pool->GetPooled();
    Item* item = handle.Item();
    _calls.clear();

    // Destroying the pool expires the weak reference in the handle and calls no hook for the item
    // still lent.
    pool.reset();
    EXPECT_FALSE(handle.IsLent());
    handle.Dispose();  // the pool's memory is gone; the sanitizer sees any touch

    EXPECT_THAT(_calls, IsEmpty());
    EXPECT_EQ(handle.Item(), item);
}

TEST(ExtendedObjectPool, SharedPointerItemsAreFreedWithTheirLastHolder) {
    std::weak_ptr<int> watched;
    {
        ExtendedObjectPool<std::shared_ptr<int>> pool([] { return std::make_shared<int>(7); }, {}, {}, {});
        ExtendedPooledObject<std::shared_ptr<int>> handle = pool.GetPooled();
        watched = handle.Item();
        handle.Dispose();
        EXPECT_EQ(pool.CountInactive(), 1);
        pool.DestroyAll();
        EXPECT_EQ(pool.CountAll(), 0);
        // DestroyAll dropped the pool's own copies, which leaves the handle's copy as the last
        // holder until the block ends.
        EXPECT_FALSE(watched.expired());  // the handle still reads its item
    }
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace Base::Pools
