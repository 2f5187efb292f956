#include <set>

#include "engine/physics/physics.h"
#include "games/action/paper_flip/duellist.h"
#include "games/action/paper_flip/flip_paper.h"
#include "games/action/paper_flip/paper.h"
#include "games/action/paper_flip/pointer.h"
#include "journey_support/journey.h"
#include "shell/level/level_life.h"

namespace funfair::paper_flip {
namespace {

constexpr int kGameId = 15;

class PaperFlip : public Journey {
protected:
    void SetUp() override { play("boot; open paper_flip; wait 3"); }

    static FlipPaper& game() { return *FlipPaper::instance; }
    static PlayerDuellist& player() { return *game().player; }
    static BotDuellist& bot() { return *game().bot; }

    struct Landing {
        bool deadOn, flipped;
        /// How far the face of the paper looks up: 1 lying face up, -1 face down.
        float up;
        std::vector<std::string> told;
        /// The player went on to slap.
        bool slapping;
    };

    /// The player throws with the ring stopped at `aim` from the middle of the bot's paper.
    Landing throwAt(Vec3 aim) {
        PlayerDuellist& thrower = player();
        tween::kill(thrower.pointer->object());
        thrower.pointer->object().setLocalPosition(aim + Vec3(0, thrower.pointer->offsetY, 0));
        play("tap 540 1100; wait 1.6");
        const Paper& target = *bot().paper;
        Landing landed{target.wasDeadOn, target.liesFlipped(), (target.object().rotation() * axis::up).y, texts(),
                       false};
        play("wait 3");
        landed.slapping = DuelScreens::instance->powerBar->object().isActive();
        return landed;
    }
};

TEST_F(PaperFlip, ThePlayerHasTheFirstTurnOnceItsPaperIsInItsHand) {
    EXPECT_TRUE(LevelLife::instance->isPlaying());
    EXPECT_TRUE(player().isMyTurn);
    EXPECT_TRUE(player().pointer->object().isActive());
    EXPECT_EQ(player().paper->object().parent().get(), player().rightHand.get());
}

TEST_F(PaperFlip, NeitherDuellistHidesTheAimRingAnywhereInItsAreaFromTheViewOfTheThrow) {
    // The player throws by watching the ring; behind a head for part of its sweep, it cannot be timed.
    const Vec3 eye = DuelCamera::instance->throwView->position();
    const Pointer& aim = *player().pointer;
    const Vec3 middle = aim.object().parent()->position();
    for (const float x : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
        for (const float z : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
            const Vec3 at = middle + Vec3(x * aim.offsetX, aim.offsetY, z * aim.offsetZ);
            const auto hit = physics::linecast(eye, at);
            if (!hit) continue;
            const Object& blocker = hit->object();
            EXPECT_FALSE(blocker.isWithin(player().object()) || blocker.isWithin(bot().object()))
                << blocker.name << " hides the ring at " << at.x << ", " << at.z;
        }
    }
}

TEST_F(PaperFlip, AThrowFarFromThePaperHopsItStraightUpAndPassesTheTurn) {
    PlayerDuellist& thrower = player();
    tween::kill(thrower.pointer->object());
    thrower.pointer->object().setLocalPosition({0.75f, thrower.pointer->offsetY, 0.75f});
    play("tap 540 1100; wait 0.6");
    EXPECT_FALSE(thrower.isMyTurn);
    Paper& target = *bot().paper;
    EXPECT_FALSE(target.wasDeadOn);
    EXPECT_GT(target.object().position().y, 0.1f);
    EXPECT_NEAR(target.object().position().x, 0, 0.05f);
    play("wait 2.4");
    // The bot took the turn: the player's paper now lies where the bot throws at, and no slap came.
    EXPECT_EQ(thrower.paper->object().parent().get(), bot().startPoint.get());
    EXPECT_FALSE(thrower.isShowingPowerBar);
    EXPECT_FALSE(DuelScreens::instance->powerBar->object().isActive());
}

TEST_F(PaperFlip, ADeadOnThrowTurnsThePaperByAFreshDrawForEachAxisThatTurns) {
    PlayerDuellist& thrower = player();
    tween::kill(thrower.pointer->object());
    thrower.pointer->object().setLocalPosition({0, thrower.pointer->offsetY, 0});
    play("tap 540 1100; wait 0.6");
    const Paper& target = *bot().paper;
    ASSERT_TRUE(target.wasDeadOn);
    const Vec3 landingTurn = target.landingTurn;
    const float turned = target.turnedAxis == 1 ? landingTurn.x : landingTurn.z;
    EXPECT_EQ(target.turnedAxis == 1 ? landingTurn.z : landingTurn.x, 0);
    for (const float angle : {turned, landingTurn.y}) {
        EXPECT_GE(angle, 180.0f - target.difficulty);
        EXPECT_LE(angle, 180.0f + target.difficulty);
    }
    EXPECT_NE(turned, landingTurn.y) << "one draw served both axes";
}

// A paper lies face down once it comes down when, and only when, it counts as flipped, and the player is told which.
// Near the paper but off it, the turn is drawn between 10 and 89 degrees and used to leave it standing on its edge.
TEST_F(PaperFlip, APaperThrownBesideComesDownFlatFaceUp) {
    const Landing landed = throwAt({0.42f, 0, 0.3f});
    EXPECT_FALSE(landed.deadOn);
    EXPECT_FALSE(landed.flipped);
    EXPECT_GT(landed.up, 0.99f) << "not lying flat";
    EXPECT_THAT(landed.told, testing::Contains("MISSED THE PAPER"));
    EXPECT_FALSE(landed.slapping);
}

// Dead on, the turn is drawn around 180: the paper lies flat face down if it flipped, and falls back flat face up
// if not, so that what the eye sees is what counted. Over a few draws both come.
TEST_F(PaperFlip, APaperThrownDeadOnLiesFlatFaceDownWhenItFlippedAndFaceUpWhenNot) {
    std::set<bool> seen;
    for (std::uint64_t draw = 1; draw <= 8 && seen.size() < 2; ++draw) {
        SCOPED_TRACE(draw);
        if (draw > 1) play("open paper_flip; wait 3");
        Random::seed(draw);
        const Landing landed = throwAt({0, 0, 0});
        EXPECT_TRUE(landed.deadOn);
        seen.insert(landed.flipped);
        if (landed.flipped) {
            EXPECT_LT(landed.up, -0.99f) << "not lying flat face down";
            EXPECT_THAT(landed.told, testing::Contains("FLIPPED! NOW SLAP THE BOT"));
        } else {
            EXPECT_GT(landed.up, 0.99f) << "looks flipped, or askew, but did not count";
            EXPECT_THAT(landed.told, testing::Contains("ON IT, BUT IT FELL FACE UP: NO FLIP"));
        }
        EXPECT_EQ(landed.slapping, landed.flipped);
    }
    EXPECT_EQ(seen.size(), 2u) << "eight dead-on throws all came down the same way";
}

TEST_F(PaperFlip, TheSlapIsStoppedByATapAnywhereAsTheThrowIs) {
    PowerBar& bar = *DuelScreens::instance->powerBar;
    bar.object().setActive(true);
    play("wait 0.1; tap 540 1700");
    EXPECT_TRUE(bar.isStopped);
}

TEST_F(PaperFlip, SlapsTakeHitPointsAndOnlyTheFirstKnockOutIsReported) {
    struct Case {
        std::vector<int> slaps;
        int left;
    };
    const Case cases[] = {{{30, 30, 30}, 10}, {{30, 30, 30, 30}, 0}, {{50, 50}, 0}, {{40, 40}, 20}};
    for (const Case& each : cases) {
        BotDuellist& target = bot();
        target.hitPoints = Duellist::kFullHitPoints;
        target.ragdoll->recover();
        for (const int slap : each.slaps) {
            if (target.hitPoints > 0) target.takeDamage(slap);
        }
        EXPECT_EQ(target.hitPoints, each.left);
    }
    // The bot went down twice above; the shell heard of it once.
    play("wait 3");
    EXPECT_THAT(reports(kGameId), testing::ElementsAre("win"));
}

TEST_F(PaperFlip, TheNeedleGivesTheDamageOfItsZone) {
    PowerBar& bar = *DuelScreens::instance->powerBar;
    // Each needle swings outwards for one or two physics steps, and stays in its zone; the last passes the edge.
    const std::pair<float, int> cases[] = {{0, 50}, {-25, 40}, {30, 40}, {-60, 30}, {70, 30}};
    for (const auto& [angle, damage] : cases) {
        bar.object().setActive(true);
        bar.needleAngle = angle;
        bar.isSwingingRight = angle >= 0;
        play("wait 0.03");
        EXPECT_EQ(bar.damage, damage) << angle;
        bar.object().setActive(false);
    }
}

TEST_F(PaperFlip, TheSlapTakesTheDamageWhereThePlayerStoppedTheNeedle) {
    PlayerDuellist& slapper = player();
    slapper.isMyTurn = false;
    slapper.pointer->object().setActive(false);
    slapper.slapTurn();
    play("wait 1.2");
    PowerBar& bar = *DuelScreens::instance->powerBar;
    ASSERT_TRUE(bar.object().isActive());
    bar.needleAngle = 0;
    play("tap 540 1000; wait 3");
    EXPECT_EQ(bot().hitPoints, Duellist::kFullHitPoints - 50);
}

TEST_F(PaperFlip, ABounceByPhysicsArmsTheFlipTestSoThatSomeoneGetsTheNextTurn) {
    game().throwsByPhysics = true;
    PlayerDuellist& thrower = player();
    thrower.isMyTurn = false;
    thrower.pointer->object().setActive(false);
    // The player's paper came down on the floor beside the bot's, which hops and lands as it lay.
    bot().paper->bounce(thrower.paper->object(), false);
    EXPECT_TRUE(bot().paper->isFlipTestArmed);
    play("wait 3");
    EXPECT_FALSE(bot().paper->isFlipTestArmed);
    // Not flipped: the bot takes the turn, and the player's paper is laid before it.
    EXPECT_EQ(thrower.paper->object().parent().get(), bot().startPoint.get());
}

}  // namespace
}  // namespace funfair::paper_flip
