#include "games/action/portal_defence/enemy.h"
#include "games/action/portal_defence/game_manager.h"
#include "games/action/portal_defence/level.h"
#include "games/action/portal_defence/player.h"
#include "games/action/portal_defence/portal.h"
#include "games/action/portal_defence/screens.h"
#include "games/action/portal_defence/tutorial.h"
#include "journey_support/journey.h"
#include "kit/places/props.h"
#include "shell/level/level_life.h"
#include "shell/util/clear_sight.h"

namespace funfair::portal_defence {
namespace {

constexpr int kGameId = 21;

class PortalDefence : public Journey {
protected:
    void open(int level = 1) {
        play(fmt::format("set ptlv_xd int {}", level));
        play(booted_ ? "open portal_defence" : "boot; open portal_defence");
        booted_ = true;
    }

    static PortalGameManager& game() { return *PortalGameManager::instance; }
    static PortalLevelObject& level() { return *game().levelManager->currentLevel; }
    static Screens& ui() { return *game().screens; }
    static Player& player() { return *game().player; }
    static Portal& portal(int index) { return *game().portals[index]; }

    /// Taps where this point of the world shows.
    void tapAt(Vec3 point, float thenWait = 0.5f) {
        const Vec3 on = player().playerCamera->worldToScreen(point);
        play(fmt::format("tap {} {}; wait {}", on.x, on.y, thenWait));
    }

private:
    bool booted_ = false;
};

TEST_F(PortalDefence, TheFirstLevelShowsItsHintAfterPlayAndLaterLevelsDoNot) {
    open(1);
    EXPECT_FALSE(ui().hand[0]->isActive());
    play("tap play; wait 0.5");
    EXPECT_TRUE(ui().hand[0]->isActive());

    open(2);
    play("tap play; wait 0.5");
    EXPECT_FALSE(ui().hand[0]->isActive());
}

TEST_F(PortalDefence, ATapWhereTheLessonsHandPointsPlacesEachPortal) {
    open(1);
    play("tap play; wait 0.5");
    Tutorial& lesson = *level().waves[0]->tutorial;
    for (int step = 0; step < 2; ++step) {
        const Ref<Object> hand = lesson.targetPoint[step]->findBelow("Hand");
        ASSERT_TRUE(hand);
        ASSERT_TRUE(hand->isActiveInTree()) << "step " << step;
        tapAt(hand->position());
    }
    EXPECT_TRUE(portal(0).isActive);
    EXPECT_TRUE(portal(1).isActive);
    EXPECT_FALSE(ui().hand[1]->isActive());
}

TEST_F(PortalDefence, TheLessonTakesOnlyTapsNearItsRingsAndSnapsThePortalsOntoThem) {
    open(1);
    play("tap play; wait 0.5");
    PortalWaveEnemy& wave = *level().waves[0];
    Tutorial& lesson = *wave.tutorial;
    const Vec3 floorRing = lesson.targetPoint[0]->position();
    const Vec3 wallRing = lesson.targetPoint[1]->position();

    // Well beside the ring: nothing is placed and the lesson waits.
    tapAt(floorRing + Vec3(2.5f, 0, -3));
    EXPECT_EQ(player().portalIndex, 0);
    EXPECT_EQ(lesson.currentStep, 0);

    // A little off the ring still counts, and the portal goes where the ring is, switched off for now.
    tapAt(floorRing + Vec3(0.4f, 0, 0.3f));
    EXPECT_EQ(player().portalIndex, 1);
    EXPECT_NEAR(glm::distance(portal(0).object().position(), floorRing), 0, 0.2f);
    EXPECT_FALSE(portal(0).isActive);
    EXPECT_FALSE(ui().hand[0]->isActive());
    EXPECT_TRUE(ui().hand[1]->isActive());
    for (const auto& enemy : wave.enemies) EXPECT_EQ(enemy->speed, 0);

    tapAt(wallRing);
    EXPECT_EQ(player().portalIndex, 0);
    EXPECT_TRUE(portal(0).isActive && portal(1).isActive);
    EXPECT_FALSE(ui().hand[1]->isActive());
    EXPECT_FALSE(player().lockTarget);

    // Both toys stood in the floor portal's cube: they come out of the wall and break on the floor.
    play("wait 3");
    for (const auto& enemy : wave.enemies) EXPECT_TRUE(enemy->animatorHandle->isDead);
    EXPECT_GE(level().waveIndex, 1);
}

TEST_F(PortalDefence, OnceThePairStandsAHintSaysForAMomentThatATapMovesAPortal) {
    open(2);
    play("tap play; wait 0.5");
    const Vec3 at = level().waves[0]->enemies[0]->object().position();
    tapAt(at + Vec3(0, 0, -1));
    ASSERT_TRUE(portal(0).isActive);
    // The next tap places the second portal, not moves the first.
    EXPECT_FALSE(ui().moveHint->isActive());
    tapAt({4, 2.6f, at.z - 5});
    ASSERT_TRUE(portal(1).isActive);
    EXPECT_TRUE(ui().moveHint->isActive());
    play("wait 4");
    EXPECT_FALSE(ui().moveHint->isActive());
    // Once a level.
    tapAt(at + Vec3(0.5f, 0, -1.5f));
    tapAt({4, 2.4f, at.z - 4});
    EXPECT_FALSE(ui().moveHint->isActive());
}

// The toys stand along the walls that take portals: a portal put behind one must still be seen.
TEST_F(PortalDefence, AToyThatHidesAPortalIsSeenThroughAndTheOthersStaySolid) {
    open(2);
    play("tap play; wait 0.5");
    std::vector<Ref<SeeThrough>> toys = level().object().getAllInChildren<SeeThrough>();
    const auto tower = std::ranges::find_if(toys, [&](const Ref<SeeThrough>& toy) {
        const float ahead = toy->object().position().z - player().object().position().z;
        return toy->object().name == kit::props::blockTower.name && ahead > 5 && ahead < 25;
    });
    ASSERT_NE(tower, toys.end());
    // A tap on it reaches the wall behind it.
    tapAt((*tower)->bounds().centre());
    ASSERT_GT(portal(0).object().position().x, (*tower)->object().position().x);
    EXPECT_TRUE((*tower)->isFaded());
    for (const Ref<SeeThrough>& toy : toys) {
        EXPECT_TRUE(toy == *tower || !toy->isFaded()) << toy->object().name;
    }
}

TEST_F(PortalDefence, AToyInAPortalWhoseOtherIsOffWaitsInsideAndIsThrownOutOnceItIsPlaced) {
    open(2);
    play("tap play; wait 0.5");
    PortalEnemy& enemy = *level().waves[0]->enemies[0];
    const Vec3 at = enemy.object().position();
    tapAt(at + Vec3(0, 0, -1));
    ASSERT_TRUE(portal(0).isActive);
    play("wait 2");
    ASSERT_TRUE(enemy.isBroken);
    EXPECT_FALSE(portal(1).isActive);
    EXPECT_FALSE(enemy.animatorHandle->isRagdolling);

    // Long after its half second inside, it is still there.
    play("wait 3");
    EXPECT_FALSE(enemy.animatorHandle->isRagdolling);
    EXPECT_FALSE(enemy.animatorHandle->isDead);

    const Vec3 wall(4, 2.6f, at.z - 5);
    tapAt(wall, 0.1f);
    ASSERT_TRUE(portal(1).isActive);
    // Out of the wall, across the room.
    EXPECT_NEAR(glm::distance(enemy.animatorHandle->root->position(), portal(1).object().position()), 0, 1.6f);
    EXPECT_NEAR(enemy.animatorHandle->rigidbodies().front()->velocity().x, -9, 1);
    play("wait 3");
    EXPECT_TRUE(enemy.animatorHandle->isDead);
}

TEST_F(PortalDefence, AToyThrownFromTheWallBackIntoTheFloorPortalPassesOnceMoreAndThenBreaksOnTheFloor) {
    open(2);
    play("tap play; wait 0.5");
    PortalWaveEnemy& wave = *level().waves[0];
    PortalEnemy& first = *wave.enemies[0];
    PortalEnemy& second = *wave.enemies[1];
    const Vec3 wall(4, 2.6f, first.object().position().z - 5);

    // Where a toy thrown out of that wall breaks.
    tapAt(first.object().position() + Vec3(0, 0, -1));
    tapAt(wall);
    play("wait 3");
    ASSERT_TRUE(first.animatorHandle->isDead);
    const Vec3 landed = first.animatorHandle->root->position();

    // A floor portal there takes every toy that the wall throws back to the wall, which would throw it back again.
    tapAt({landed.x, 0, landed.z});
    tapAt(wall, 0.1f);
    ASSERT_TRUE(portal(0).isActive && portal(1).isActive);
    ASSERT_FALSE(second.isBroken);
    second.interact(portal(0), portal(1));
    play("wait 8");
    EXPECT_TRUE(second.animatorHandle->isDead);
    EXPECT_EQ(second.passes, PortalEnemy::kMostPasses);
}

TEST_F(PortalDefence, AToyThatReachesThePlayerLosesTheLevelOnceEvenIfMoreArriveLater) {
    open(2);
    play("tap play; wait 30");
    ASSERT_TRUE(LevelLife::instance->isDecided());
    EXPECT_TRUE(ui().caughtOverlay->isActive());
    for (const auto& enemy : level().waves[0]->enemies) {
        if (enemy->object().isActive()) {
            EXPECT_FALSE(enemy->isActive);
        }
    }
    // An enemy that comes on after the loss reaches the player too.
    player().die();
    play("wait 2");
    EXPECT_THAT(reports(kGameId), testing::ElementsAre("lose"));
}

// The loss is reported the moment the player is caught, but the lose panel waits: first the player sees who got
// through, and "CAUGHT!".
TEST_F(PortalDefence, TheCatchShowsBeforeTheLosePanelCoversIt) {
    open(2);
    play("tap play");
    for (int step = 0; step < 300 && !LevelLife::instance->isReported(); ++step) play("wait 0.1");
    ASSERT_TRUE(LevelLife::instance->isReported());
    EXPECT_THAT(reports(kGameId), testing::ElementsAre("lose"));

    play("wait 0.6");
    EXPECT_THAT(texts(), testing::Contains("CAUGHT!"));
    EXPECT_THAT(texts(), testing::Not(testing::Contains("YOU LOSE")));
    EXPECT_THAT(controls(), testing::IsEmpty()) << "nothing to press on a panel that is not there yet";

    play("wait 1.6");
    EXPECT_THAT(texts(), testing::Contains("YOU LOSE"));
    EXPECT_THAT(texts(), testing::Not(testing::Contains("CAUGHT!"))) << "the panel covers the game's screens";
    EXPECT_THAT(controls(), testing::Contains("retry"));
}

}  // namespace
}  // namespace funfair::portal_defence
