/*
 * Plays the tug-of-war game through scripted commands and checks the bar, the rope and the way a
 * level is lost. Each test opens a level, taps to start it, then often writes straight into the
 * live board so that a rare moment, such as the last half second of the clock, comes at once. The
 * level number reaches the game through a stored setting, so it has to be set before the game
 * opens.
 */
#include "games/action/tug_of_war/keys.h"
#include "games/action/tug_of_war/tug_war_board.h"
#include "journey_support/journey.h"
#include "shell/level/level_life.h"

namespace funfair::tug_of_war {
namespace {

constexpr int kGameId = 2;

class TugOfWar : public Journey {
protected:
    // Can be called again within one test: the first call boots the shell, later ones just open
    // the game anew.
    void open(int level) {
        play(fmt::format("set tow_level int {}", level));
        play(booted_ ? "open tug_of_war" : "boot; open tug_of_war");
        booted_ = true;
    }
    static TugWarBoard& board() { return *TugWarBoard::instance; }

private:
    bool booted_ = false;
};

TEST_F(TugOfWar, TheBarSpeedsUpWithTheLevelUpToAMost) {
    // From 0.7 the speed grows by 0.2 a level: level 4 gives 0.7 + 3 * 0.2 = 1.3. It reaches 1.5
    // at level 5 and level 9 gets no more.
    const std::pair<int, float> cases[] = {{1, 0.7f}, {3, 1.1f}, {4, 1.3f}, {5, 1.5f}, {9, 1.5f}};
    for (const auto& [level, speed] : cases) {
        open(level);
        EXPECT_NEAR(board().barSpeed, speed, 1e-5f) << level;
    }
}

TEST_F(TugOfWar, ATapNearTheMiddlePullsHardAndFartherOutWeaklyAndEveryTapRestartsTheBar) {
    open(1);
    play("tap start; wait 0.1");
    enum Pull { Full, Weak, None };
    const std::pair<float, Pull> cases[] = {{0.45f, Full}, {0.55f, Full}, {0.5f, Full}, {0.35f, Weak},
                                            {0.65f, Weak}, {0.34f, None}, {0.66f, None}};
    for (const auto& [fill, pull] : cases) {
        board().barFill = fill;
        // Stops the bar, so that the fill set above is still there when the tap lands.
        board().barSpeed = 0;
        const float before = board().ropeHolder->localPosition().z;
        play("tap 540 1000; wait 0.5");
        EXPECT_EQ(board().barFill, 0) << fill;
        // A full pull takes the rope 0.9 towards the player, a weak one 0.3; the rivals win back 0.3 a second.
        const float moved = board().ropeHolder->localPosition().z - before;
        // In the half second waited the rivals win back about 0.15, so a full pull nets about
        // -0.75, a weak one -0.15 and a miss +0.15. The limits leave room on either side of each.
        const bool fits = pull == Full ? moved < -0.6f : pull == Weak ? moved < 0 && moved > -0.4f : moved > 0;
        EXPECT_TRUE(fits) << fill << " moved the rope " << moved;
    }
}

TEST_F(TugOfWar, ATapLeavesAMarkWhereTheMarkerStoppedThatFadesAway) {
    open(1);
    play("tap start; wait 0.1");
    TugScreens& screens = *TugScreens::instance;
    board().barFill = 0.3f;
    board().barSpeed = 0;
    play("wait 0.05");
    // Read after a short wait, so that the marker on the screen has moved to the fill set above.
    const float stopped = screens.point->object().localPosition().x;
    const auto marks = [&] { return std::ssize(screens.powerBar->object().children()); };
    const auto before = marks();
    play("tap 540 1000; wait 0.1");
    ASSERT_EQ(marks(), before + 1);
    const Object& mark = *screens.powerBar->object().children().back();
    EXPECT_FLOAT_EQ(mark.localPosition().x, stopped);
    EXPECT_NE(screens.point->object().localPosition().x, stopped) << "the marker itself starts again";
    play("wait 0.6");
    EXPECT_EQ(marks(), before);
}

TEST_F(TugOfWar, WithNoTapsTheRivalsWinBeforeTheClockRunsOutAndTheLossIsReportedOnce) {
    open(1);
    play("tap start; wait 22");
    EXPECT_TRUE(LevelLife::instance->isPlaying());
    EXPECT_THAT(texts(), testing::Contains("TAP IN THE GREEN TO PULL!"));
    play("wait 2");
    EXPECT_FALSE(LevelLife::instance->isPlaying());
    // Time is left on the clock, so it was the rope that decided this loss.
    EXPECT_GT(board().clockHundredths, 0);
    EXPECT_THAT(texts(), testing::Not(testing::Contains("TAP IN THE GREEN TO PULL!")))
        << "taps count no more, and nothing asks for them while the end plays out";
    play("wait 8");
    EXPECT_TRUE(board().isDefeated);
    EXPECT_THAT(reports(kGameId), testing::ElementsAre("lose"));
    EXPECT_EQ(setting("tow_level").asInt(), 1);
}

TEST_F(TugOfWar, TheClockRunningOutIsALossEvenWithTheRopeOnThePlayersSide) {
    open(1);
    play("tap start; wait 0.5");
    board().ropeHolder->setLocalPosition({0, 0, -3});
    // Half a second is left while the rope lies on the player's side, which is negative z.
    board().clockHundredths = 50;
    play("wait 8");
    EXPECT_THAT(reports(kGameId), testing::ElementsAre("lose"));
}

}  // namespace
}  // namespace funfair::tug_of_war
