// The object pools: idle objects are handed out again (reset once) before new ones are made,
// destroyed ones never come back, and a discarded pool destroys everything it holds.
#include "game/core/CPoolObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace game {
namespace {

struct Piece {
    int kind = 0;
    int resets = 0;
};

// The store owns the pieces, because the pool handles plain pointers and its destroy callback here
// only counts. A piece can therefore still be read after the pool has destroyed it.
struct Counts {
    int made = 0, destroyed = 0;
    std::vector<std::unique_ptr<Piece>> store;
};

TEST(CPoolObject, ReusesAnIdleObjectResetOnceAndDestroysOnRequest) {
    // Declared outside the pool's block, since the pool calls back into these counts while it is
    // being destroyed.
    Counts c;
    {
        CPoolObject<Piece*> pool(
            [&c] {
                ++c.made;
                c.store.push_back(std::make_unique<Piece>());
                return c.store.back().get();
            },
            [](Piece* p) { ++p->resets; }, [&c](Piece*) { ++c.destroyed; });
        Piece* a = pool.PopObject();
        // False keeps the object for reuse, true destroys it at once.
        pool.PushToIdlePool(a, false);
        EXPECT_EQ(pool.IdleCount(), 1u);
        EXPECT_EQ(pool.PopObject(), a);
        EXPECT_EQ(a->resets, 1);
        EXPECT_EQ(c.made, 1);
        Piece* b = pool.PopObject();  // nothing idle: a new one
        EXPECT_NE(a, b);
        pool.PushToIdlePool(b, true);
        EXPECT_EQ(c.destroyed, 1);
        EXPECT_EQ(pool.IdleCount(), 0u);
        EXPECT_EQ(pool.ActiveCount(), 1u);
    }
    // One was b, destroyed on request. The other is a, which was still handed out when the pool
    // went.
    EXPECT_EQ(c.destroyed, 2) << "the pool destroys what is left when it goes";
}

TEST(CPoolMultiObject, KeepsIdleObjectsPerIdAndSaysWhenItHasNone) {
    Counts c;
    std::vector<std::string> logged;
    int hook = engine::Log::AddHook([&logged](engine::LogLevel, const std::string& l) { logged.push_back(l); });
    {
        CPoolMultiObject<Piece*> pool(
            [&c](int id) -> Piece* {
                // A refused id returns before the count, so the failed pop below leaves made at 2.
                if (id < 0) return nullptr;
                ++c.made;
                c.store.push_back(std::make_unique<Piece>(Piece{id, 0}));
                return c.store.back().get();
            },
            [](Piece* p) { ++p->resets; }, [&c](Piece* p) { c.destroyed += p ? 1 : 0; });
        Piece* one = pool.PopObject(1);
        Piece* two = pool.PopObject(2);
        pool.PushToIdlePool(one, 1, false);
        pool.PushToIdlePool(two, 2, false);
        EXPECT_EQ(pool.PopObject(2), two);
        EXPECT_EQ(two->resets, 1);
        EXPECT_EQ(pool.IdleCount(1), 1u);
        // A factory that yields nothing gives the caller null and logs "Pop Object Error".
        EXPECT_EQ(pool.PopObjectByID(-1), nullptr);
        EXPECT_EQ(c.made, 2);
    }
    // The hook writes to a local list, so it is removed before that list goes out of scope.
    engine::Log::RemoveHook(hook);
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Pop Object Error"), logged.end());
    // One piece was idle and two was in use, and both are destroyed with the pool.
    EXPECT_EQ(c.destroyed, 2);
}

}  // namespace
}  // namespace game
