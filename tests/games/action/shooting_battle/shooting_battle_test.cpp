/*
 * Plays whole levels through scripted commands and checks the clock, the lines of fire, the ways
 * to win or lose, the bots' steering, the wave ranges and a single cannon. A test calls open first
 * and, where it needs live play, startPlaying, which turns the regular waves off. From then on it
 * places its own balls or changes the live game through ShootingBattle::instance. A scripted wait
 * then lets frames run before the result is read from game state, screen texts, reports or stored
 * settings.
 */
#include "games/action/shooting_battle/shooting_battle.h"

#include "games/action/shooting_battle/lines_of_fire.h"
#include "journey_support/journey.h"
#include "shell/shell.h"
#include "shell/visuals/markers.h"

namespace funfair::shooting_battle {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kGameId = 17;
/// From the play button to the start of play.
constexpr float kLeadIn = 5.1f;

class ShootingBattleTest : public Journey {
protected:
    /// Goes home first if a level is under way.
    void open(int level = 1) {
        // The level is stored before the game is opened, since the game takes its level from this
        // setting.
        play(fmt::format("set sb_level int {}", level));
        // std::exchange returns the old value, so only the first call in a test boots; a later
        // call finds a level running and leaves through the menu.
        if (!std::exchange(isBooted, true)) play("set is_show_rate int 1; boot");
        if (ShootingBattle::instance) {
            ShellUi::instance->backToMenu();
            play("wait 7");
        }
        play("open shooting_battle");
    }

    /// Into play, with no wave but those that a test asks for.
    void startPlaying() {
        play(fmt::format("tap play; wait {}", kLeadIn));
        ASSERT_TRUE(LevelLife::instance->isPlaying());
        // Keeps the cannon range from widening during a test. The test of the waves sets its own
        // step of 3 again.
        game().wavesPerStep = 1000;
        sendWaves(false);
    }

    /// Stops or lets through the regular waves, by moving every slot far from anything.
    void sendWaves(bool isSent) { game().slots->setActive(isSent); }

    /// A ball that stands still at `at`, flying along `direction`.
    Ball& ballAt(Vec3 at, Vec3 direction, float speed = 0) {
        // This cannon is made only to reach its ballTemplate, and is destroyed below before it can
        // fire. The ball hangs from bulletHolder instead, so it outlives the cannon.
        auto& cannon = *instantiate(game().cannonTemplates[1], game().object()).get<Cannon>();
        auto& ball = *instantiate(cannon.ballTemplate, BulletHolder::bulletHolder, {.position = at}).get<Ball>();
        ball.direction = direction;
        ball.speed = speed;
        cannon.object().destroy();
        return ball;
    }

    static ShootingBattle& game() { return *ShootingBattle::instance; }
    static Fighter& fighter(int index) { return *game().fighters.at(index); }
    // Index 0 is the player and 1 to 3 are the bots; the cast to a reference throws for a fighter
    // that is no BotFighter.
    static BotFighter& bot(int index) { return dynamic_cast<BotFighter&>(fighter(index)); }

