// The generic pool: reuse, the callbacks, the maximum size and a double return.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/ObjectPool.h"

using namespace Engine;

namespace {

// Pools of plain ints run with callbacks that only count, and the tests compare those tallies with
// the pool's own figures. The callbacks hold a reference to a Counts, which must therefore be
// declared before its pool: the pool's destructor still calls onDestroy.
struct Counts {
    int created = 0, taken = 0, returned = 0, destroyed = 0;
};

ObjectPool<int>::Callbacks Recording(Counts& n, std::size_t maxSize) {
    // Items are numbered 1, 2, 3 as they are made, so equal values mean the same item.
    return {.create = [&n] { return ++n.created; },
            .onTake = [&n](int&) { ++n.taken; },
            .onReturn = [&n](int&) { ++n.returned; },
            .onDestroy = [&n](int&) { ++n.destroyed; },
            .initialCapacity = 10,
            .maxSize = maxSize};
}

TEST(ObjectPoolTest, AReturnedItemIsHandedOutAgain) {
    Counts n;
    ObjectPool<int> pool(Recording(n, 10));
    int a = pool.Take();
    int b = pool.Take();
    EXPECT_EQ(pool.CountActive(), 2u);
    pool.Return(a);
    EXPECT_EQ(pool.CountInactive(), 1u);
    // Two are made and one comes back, so the third take needs no new item: 2 created, 3 taken.
    EXPECT_EQ(pool.Take(), a);
    EXPECT_EQ(n.created, 2);
    EXPECT_EQ(n.taken, 3);
    EXPECT_EQ(n.returned, 1);
    EXPECT_EQ(pool.CountAll(), 2u);
    (void)b;
}

TEST(ObjectPoolTest, ReturnsBeyondTheMaximumAreDestroyed) {
    Counts n;
    {
        ObjectPool<int> pool(Recording(n, 2));
        std::vector<int> items{pool.Take(), pool.Take(), pool.Take()};
        for (int i : items) pool.Return(i);
        EXPECT_EQ(n.destroyed, 1);
        EXPECT_EQ(pool.CountInactive(), 2u);
        EXPECT_EQ(pool.CountAll(), 2u);
    }
    EXPECT_EQ(n.destroyed, 3);  // the pool's end destroys what it kept
}

TEST(ObjectPoolTest, ReturningAFreeItemIsRefused) {
    Counts n;
    ObjectPool<int> pool(Recording(n, 10));
    int a = pool.Take();
    pool.Return(a);
    // The refusal comes before onReturn and before the item is stored again; otherwise two takers
    // could be given the same one.
    EXPECT_THROW(pool.Return(a), std::logic_error);
    EXPECT_EQ(pool.CountInactive(), 1u);
    EXPECT_EQ(n.returned, 1);
}

TEST(ObjectPoolTest, ClearDestroysOnlyTheFreeItems) {
    Counts n;
    ObjectPool<int> pool(Recording(n, 10));
    int a = pool.Take();
    // The first item is still out, so this makes a second and frees it; that one alone is cleared.
    pool.Return(pool.Take());
    pool.Clear();
    EXPECT_EQ(n.destroyed, 1);
    EXPECT_EQ(pool.CountAll(), 1u);
    EXPECT_EQ(pool.CountActive(), 1u);
    (void)a;
}

}  // namespace
