/*
 * Checks the marbles game from the single swipe up to whole games. The flick test calls the
 * throwing function alone; the others open the game through Journey and either throw by a scripted
 * swipe or put a marble where they need it. After each throw a test must wait for the marble to
 * settle, because only then is the pit checked and the next marble handed out. The stored
 * hasWonOnce links one game to the next: a win sets it, and it lets the target area move.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "games/party/marbles/ball_pit.h"
#include "games/party/marbles/drag_marble.h"
#include "games/party/marbles/keys.h"
#include "games/party/marbles/marbles_camera.h"
#include "games/party/marbles/marbles_controller.h"
#include "games/party/marbles/marbles_screens.h"
#include "journey_support/journey.h"
#include "shell/level/level_life.h"
#include "shell/shell.h"

namespace funfair::marbles {
namespace {

using testing::ElementsAre;

constexpr int kGameId = 3;

class MarblesTest : public Journey {
protected:
    void open(int counter) {
        play(fmt::format("set is_show_rate int 1; set CountDiffThrowMarblesGame int {}; boot; open marbles; wait 0.5",
                         counter));
    }
    static MarblesController& game() { return *MarblesController::instance; }
    static Vec3 pit() { return BallPit::instance->object().position(); }
    /// A straight swipe up the screen, far over the fence.
    void throwWild() { play("press 0 540 300; wait 0.05; move 0 540 1700; wait 0.05; release 0; wait 0.05"); }
    /// Until the marble thrown last has settled and been tested.
    void settle() { play("wait 4"); }
};

// What counts is the sideways share of the swipe's length: (50, 300) leans 50/304, about 0.16, and
// throws, while (70, 300) leans 70/308, about 0.23, and doesn't. Swipes downwards and swipes of no
// length give no throw either.
TEST(MarbleFlick, OnlyANearlyUprightSwipeThrowsAndItsLengthSetsTheSpeed) {
    const Quat level{};
    struct Case {
        Vec2 release;
        bool throws;
    };
    // Pressed at the origin; y is up the screen.
    for (const Case& swipe : {Case{{0, 300}, true}, Case{{50, 300}, true}, Case{{70, 300}, false},
                              Case{{300, 0}, false}, Case{{0, -300}, false}, Case{{0, 0}, false}}) {
        EXPECT_EQ(DragMarble::flick({0, 0}, swipe.release, level).has_value(), swipe.throws)
            << swipe.release.x << " " << swipe.release.y;
    }
    const Vec3 short_ = DragMarble::flick({0, 0}, {0, 330}, level).value();
    EXPECT_NEAR(glm::distance(short_, Vec3(0, 3, 2)), 0, 1e-4f) << "330 pixels give twice (0, 1.5, 1)";
    // Speed grows in proportion to length: 660 pixels give (0, 6, 4), double the (0, 3, 2) of 330.
    const Vec3 long_ = DragMarble::flick({0, 0}, {0, 660}, level).value();
    EXPECT_NEAR(glm::distance(long_, short_ * 2.0f), 0, 1e-4f);
    // Leaning right throws right, in the camera's frame.
    const Quat turned = maths::euler({0, 90, 0});
    // The lean of 40 in 600 is well inside the limit. Without it the throw would have no part
    // along z, so the sign of z tells the side.
    const Vec3 right = DragMarble::flick({0, 0}, {40, 600}, turned).value();
    EXPECT_LT(right.z, 0) << "the camera's right is -z once it has turned to face +x";
}

TEST_F(MarblesTest, TheMarbleInHandIsInTheGameBesideTheSpawnAndTouchesNothing) {
    open(0);
    const Ref<Object> marble = game().marbleInHand();
    ASSERT_TRUE(marble);
    EXPECT_EQ(marble.get(), game().marbleObjects[0].get());
    // Sharing a parent with the spawn place is what makes the local positions below comparable.
    EXPECT_EQ(marble->parent(), game().spawnPlace->parent());
    EXPECT_EQ(marble->parent(), GameHost::instance->loadedGame().get());
    EXPECT_EQ(marble->localPosition(), game().spawnPlace->localPosition());
    EXPECT_EQ(marble->localScale(), Vec3(0.1f));
    play("wait 3");
    // The marble's own collider is always found, so a count of one means that nothing else is
    // within 0.08.
    const auto touching = physics::overlapSphere(marble->position(), 0.08f, QueryFilter().solidOnly());
    ASSERT_EQ(touching.size(), 1U) << "only its own collider";
    EXPECT_EQ(&touching.front()->object(), marble.get());
    EXPECT_LT(glm::distance(marble->localPosition(), game().spawnPlace->localPosition()), 1e-4f)
        << "it floats still until it is thrown";
    // There are five marbles in all: this counts those still waiting, not the one in hand, and the
    // icons 1 to 4 stand for them.
    EXPECT_EQ(game().marblesLeft, 4);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(game().screens->reserveIcons[k]->isActive());
}

TEST_F(MarblesTest, AnyMarbleWithinReachOfThePitWinsHiddenOrNot) {
    open(0);
    // The last of the five is still inactive here, which shows that the check goes by position and
    // not by whether a marble is shown.
    const Ref<Object> hidden = game().marbleObjects[4];
    ASSERT_FALSE(hidden->isActive());
    // The two places bracket the reach: 0.21 from the pit is too far and 0.19 is near enough, in
    // whichever direction.
    hidden->setPosition(pit() + Vec3(0.21f, 0, 0));
    EXPECT_FALSE(BallPit::instance->checkWin());
    hidden->setPosition(pit() + Vec3(0, 0, 0.19f));
    EXPECT_TRUE(BallPit::instance->checkWin());
    EXPECT_TRUE(BallPit::instance->isFound);
}

TEST_F(MarblesTest, FiveMissesLoseOnceAndTheLastMarbleHasNoIcon) {
    open(0);
    for (int thrown = 0; thrown < 5; ++thrown) {
        EXPECT_EQ(game().marbleIndex, thrown);
        throwWild();
        settle();
        if (thrown < 4) {
            // The next marble is already in hand by now, so after the first throw 3 are left, and
            // after the fourth 0.
            EXPECT_EQ(game().marblesLeft, 3 - thrown);
        }
    }
    EXPECT_FALSE(game().screens->reserveIcons[1]->isActive());
    EXPECT_TRUE(game().isDefeated);
    play("wait 6");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    // A lost game must not unlock the moving target area.
    EXPECT_EQ(hasWonOnce.get(), 0);
}

TEST_F(MarblesTest, AMarbleThatRollsInAfterItsOwnTestWinsAtTheNext) {
    open(0);
    throwWild();
    settle();
    const Ref<Object> first = game().marbleObjects[0];
    ASSERT_FALSE(LevelLife::instance->isDecided());
    // As if it had rolled back in once it was free again.
    first->get<DragMarble>()->marbleBody->setKinematic(true);
    first->setPosition(pit());
    // This throw misses by far, so the win can only come from the first marble: each check looks
    // at the earlier marbles too.
    throwWild();
    settle();
    EXPECT_TRUE(LevelLife::instance->isDecided());
    EXPECT_FALSE(game().isDefeated);
    play("wait 6");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
    EXPECT_EQ(hasWonOnce.get(), 1);
}

TEST_F(MarblesTest, TheTargetAreaMovesOnlyAfterTheFirstWinAndWithinItsBox) {
    open(0);
    const Vec3 placed = game().targetArea->position();
    EXPECT_EQ(placed, game().targetAreaStart);
    game().initGame();
    EXPECT_EQ(game().targetArea->position(), placed) << "before the first win it stays put";

    hasWonOnce.set(1);
    std::set<float> seen;
    for (int i = 0; i < 20; ++i) {
        game().initGame();
        // Measured from the starting place, not from the last one. If the shifts added up over the
        // 20 rounds, they would soon leave the box.
        const Vec3 shift = game().targetArea->position() - game().targetAreaStart;
        EXPECT_GE(shift.x, MarblesController::kLeastShiftX);
        EXPECT_LE(shift.x, MarblesController::kMostShiftX);
        EXPECT_GE(shift.z, MarblesController::kLeastShiftZ);
        EXPECT_LE(shift.z, MarblesController::kMostShiftZ);
        EXPECT_EQ(shift.y, 0);
        seen.insert(shift.z);
    }
    // Staying within the box isn't enough, as a fixed shift would do that too; many different
    // values show that the place is drawn anew.
    EXPECT_GT(seen.size(), 10U);
}

}  // namespace
}  // namespace funfair::marbles
