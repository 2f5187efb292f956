/*
 * Checks the hand game in two ways. The plain tests call static functions for the sectors, the
 * comparison of hands and the clock's text, and need no running game. The others boot the game
 * through Journey, wait for the player's turn, and then write the chosen hands into the dials, so
 * a round's outcome doesn't depend on where a pointer happens to stand. The result comes some time
 * after the stop, so each test waits before it reads the reports.
 */
#include "foundation/settings/game_resources.h"
#include "games/party/hand_game/hand_dial.h"
#include "games/party/hand_game/hand_game_controller.h"
#include "games/party/hand_game/hand_game_screens.h"
#include "games/party/hand_game/keys.h"
#include "journey_support/journey.h"
#include "shell/level/level_life.h"

namespace funfair::hand_game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr int kGameId = 9;

// The edge belongs to Rock on both sides: 32 and -32 are still Rock, while 32.5 is Scissors and
// -33 is Paper.
TEST(HandGameRules, SectorsSplitAtThirtyTwoDegreesAndHoldBeyondTheTurningPoints) {
    EXPECT_EQ(HandDial::sectorAt(32), Hand::Rock);
    EXPECT_EQ(HandDial::sectorAt(32.5f), Hand::Scissors);
    EXPECT_EQ(HandDial::sectorAt(-32), Hand::Rock);
    EXPECT_EQ(HandDial::sectorAt(-33), Hand::Paper);
    // Out here the answer is empty, not the nearest hand, so a caller has to handle having no
    // sector.
    EXPECT_EQ(HandDial::sectorAt(76), std::nullopt);
    EXPECT_EQ(HandDial::sectorAt(-80), std::nullopt);
}

// The result is told from the first argument's side: (Rock, Scissors) wins and (Scissors, Rock)
// loses.
TEST(HandGameRules, RockBeatsScissorsBeatsPaperBeatsRock) {
    using enum Hand;
    EXPECT_EQ(HandGameController::compare(Rock, Scissors), HandGameScreens::kWin);
    EXPECT_EQ(HandGameController::compare(Scissors, Paper), HandGameScreens::kWin);
    EXPECT_EQ(HandGameController::compare(Paper, Rock), HandGameScreens::kWin);
    EXPECT_EQ(HandGameController::compare(Scissors, Rock), HandGameScreens::kLoss);
    EXPECT_EQ(HandGameController::compare(Paper, Paper), HandGameScreens::kDraw);
}

TEST(HandGameRules, TheClockShowsMinutesSecondsAndThousandths) {
    EXPECT_EQ(HandGameScreens::displayTime(119.5f), "01:59:500");
    // A clock that has run past its end shows zero, never a minus sign.
    EXPECT_EQ(HandGameScreens::displayTime(-3), "00:00:000");
    // A fraction that rounds up to a whole second carries into the seconds, and on into the minutes.
    EXPECT_EQ(HandGameScreens::displayTime(117.9996f), "01:58:000");
    // Worked through: 59.9999 s is 59999.9 thousandths, which rounds to 60000, one full minute.
    EXPECT_EQ(HandGameScreens::displayTime(59.9999f), "01:00:000");
}

class HandGameTest : public Journey {
protected:
    // The text in `more` goes in ahead of boot, so it must end with its own semicolon. The fixed
    // waits in the tests go with the DelayCheckHand of 2 set here.
    void open(int wins = 0, std::string_view more = "") {
        play(
            fmt::format("set is_show_rate int 1; set CountDiffHandGame int {}; set DelayCheckHand int 2; {} boot; "
                        "open hand_game; wait 0.5",
                        wins, more));
    }
    static HandGameScreens& screens() { return *HandGameScreens::instance; }
    static PlayerDial& player() { return *screens().playerDial; }
    static BotDial& bot() { return *screens().botDial; }
    /// Past the start screen, and on to the player's turn.
    void toPlayersTurn() { play("start; wait 4.2"); }
};

