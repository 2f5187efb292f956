#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "games/action/run_away/game_manager.h"
#include "journey_support/journey.h"
#include "shell/shell.h"

namespace funfair::run_away {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kGameId = 10;

class RunAwayTest : public Journey {
protected:
    /// Goes home first if a level is under way.
    void open(int environment = 0) {
        play(fmt::format("set id_envi_ra int {}", environment));
        if (!std::exchange(isBooted, true)) play("set is_show_rate int 1; boot");
        if (GameManager::instance) {
            ShellUi::instance->backToMenu();
            play("wait 7");
        }
        play("open run_away");
    }

    /// Into play, with no attack ordered but those that a test orders.
    void startPlaying() {
        play("start; wait 2.1");
        ASSERT_TRUE(LevelLife::instance->isPlaying());
        game().attackTime = 1000;
    }

    /// Makes one pursuer dash and bite, and waits until the bite has landed.
    void biteFrom(int pursuer) {
        Pursuer& imposter = *game().imposters.at(pursuer);
        imposter.attack();
        play(fmt::format("wait {}", 0.85f + imposter.attackTime + 0.1f));
    }

    void swipe(int pixels) {
        play(fmt::format("press 0 540 900; wait 0.02; move 0 {} 900; wait 0.02; release 0", 540 + pixels));
    }

    bool isBooted = false;

    static GameManager& game() { return *GameManager::instance; }
    static Runner& runner() { return *game().player; }
    static float runnerX() { return runner().object().position().x; }
};

TEST_F(RunAwayTest, ABiteStrikesOnlyWithinTwoOfItsLane) {
    struct Case {
        float runnerX;
        bool isStruck;
    };
    // The pursuer bites in the lane at -3.5.
    for (const Case& each : {Case{0, false}, Case{-1.4f, false}, Case{-1.5f, true}, Case{-3.5f, true}}) {
        SCOPED_TRACE(each.runnerX);
        open();
        startPlaying();
        runner().object().setPosition({each.runnerX, 0, 0});
        biteFrom(0);
        EXPECT_EQ(LevelLife::instance->isDecided(), each.isStruck);
    }
}

TEST_F(RunAwayTest, TwoBitesThatBothLandAreOneLoss) {
    open();
    startPlaying();
    runner().object().setPosition({-Runner::kLaneWidth / 2, 0, 0});
    game().imposters[0]->attack();
    game().imposters[1]->attack();
    play("wait 2; until play_game_10_lose 8; wait 3");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    EXPECT_EQ(setting("id_envi_ra").asInt(), 0);
}

TEST_F(RunAwayTest, ABiteThatLandsAfterTheClockDoesNothing) {
    open();
    startPlaying();
    game().levelTime = 0.5f;
    biteFrom(1);
    EXPECT_EQ(runner().object().position().z, 20) << "the runner has flipped over the wall";
    play("until play_game_10_win 8; wait 3");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
}

TEST_F(RunAwayTest, AWinMovesOnToTheNextEnvironmentAndAfterTheLastToTheFirst) {
    for (const auto& [from, to] : {std::pair{0, 1}, std::pair{2, 0}}) {
        open(from);
        startPlaying();
        game().levelTime = 0.1f;
        play("until play_game_10_win 8");
        EXPECT_EQ(setting("id_envi_ra").asInt(), to);
    }
}

TEST_F(RunAwayTest, TheNextLevelsFirstPictureLooksOverTheTrackAsItsStartScreenDoes) {
    open();
    const Vec3 overview = Camera::main()->object().position();
    startPlaying();
    game().levelTime = 0.1f;
    play("until play_game_10_win 8; wait 3; tap collect; wait 2; tap next");
    // The new level is drawn once before any of its first frames runs: from where its camera was built.
    const Ref<Camera> played = Camera::main();
    const auto isNextDrawn = [&] { return !played && Camera::main(); };
    for (int frame = 0; frame < 10 * Time::kFramesPerSecond && !isNextDrawn(); ++frame) simulation().step();
    ASSERT_TRUE(isNextDrawn()) << "no next level";
    EXPECT_EQ(Camera::main()->object().position(), overview);
}

TEST_F(RunAwayTest, SwipesChangeOneLaneAtATimeAndStopAtTheEdge) {
    open();
    startPlaying();
    // The camera faces the runner, so a swipe to the right of the screen takes it to its own left, towards -x.
    swipe(80);
    play("wait 0.4");
    EXPECT_FLOAT_EQ(runnerX(), -3.5f);
    swipe(80);
    play("wait 0.4");
    EXPECT_FLOAT_EQ(runnerX(), -3.5f);

    swipe(-80);
    swipe(-80);
    play("wait 0.4");
    EXPECT_FLOAT_EQ(runnerX(), 0) << "the second swipe came during the first lane change";
}

TEST_F(RunAwayTest, TheClockReadsSecondsAndTenthsAndTheFogStaysOff) {
    open();
    EXPECT_EQ(game().timeText->text, "20:00");
    startPlaying();
    EXPECT_FALSE(Environment::current().fog.enabled);
    game().levelTime = 5.52f;
    play("wait 0.01");
    EXPECT_THAT(texts(), Contains("05:05"));
}

}  // namespace
}  // namespace funfair::run_away
