/*
 * Plays the game in simulated time and checks its rules: level sizes, the countdown, which squares
 * drop, the guided level, the bots, the sounds and how a level ends. A test opens a level with a
 * script, lets frames pass until the game reaches the wanted phase, moves the player by setting
 * its position, then reads the live game or the journal. Phases are followed through isChoosing
 * and the game state, so the order of the waits matters. Positions are set directly so that a test
 * need not depend on a walk across the board.
 */
#include "games/action/perfect_match/perfect_match.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "games/action/perfect_match/level_config.h"
#include "journey_support/journey.h"

namespace funfair::perfect_match {
namespace {

using testing::Contains;
using testing::ElementsAre;
using GameState = PerfectMatchGame::GameState;

constexpr int kGameId = 20;

class PerfectMatch : public Journey {
protected:
    // The level is set before the boot, and the script also starts play. A test that must look at
    // the screen before play begins writes out its own script.
    void open(int level) { play(fmt::format("level perfect_match {}; boot; open perfect_match; start", level)); }

    static PerfectMatchGame& game() { return *PerfectMatchGame::instance; }

    // The limit is counted in simulated frames, not real time. A timeout fails the test, but
    // ASSERT_TRUE only leaves this helper, so the calling test runs on.
    void waitFor(const std::function<bool()>& isDone, float seconds = 20) {
        ASSERT_TRUE(simulation().stepUntil(static_cast<int>(seconds * Time::kFramesPerSecond), isDone));
    }

    /// Until the target is shown, then until the countdown is over.
    void waitForTheEndOfTheCountdown() {
        // The rise has to be seen first: before the choosing begins isChoosing is false as well,
        // and the second wait would pass at once.
        waitFor([] { return game().isChoosing; });
        waitFor([] { return !game().isChoosing; });
        play("wait 0.3");
    }

    static void standOn(const Tile& tile) {
        game().player->object().setPosition(tile.object().position() + Vec3(0, 0.05f, 0));
    }

    // A square that matches the target but is not showing its picture does not count.
    static bool isShownTarget(const Tile& tile) { return tile.isShown() && tile.matches(*game().target()); }

    // Asked for both during the choosing and after the countdown, so it rules out a square by its
    // winning mark and by its picture.
    static const Tile& aTileThatFalls() {
        for (const auto& tile : game().tilesInPlay) {
            if (!tile->isWinning && !isShownTarget(*tile)) return *tile;
        }
        throw std::logic_error("every square shows the target");
    }

    // A square counts until its object is switched off, so callers let time pass after a drop
    // before they count.
    static int tilesStanding() {
        return std::ranges::count_if(game().tilesInPlay, [](const auto& tile) { return tile->object().isActive(); });
    }

    std::vector<std::string> reports() { return Journey::reports(kGameId); }