    bool isBooted = false;
};

TEST_F(ShootingBattleTest, TheClockGrowsWithTheLevelUpToAMinuteAndReadsAnyStoredLevel) {
    struct Case {
        int stored;
        std::string clock;
    };
    // Level 20 already reaches the cap, so 25 must read the same, and -7 reads as level 1. The
    // last case is near the top of int, where arithmetic on the level before it is capped could
    // overflow.
    for (const Case& each :
         {Case{1, "00:22"}, Case{20, "01:00"}, Case{25, "01:00"}, Case{-7, "00:22"}, Case{2'000'000'000, "01:00"}}) {
        SCOPED_TRACE(each.stored);
        open(each.stored);
        EXPECT_EQ(game().hud->clock->text, each.clock);
    }
}

TEST_F(ShootingBattleTest, TheLinesOfFireShowBesideThePlayButtonAndThroughTheCountButNotInPlay) {
    const auto shownLines = [] {
        const auto& lines = game().object().getInChildren<LinesOfFire>()->lines;
        // Counts a line only if its parents are active too, so hiding the whole group counts as
        // hiding each line.
        return std::ranges::count_if(lines, [](const Ref<Object>& line) { return line->isActiveInTree(); });
    };
    open(1);
    play("wait 0.5");
    ASSERT_TRUE(game().playButton->object().isActive());
    EXPECT_EQ(shownLines(), game().slotCount);
    play("tap play; wait 2");
    EXPECT_EQ(shownLines(), game().slotCount);
    // The rest of the lead-in: 2 seconds have gone by, and 5.1 - 2 = 3.1 remain until play starts.
    play(fmt::format("wait {}", kLeadIn - 2));
    ASSERT_TRUE(LevelLife::instance->isPlaying());
    EXPECT_EQ(shownLines(), 0);
}

TEST_F(ShootingBattleTest, TheClockRunningOutIsAWinWithEveryBotStanding) {
    open(1);
    startPlaying();
    // Level 1 has 22 seconds, so the level must still be open here. The loop then allows up to 600
    // * 0.016 = 9.6 seconds more and stops as soon as play ends, while the winning words are still
    // on screen.
    play("wait 17.5");
    EXPECT_TRUE(LevelLife::instance->isPlaying());
    for (int frame = 0; frame < 600 && LevelLife::instance->isPlaying(); ++frame) play("wait 0.016");
    EXPECT_THAT(texts(), Contains("STILL UP AT 00:00!")) << "the win says how it was won";
    play("until play_game_17_win 8; wait 3");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
    EXPECT_EQ(game().botsLeft, 3);
    EXPECT_EQ(setting("sb_level").asInt(), 2);
}

TEST_F(ShootingBattleTest, TheLastBotFallingWinsAtOnceAndStopsTheClock) {
    open(2);
    startPlaying();
    for (const int i : {1, 2, 3}) {
        // The ball is put right on the bot, so it hits without any speed.
        ballAt(bot(i).object().position() + Vec3(0, 1, 0), axis::right);
        play("wait 0.1");
        EXPECT_TRUE(bot(i).isDead);
    }
    EXPECT_TRUE(LevelLife::instance->isDecided());
    EXPECT_THAT(texts(), Contains("LAST TOY STANDING!"));
    const std::string clock = game().hud->clock->text;
    // The clock's text shows whole seconds, so only a wait of well over one second tells a stopped
    // clock from a running one.
    play("wait 2.5");
    EXPECT_EQ(game().hud->clock->text, clock);
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
}

TEST_F(ShootingBattleTest, AfterAWinThePlayerCannotBeHitButAfterALossTheBotsStillCanBe) {
    open(1);
    startPlaying();
    game().win();
    ballAt(fighter(0).object().position() + Vec3(0, 1, 0), axis::right);
    play("wait 0.1");
    EXPECT_FALSE(fighter(0).isDead);
    play("until play_game_17_win 4; wait 3");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));

    // The win above moved the stored level on, so opening at 1 again is what gives the last check
    // its meaning: another win would leave 2. The reports of both rounds add up in one list.
    open(1);
    startPlaying();
    ballAt(fighter(0).object().position() + Vec3(0, 1, 0), axis::right);
    play("wait 0.1");
    EXPECT_TRUE(fighter(0).isDead);
    EXPECT_THAT(texts(), Contains("A CANNONBALL GOT YOU!"));
    ballAt(bot(1).object().position() + Vec3(0, 1, 0), axis::right);
    play("wait 0.1");
    EXPECT_TRUE(bot(1).isDead);
    EXPECT_EQ(game().botsLeft, 2);
    play("until play_game_17_lose 4; wait 3");
    EXPECT_THAT(reports(kGameId), ElementsAre("win", "lose"));
    EXPECT_THAT(texts(), Contains("A cannonball hit you!\nStay off the red lines."));
    EXPECT_EQ(setting("sb_level").asInt(), 1) << "a loss keeps the level";
}

TEST_F(ShootingBattleTest, ABotStepsAsideFromTheNearestBallAheadAlongZAndIgnoresThoseBehind) {
    open(1);
    startPlaying();
    BotFighter& dodger = bot(1);
    // With the bot at the origin, each ball's position is also its offset from the bot.
    dodger.object().setPosition({0, 0, 0});
    // Nearer, but behind along z; then a far one and a near one ahead.
    ballAt({0, 1, -1.5f}, axis::right);
    // The far ball flies the opposite way to the near one, so the same right-angle turn taken from
    // it would give x = -1 instead of 1.
    ballAt({0, 1, 8}, axis::forward);
    ballAt({3, 1, 2}, axis::back);
    // Makes the bot choose a direction in the next frame rather than when its current choice runs
    // out.
    dodger.decideLeft = 0;
    play("wait 0.02");
    // At a right angle to the nearer ball ahead, which flies along -z.
    EXPECT_NEAR(dodger.direction.x, 1, 1e-4f);
    EXPECT_NEAR(dodger.direction.z, 0, 1e-4f);
}

TEST_F(ShootingBattleTest, ABotThatStraysTooFarHeadsBackToTheMiddle) {
    open(1);
    startPlaying();
    BotFighter& stray = bot(2);
    stray.object().setPosition({0, 0, 38.5f});
    stray.direction = {0, 0, 1};
    // Puts the bot's next regular choice well beyond the wait, so the turn can come only from its
    // distance.
    stray.decideLeft = 10;
    play("wait 0.02");
    EXPECT_LT(stray.direction.z, 0);
    EXPECT_LT(stray.object().position().z, 38.5f);
}

TEST_F(ShootingBattleTest, WavesWidenEveryThirdWaveUntilTheyReachTheSlotsAndThenStartOver) {
    open(1);
    startPlaying();
    game().wavesPerStep = 3;
    game().waveCount = 0;
    std::vector<std::pair<int, int>> ranges;
    // Entry i holds the range after wave i + 1. Five rises take (1, 3) to (6, 8) at entry 14,
    // where the upper end meets the eighth slot, and entry 17 is the first after the restart.
    for (int wave = 0; wave < 18; ++wave) {
        game().spawnWave();
        ranges.emplace_back(game().minCannon, game().maxCannon);
    }
    // Eight slots: the range rises at the 3rd, 6th, 9th, 12th and 15th waves, and starts over at the 18th.
    EXPECT_EQ(ranges[1], std::pair(1, 3));
    EXPECT_EQ(ranges[2], std::pair(2, 4));
    EXPECT_EQ(ranges[14], std::pair(6, 8));
    EXPECT_EQ(ranges[17], std::pair(1, 3));
}

TEST_F(ShootingBattleTest, ACannonWokenWhileBusyFiresOnce) {
    open(1);
    startPlaying();
    auto& cannon = *instantiate(game().cannonTemplates[1], game().object(), {.position = Vec3(0, 0, 30)}).get<Cannon>();
    cannon.popUp();
    // Waits at most 1.2 seconds for the ball to be loaded, so that the second popUp comes in the
    // middle of the first one's work.
    for (int frame = 0; frame < 120 && !cannon.loadedBall; ++frame) play("wait 0.01");
    ASSERT_TRUE(cannon.loadedBall) << "loaded";
    cannon.popUp();
    play("wait 3");
    // The regular waves are off, so a second ball here could come only from the second popUp.
    EXPECT_EQ(BulletHolder::bulletHolder->childCount(), 1);
    EXPECT_FALSE(cannon.isBusy);
}

}  // namespace
}  // namespace funfair::shooting_battle