TEST_F(HandGameTest, TheSpeedFollowsTheWinsAndEachDrawAddsFifty) {
    open(0);
    toPlayersTurn();
    EXPECT_EQ(bot().sweepSpeed, 150);
    EXPECT_TRUE(player().object().isActive());
    // A draw, then another: each turn after one is faster, and the clock waits while the draw is shown.
    for (const float speed : {200.0f, 250.0f}) {
        // Copying the bot's hand forces a draw, whatever the pointer was on.
        player().chosen = bot().chosen;
        player().stopPointer();
        play("wait 2.2");
        EXPECT_FALSE(screens().timerIsRunning);
        const float clock = screens().timeRemaining;
        play("wait 2.5");
        EXPECT_EQ(player().sweepSpeed, speed);
        EXPECT_TRUE(screens().timerIsRunning);
        // 2.5 s have passed since the reading, so a clock that had kept running would be far
        // outside the half second allowed.
        EXPECT_NEAR(screens().timeRemaining, clock, 0.5f) << "a draw of 2.5 s costs the clock little";
        play("wait 4");
    }
    // Draws only start another turn; none of them may report a result.
    EXPECT_THAT(reports(kGameId), ElementsAre());
}

// Nine is more than the six wins of the last level, so the speed has to be capped.
TEST_F(HandGameTest, WinsBeyondSixPlayAsTheHardest) {
    open(9);
    toPlayersTurn();
    EXPECT_EQ(player().sweepSpeed, 450);
}

TEST_F(HandGameTest, PressingStopAgainBeforeTheResultReportsOnce) {
    open(0);
    toPlayersTurn();
    bot().chosen = Hand::Rock;
    player().stopPointer();
    play("wait 1");
    player().stopPointer();
    // Set after both presses: the win over Rock shows that the hand is read when the result is
    // worked out, and a second pending result would add a second report.
    player().chosen = Hand::Paper;
    play("wait 8");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
}

TEST_F(HandGameTest, TheStopButtonGoesWithItsPressAndComesBackForTheNextTurn) {
    open(0);
    toPlayersTurn();
    ASSERT_THAT(controls(), Contains("stop"));
    play("tap stop; wait 0.1");
    player().chosen = bot().chosen;
    EXPECT_THAT(controls(), Not(Contains("stop")));
    EXPECT_THAT(texts(), Not(Contains(HasSubstr("STOP ON"))));
    // A draw: the bot plays again, and then the player.
    play("wait 2.5");
    EXPECT_THAT(controls(), Not(Contains("stop")));
    play("wait 6");
    EXPECT_THAT(controls(), Contains("stop"));
}

TEST_F(HandGameTest, TheClockRunningOutInTheBotsTurnLosesOnceAndNoPlayerTurnFollows) {
    open(0, "set TimeDownCheck float 1;");
    // The one-second clock runs out while the bot still has its turn, so the helper's wait of 4.2
    // s would be too long here.
    play("start; wait 1.5");
    EXPECT_TRUE(LevelLife::instance->isDecided());
    play("wait 6");
    EXPECT_FALSE(player().object().isActive() && screens().inPlay->isActive());
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
}

// About 0.8 s of the 5 s are left once the player's turn has come, less than the comparison takes,
// so Paper's win over Rock arrives too late.
TEST_F(HandGameTest, TheClockRunningOutWhileTheHandsAreComparedGivesOneResult) {
    open(0, "set TimeDownCheck float 5;");
    toPlayersTurn();
    bot().chosen = Hand::Rock;
    player().chosen = Hand::Paper;
    player().stopPointer();
    play("wait 8");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose")) << "the clock ran out first, and the late win is dropped";
}

TEST_F(HandGameTest, AWinPaysOneToFiveMillionGoldAndCountsTowardsTheNextLevel) {
    open(2);
    // Read before the round, so that only the difference counts and the starting gold doesn't
    // matter.
    const int before = GameResources::getResource(ResourceType::Gold);
    toPlayersTurn();
    bot().chosen = Hand::Scissors;
    player().chosen = Hand::Rock;
    player().stopPointer();
    play("wait 2.2");
    const int paid = GameResources::getResource(ResourceType::Gold) - before;
    EXPECT_GE(paid, 1000000);
    EXPECT_LT(paid, 5000000);
    play("wait 4");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
    EXPECT_EQ(countDiffHandGame.get(), 3);
}

}  // namespace
}  // namespace funfair::hand_game
