/*
 * Checks how the pool hands out, takes back and prepares copies of one kind of object. A copy from
 * take is shown at its parent's origin and then moved to its place; giveBack hides it and counts
 * it as spare, and the next take reuses it. The copies carry a Marker, which records what the pool
 * did to them.
 */
#include "engine/scene/pool.h"

#include "engine/scene/scenes.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

/// Notes where its object stood when it was shown, and counts its creations.
struct Marker : Component {
    // Minus one is nowhere these tests put a parent, so a copy that was not yet shown stands out.
    Vec3 shownAt{-1};
    int created = 0;
    void onCreate() override { ++created; }
    void onEnable() override { shownAt = object().position(); }
};

struct PoolTest : WorldTest {
    PoolTest() : pools(Object::create("Pools", {.at = {5, 0, 5}}).add<Pools>()) {}
    ~PoolTest() override {
        scenes::root().destroyChildren();
        runFrames();
    }

    Pools& pools;
    const PoolKind kind{"Character", "Chaser", [](Object& root) { root.add<Marker>(); }};
};

TEST_F(PoolTest, ReusesACopyAndShowsItAtItsParentsOriginBeforePlacingIt) {
    Object& level = Object::create("Level", {.at = {1, 2, 3}});
    Object& first = pools.take(kind, level, {.position = Vec3(9, 0, 9)});
    EXPECT_EQ(first.position(), Vec3(9, 0, 9));
    EXPECT_EQ(first.get<Marker>()->shownAt, Vec3(1, 2, 3));

    pools.giveBack(first);
    EXPECT_FALSE(first.isActive());
    EXPECT_EQ(pools.spareCount(kind), 1);
    pools.giveBack(first);
    EXPECT_EQ(pools.spareCount(kind), 1) << "twice is harmless";

    // Turned while spare: the next take asks for no rotation and must still hand the copy out
    // unturned.
    first.setEuler({0, 90, 0});
    Object& second = pools.take(kind, level, {.position = Vec3(4, 0, 4)});
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(second.get<Marker>()->shownAt, Vec3(1, 2, 3));
    EXPECT_EQ(second.get<Marker>()->created, 1);
    EXPECT_EQ(second.localRotation(), Quat(1, 0, 0, 0));
    EXPECT_EQ(pools.spareCount(kind), 0);
}

TEST_F(PoolTest, ADelayedReturnSparesACopyThatWasTakenAgainMeanwhile) {
    Object& copy = pools.take(kind);
    pools.giveBack(copy, 2);
    pools.giveBack(copy);
    EXPECT_EQ(&pools.take(kind), &copy);
    // The return queued for 2 s falls due in here, after the copy was given back and taken again,
    // so it must not hide it.
    runSeconds(2.5);
    EXPECT_TRUE(copy.isActive()) << "the return was meant for its last life";
    pools.giveBack(copy, 1);
    runSeconds(1.5);
    EXPECT_FALSE(copy.isActive());
}

TEST_F(PoolTest, PreparedCopiesWaitUncreatedAndGoWithThePools) {
    pools.prepare(kind, 3);
    EXPECT_EQ(pools.spareCount(kind), 3);
    EXPECT_TRUE(scenes::findAll<Marker>(Search::IncludeInactive).front()->created == 0);
    pools.object().destroy();
    runFrames();
    EXPECT_TRUE(scenes::findAll<Marker>(Search::IncludeInactive).empty());
}

}  // namespace
}  // namespace engine