    /// Leaves the player off the grid, in the guided level, with the arrow showing.
    void awaitTheGuide() {
        open(1);
        waitFor([] { return game().isChoosing; });
        // Done while the choice is still open, so that the countdown ends with the player on a
        // wrong square and the arrow has to show the way.
        standOn(aTileThatFalls());
        waitForTheEndOfTheCountdown();
        ASSERT_TRUE(game().isTutorialArrow);
    }
};

// The tap on the play button would hide a hint shown before it.
TEST_F(PerfectMatch, ShowsTheWalkingHintFromTheStartOfPlayUntilTheFirstStep) {
    play("level perfect_match 2; boot; open perfect_match");
    const Ref<Object> hint = game().player->hint;
    EXPECT_FALSE(hint->isActiveInTree());
    play("start; wait 0.5");
    EXPECT_TRUE(hint->isActiveInTree());
    play("press 0 540 700; move 0 540 800; wait 0.2; release 0");
    EXPECT_FALSE(hint->isActiveInTree());
}

TEST_F(PerfectMatch, TheFloorFillsTheBottomOfTheScreenWhenThePlayerWalksToTheNearRim) {
    open(1);
    play("wait 1; press 0 540 500; move 0 540 450; move 0 540 300; wait 1.5");
    // Makes sure that the walk got to the rim; from the middle of the floor the rays below would
    // prove nothing.
    ASSERT_LT(game().player->object().position().z, -3);
    const Camera& camera = *Camera::main();
    for (const float across : {0.0f, 0.5f, 1.0f}) {
        EXPECT_TRUE(physics::raycast(camera.viewportPointToRay({across, 0}), 100, QueryFilter().solidOnly())) << across;
    }
}

TEST_F(PerfectMatch, LevelsGetLargerAndFaster) {
    struct Case {
        int level;
        int tiles;
        int pictures;
        float chooseSeconds;
    };
    // In each row the squares are enough for two of every picture: 9 hold 4 pictures with one
    // square over, and 16 hold 8 exactly.
    for (const Case& expected : {Case{2, 9, 4, 2}, Case{3, 9, 4, 2}, Case{4, 16, 5, 1.5f}, Case{7, 16, 8, 1},
                                 Case{8, 16, 8, 0.5f}, Case{11, 16, 8, 0}}) {
        const LevelConfig config = levelConfig(expected.level, 8);
        EXPECT_EQ(config.tiles, expected.tiles) << expected.level;
        EXPECT_EQ(config.pictures, expected.pictures) << expected.level;
        EXPECT_FLOAT_EQ(config.chooseSeconds, expected.chooseSeconds) << expected.level;
    }
    EXPECT_EQ(tutorialConfig().tiles, 9);
    EXPECT_FLOAT_EQ(tutorialConfig().chooseSeconds, 2.5f);
}

TEST_F(PerfectMatch, CountsDownTheSecondsLeftPlusOneRoundingHalvesUp) {
    open(2);
    Hud& overlay = *game().hud;
    // With one added, 1.5 becomes 2.5 and shows 3, where rounding halves to even would show 2.
    // 1.49 becomes 2.49 and shows 2, and -0.01 becomes 0.99 and shows 1.
    for (const auto& [left, shown] : {std::pair{1.5f, "3"}, {1.49f, "2"}, {0.5f, "2"}, {-0.01f, "1"}}) {
        overlay.showChooseTime(left);
        EXPECT_EQ(overlay.chooseCountdown->text, shown) << left;
    }
}

// The count is shown from a routine, after the frame's update, and so must be written before it shows.
TEST_F(PerfectMatch, ShowsTheWholeCountFromTheFrameTheCountdownAppearsInEveryTurn) {
    open(2);
    const ui::Label& count = *game().hud->chooseCountdown;
    for (const int turn : {1, 2}) {
        waitFor([] { return game().isChoosing; });
        EXPECT_TRUE(count.object().isActive()) << turn;
        EXPECT_EQ(count.text, "3") << turn;
        // Keeps the player on a square that stays, so that the first turn is survived and a second
        // one comes.
        standOn(**std::ranges::find_if(game().tilesInPlay, [](const auto& tile) { return isShownTarget(*tile); }));
        // isChoosing is already true here, so the helper's first wait passes at once.
        waitForTheEndOfTheCountdown();
    }
}

TEST_F(PerfectMatch, DealsEachPictureOntoTwoSquaresAtLeastAndNamesNoneInsideAnother) {
    open(4);
    std::map<std::string, int> count;
    for (const auto& tile : game().tilesInPlay) ++count[tile->pictureName()];
    EXPECT_EQ(game().tilesInPlay.size(), 16);
    EXPECT_EQ(count.size(), 5);
    for (const auto& [name, times] : count) EXPECT_GE(times, 2) << name;

    for (const auto& picture : game().picturePool) {
        for (const auto& other : game().picturePool) {
            if (picture == other) continue;
            // Both orders of a pair are tried, because a short name can lie inside a long one but
            // not the other way round.
            EXPECT_EQ(picture->name.find(other->name), std::string::npos) << picture->name;
        }
    }
}

TEST_F(PerfectMatch, ShowsHalfThePicturesAndDropsEverySquareWithoutTheTarget) {
    open(2);
    waitFor([] { return game().isChoosing; });
    const auto shown = std::ranges::count_if(game().tilesInPlay, [](const auto& tile) { return tile->isShown(); });
    // Half of the 9 squares, rounded up.
    EXPECT_EQ(shown, 5);
    play("wait 0.1");
    EXPECT_THAT(texts(), testing::Contains("3"));

    // Counted while the pictures are up, since isShownTarget needs them showing.
    const auto staying =
        std::ranges::count_if(game().tilesInPlay, [](const auto& tile) { return isShownTarget(*tile); });
    waitForTheEndOfTheCountdown();
    play("wait 2.5");
    EXPECT_EQ(tilesStanding(), staying);
}

TEST_F(PerfectMatch, TheGuidedLevelWaitsForThePlayerAndDropsTheSquaresOnce) {
    awaitTheGuide();
    const Tile& goal = *game().targetArrow->get<Tile>();
    const Vec3 way = goal.object().position() - game().arrow->position();
    // Height is left out of the direction, and 0.99 allows the arrow to be about 8 degrees off.
    EXPECT_GT(glm::dot(game().arrow->forward(), glm::normalize(Vec3(way.x, 0, way.z))), 0.99f);
    play("wait 4");
    EXPECT_EQ(tilesStanding(), 9) << "nothing falls while the player is elsewhere";
    const Ref<Object> words = game().hud->guideText;
    EXPECT_TRUE(words->isActiveInTree()) << "the player is told to follow the arrow";

    forgetJournal();
    // The marked squares are those that stay, so the number expected to fall is 9 less this.
    const auto marked = std::ranges::count_if(game().tilesInPlay, [](const auto& tile) { return tile->isWinning; });
    standOn(goal);
    play("wait 0.5");
    EXPECT_FALSE(words->isActiveInTree());
    // Off the square and back on it.
    game().player->object().setPosition(goal.object().position() + Vec3(3, 0.05f, 0));
    play("wait 0.2");
    standOn(goal);
    play("wait 3");
    EXPECT_EQ(tilesStanding(), marked);
    // One sound for each fallen square. If the second arrival started another drop, there would be
    // more.
    EXPECT_EQ(std::ranges::count(journalNames("sound"), "Earthquake"), 9 - marked);
}

TEST_F(PerfectMatch, AFallAfterTheGuideEndsTheLevelForGood) {
    awaitTheGuide();
    standOn(*game().targetArrow->get<Tile>());
    play("wait 0.3");
    standOn(aTileThatFalls());
    // Long enough for another turn to come round if the loss did not stop the clock.
    play("wait 30");
    EXPECT_THAT(reports(), ElementsAre("lose"));
    EXPECT_EQ(game().gameState(), GameState::GameLose);
    EXPECT_THAT(texts(), Contains("You fell!\nStand on the board's picture."));
    EXPECT_TRUE(game().isClockStopped) << "no further turn";
}

TEST_F(PerfectMatch, AFallInTheSecondBeforeTheNextTurnEndsTheLevelToo) {
    awaitTheGuide();
    standOn(*game().targetArrow->get<Tile>());
    // Reaching the guided square leads to EndGame, and the return to InGame opens the short gap
    // before the next turn, which is where the fall has to happen.
    waitFor([] { return game().gameState() == GameState::EndGame; });
    waitFor([] { return game().gameState() == GameState::InGame; });
    const int left = tilesStanding();
    // Proves that the drop has taken place, so that squares coming back would change the count.
    ASSERT_LT(left, 9);
    // Straight into the lose zone, so that the drop comes before the turn.
    game().player->object().setPosition(Vec3(20, -1.8f, 0));
    play("wait 30");
    EXPECT_THAT(reports(), ElementsAre("lose"));
    EXPECT_EQ(tilesStanding(), left) << "the squares do not come back";
}

TEST_F(PerfectMatch, AStepOntoTheGuidedSquareAfterAFallChangesNothing) {
    awaitTheGuide();
    game().player->object().setPosition(Vec3(20, 0, 0));
    waitFor([] { return game().gameState() == GameState::GameLose; });
    // The loss is already decided, so this arrival must not set off the drop that it would start
    // during the guide.
    standOn(*game().targetArrow->get<Tile>());
    play("wait 30");
    EXPECT_THAT(reports(), ElementsAre("lose"));
    EXPECT_EQ(game().gameState(), GameState::GameLose);
    EXPECT_EQ(tilesStanding(), 9) << "no square falls";
}

TEST_F(PerfectMatch, ThePlayerWalksUntilTheLevelIsDecidedAndStopsWhenTheFingerLifts) {
    open(2);
    const Object& player = game().player->object();
    // Before the first reveal, so that nothing else changes the state meanwhile.
    for (const auto& [state, walks] : {std::pair{GameState::EndGame, true},
                                       {GameState::GamePause, false},
                                       {GameState::GameWin, false},
                                       {GameState::GameLose, false}}) {
        // The state is forced, so one level serves for all four cases. EndGame is the one in which
        // the player still walks.
        game().setState(state);
        const Vec3 from = player.position();
        play("press 0 540 700; move 0 540 800; wait 0.2");
        EXPECT_EQ(maths::flatDistance(from, player.position()) > 0.2f, walks) << static_cast<int>(state);
        play("release 0");
        const Vec3 lifted = player.position();
        play("wait 0.2");
        EXPECT_LT(maths::flatDistance(lifted, player.position()), 0.01f) << static_cast<int>(state);
    }
}

TEST_F(PerfectMatch, ABotArrivesByTheSumOfItsDistancesAndIgnoresAShoveWhileShoved) {
    open(2);
    Bot& bot = *game().botsManager->bots.front();
    // Arrival goes by the signed sum of the differences: 2 + -2 = 0, so the bot stops although the
    // goal is about 2.8 away.
    bot.headFor(bot.object().position() + Vec3(2, 0, -2));
    ASSERT_EQ(bot.status, Bot::Status::Run);
    play("wait 0.05");
    EXPECT_EQ(bot.status, Bot::Status::Idle) << "the differences cancel along this diagonal";

    forgetJournal();
    const Vec3 first = bot.object().position() + Vec3(0, 0, 1.5f);
    bot.takeShove(first, game().player->body);
    play("wait 0.3");
    // Comes 0.3 seconds into the first shove and aims 3 further on. Had it been taken, the bot
    // would pass the limit of first.z + 1 and a second punch would sound.
    bot.takeShove(first + Vec3(0, 0, 3), game().player->body);
    play("wait 0.6");
    EXPECT_EQ(bot.status, Bot::Status::Dead);
    EXPECT_LT(bot.object().position().z, first.z + 1) << "not carried on by the second shove";
    play("wait 1.5");
    EXPECT_EQ(bot.status, Bot::Status::Idle);
    EXPECT_EQ(
        std::ranges::count_if(journalNames("sound"), [](const std::string& name) { return name.starts_with("Punch"); }),
        1);
}

TEST_F(PerfectMatch, PlaysEveryEffectOfAFrameAndNothingForAMissingName) {
    open(2);
    forgetJournal();
    AudioManager& audio = *game().audioManager;
    audio.playOneShot("Punch1", 1);
    audio.playOneShot("Punch2", 1);
    audio.playOneShot("Punch3", 1);
    // Punch3 is the missing name: it adds nothing to the count and, as checked below, logs no
    // error.
    EXPECT_EQ(audio.playing, 2);
    play("wait 0.3");
    EXPECT_EQ(audio.playing, 0);
    EXPECT_THAT(journalNames("sound"), testing::IsSupersetOf({"Punch1", "Punch2"}));
    EXPECT_THAT(journal("error"), testing::IsEmpty());
}

TEST_F(PerfectMatch, AFallAfterTheWinCountsForNothing) {
    open(2);
    // The pilot registered as perfect_match plays the level to its win.
    EXPECT_EQ(play("pilot 300")["result"].asText(), "win");
    game().player->object().setPosition(Vec3(20, 0, 0));
    play("wait 6");
    EXPECT_THAT(reports(), ElementsAre("win"));
}

}  // namespace
}  // namespace funfair::perfect_match
