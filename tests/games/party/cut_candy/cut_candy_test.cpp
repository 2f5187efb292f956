#include "engine/input/input.h"
#include "games/party/cut_candy/cut_candy_manager.h"
#include "journey_support/journey.h"
#include "shell/shell.h"

namespace funfair::cut_candy {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kGameId = 14;
const char* const kThumb = "540 760";

class CutCandyJourney : public Journey {
protected:
    static CutCandyManager& game() { return *CutCandyManager::instance; }

    void open(int level = 1) {
        play(fmt::format("set is_show_rate int 1; level cut_candy {}; boot; open cut_candy", level));
    }

    /// Picks the level's candy and waits for its lid to come off.
    void openTheBox() {
        play("start; wait 3");
        ASSERT_EQ(game().gameState, GameState::Choosing);
        const Object& box = game().candies[0]->box();
        const Vec3 at = game().camera->worldToScreen(box.position() + Vec3(0, 0.25f, 0));
        play(fmt::format("tap {} {}; wait 2.2", at.x, at.y));
        ASSERT_EQ(game().gameState, GameState::Cutting);
        ASSERT_EQ(game().stateStep, 1);
    }

    /// Holds the needle until the candy breaks.
    void breakIt() {
        play(fmt::format("press 0 {}", kThumb));
        simulation().stepUntil(8 * Time::kFramesPerSecond, [] { return game().gameState == GameState::Lost; });
        play("release 0");
        ASSERT_EQ(game().gameState, GameState::Lost);
    }

    std::vector<std::string> reports() { return Journey::reports(kGameId); }

    /// Puts the needle one frame short of the end of its path, going at `speed`.
    static void nearTheEnd(float speed) {
        CutCandyManager& candy = game();
        candy.pointIndex = std::ssize(candy.pathPoints) - 1;
        candy.movingNeedle->setPosition(candy.pathPoints.back() - Vec3(0.0001f, 0, 0));
        candy.needleSpeed = speed;
    }
};

TEST_F(CutCandyJourney, GivesASecondLessForEachCleanWinDownToThirty) {
    play("set is_show_rate int 1; boot");
    const std::pair<int, float> cases[] = {{0, 35}, {3, 32}, {5, 30}, {9, 30}};
    for (const auto& [wins, limit] : cases) {
        play(fmt::format("set coun_win_dif int {}; open cut_candy", wins));
        EXPECT_EQ(game().timeLeft, limit) << wins << " wins";
    }
}

TEST_F(CutCandyJourney, ShowsWholeSecondsAndTenths) {
    open();
    openTheBox();
    play(fmt::format("press 0 {}; release 0", kThumb));
    // The play button is only for the start screen.
    game().startPlay();
    EXPECT_EQ(game().gameState, GameState::Cutting);

    const std::tuple<float, const char*, const char*> cases[] = {
        {12.34f, "12", "03"}, {7.05f, "07", "00"}, {0.99f, "00", "09"}};
    for (const auto& [left, seconds, tenths] : cases) {
        game().timeLeft = left + Time::delta();
        simulation().step();
        EXPECT_EQ(game().clockSeconds->text, seconds) << left;
        EXPECT_EQ(game().clockTenths->text, tenths) << left;
    }
}

TEST_F(CutCandyJourney, ATapPushesTheNeedleOnceAndTheSlowDownWaitsATenth) {
    open();
    openTheBox();
    const Vec3 start = game().movingNeedle->position();
    play(fmt::format("press 0 {}; release 0; wait 0.05", kThumb));
    EXPECT_FLOAT_EQ(game().needleSpeed, 0.2f);
    play("wait 0.1");
    EXPECT_LT(game().needleSpeed, 0.2f);
    // Below the first mark the needle stands still and lays no trail.
    EXPECT_EQ(game().movingNeedle->position(), start);
    EXPECT_EQ(game().lengthCut, 0);
}

TEST_F(CutCandyJourney, HoldingOnWarnsAndThenBreaksTheCandy) {
    open();
    openTheBox();
    play(fmt::format("press 0 {}; wait 6.6", kThumb));
    EXPECT_FALSE(game().tooFastWarning->isActive());
    play("wait 0.3");
    EXPECT_TRUE(game().tooFastWarning->isActive());
    EXPECT_EQ(game().gameState, GameState::Cutting);
    EXPECT_THAT(texts(), Contains("TOO FAST!"));
    play("wait 0.4; release 0");
    EXPECT_EQ(game().gameState, GameState::Lost);
    for (const auto& piece : game().chosenCandy->outlinePieces) EXPECT_FALSE(CutCandyManager::isWhole(*piece));

    play("wait 3.5");
    EXPECT_THAT(reports(), ElementsAre("lose"));
}

TEST_F(CutCandyJourney, CracksWhatTheNeedlePassedButNeverTheLastPiece) {
    open();
    play("pilot 60");
    ASSERT_THAT(reports(), ElementsAre("win"));
    const auto& pieces = game().chosenCandy->outlinePieces;
    for (int i = 0; i + 1 < std::ssize(pieces); ++i) EXPECT_FALSE(CutCandyManager::isWhole(*pieces[i])) << i;
    EXPECT_TRUE(CutCandyManager::isWhole(*pieces.back()));
    EXPECT_EQ(setting("coun_win_dif").asInt(), 1);
    // The pieces are heard as they give way, and a piece already cracked is not heard again.
    const auto heard = std::ranges::count(journalNames("sound"), "PieceCut");
    EXPECT_GT(heard, 0);
    EXPECT_LE(heard, std::ssize(pieces) - 1);
}

TEST_F(CutCandyJourney, TurnsTheUmbrellaUpAndEveryOtherShapeDown) {
    // After the fourth level the first candy comes round again.
    open(4);
    for (const char* shape : {"Um", "Circle"}) {
        play("open cut_candy; pilot 60");
        const Object& core = *game().chosenCandy->stamp;
        ASSERT_EQ(core.name, shape);
        EXPECT_NEAR(core.up().z, core.name == "Um" ? 1 : -1, 0.01f) << shape;
        play("wait 4");
    }
}

TEST_F(CutCandyJourney, ASecondChanceCallsOffTheLossUnderWay) {
    open();
    openTheBox();
    // Most of the way round, so that ten seconds from rest are enough for the rest.
    play("pilot 13");
    breakIt();
    const float left = game().timeLeft;
    play("wait 1; tap keep_cutting; wait 3.6");
    ASSERT_EQ(game().gameState, GameState::Cutting);
    EXPECT_EQ(game().needleSpeed, 0);
    EXPECT_LE(game().timeLeft, 10);
    EXPECT_GT(game().timeLeft, 9);
    EXPECT_GT(left, 10);

    EXPECT_FALSE(game().lossOffer->isActive());
    EXPECT_NEAR(game().camera->object().forward().y, -1, 1e-4f);
    // The clock runs again at once, so the player is told how to pick the needle up, until they do.
    const Object& holdHint = game().lessons->child(1);
    EXPECT_TRUE(holdHint.isActiveInTree());
    play(fmt::format("press 0 {}; wait 0.05; release 0", kThumb));
    EXPECT_FALSE(holdHint.isActiveInTree());

    // Had the loss gone on, it would have been reported while the cut was finished.
    play("pilot 60");
    EXPECT_THAT(reports(), ElementsAre("win"));
    EXPECT_EQ(setting("coun_win_dif").asInt(), 0);
}

// What the cut needs is shown beside what it has done: the clock's mark runs along the outline at the one steady pace
// that ends the cut as the clock runs out, and the cut is green only while it keeps ahead.
TEST_F(CutCandyJourney, TheClocksMarkRunsAtThePaceThatEndsTheCutInTimeAndTheCutShowsWhetherItKeepsAhead) {
    open();
    openTheBox();
    EXPECT_EQ(game().cutShare(), 0);
    EXPECT_EQ(game().clockShare(), 0);
    const float limit = game().timeLeft;
    // A tap starts the clock, too weakly to move the needle.
    play(fmt::format("press 0 {}; release 0; wait {}", kThumb, limit / 10));
    EXPECT_EQ(game().cutShare(), 0);
    EXPECT_NEAR(game().clockShare(), 0.1f, 0.01f);
    EXPECT_EQ(game().cutProgress->colour, game().lateColour);

    play("pilot 13");
    EXPECT_GT(game().cutShare(), game().clockShare()) << "the pilot cuts briskly";
    EXPECT_EQ(game().cutProgress->colour, game().aheadColour);
    EXPECT_NEAR(game().cutProgress->fillAmount, game().cutShare(), 1e-4f);

    // A second chance gives ten seconds for the rest: the mark starts again from where the cut stands.
    breakIt();
    play("wait 1; tap keep_cutting; wait 3.6");
    ASSERT_EQ(game().gameState, GameState::Cutting);
    const float cut = game().cutShare();
    const auto markAfterTheBreak = [cut] { return cut + (1 - cut) * (1 - game().timeLeft / 10); };
    EXPECT_NEAR(game().clockShare(), markAfterTheBreak(), 1e-3f);
    play(fmt::format("press 0 {}; release 0; wait 5", kThumb));
    EXPECT_LT(game().timeLeft, 5);
    EXPECT_NEAR(game().clockShare(), markAfterTheBreak(), 1e-3f);
}

TEST_F(CutCandyJourney, WithNoAdvertisementTheBrokenCandyStaysLost) {
    play(R"(device {"ads": {"rewarded": "no_fill"}})");
    open();
    openTheBox();
    breakIt();
    play("wait 0.5; tap start_over; tap keep_cutting; wait 4");
    EXPECT_EQ(game().gameState, GameState::Lost);
    EXPECT_THAT(reports(), ElementsAre("lose"));
}

TEST_F(CutCandyJourney, ARetryWithItsInterstitialSwitchedOffStartsAgainAtOnce) {
    play(R"(set cf_type_game_lose int 1; set cf_ads_placement text {"full_cutCandyTry": {"flag": 0}})");
    open();
    openTheBox();
    breakIt();
    play("wait 0.5; tap start_over; wait 4");
    EXPECT_EQ(game().gameState, GameState::Start);
    EXPECT_TRUE(game().startScreen->isActive());
    EXPECT_THAT(reports(), Not(Contains("lose")));
    for (const auto& piece : game().chosenCandy->outlinePieces) EXPECT_TRUE(CutCandyManager::isWhole(*piece));
}

TEST_F(CutCandyJourney, TheLossOfferSaysWhetherTheCandyCrackedOrTheClockRanOut) {
    play("set is_show_rate int 1; boot");
    for (const bool isTimeUp : {false, true}) {
        play("open cut_candy");
        openTheBox();
        if (isTimeUp) {
            play(fmt::format("press 0 {}; wait 0.3; release 0", kThumb));
            game().timeLeft = 0.5f;
            play("wait 0.7");
            ASSERT_EQ(game().gameState, GameState::Lost);
        } else {
            breakIt();
            EXPECT_GT(game().timeLeft, 0);
        }
        const char* verdict = isTimeUp ? "TIME'S UP!" : "CRACK!";
        EXPECT_EQ(game().lossVerdict->text, verdict);
        EXPECT_THAT(texts(), Contains(verdict));
        play("wait 4");
        forgetJournal();
    }
}

TEST_F(CutCandyJourney, EndsOnceWhenTheCutAndTheClockRunOutTogether) {
    // At a speed that cuts, and at one that breaks the candy.
    const std::pair<float, const char*> cases[] = {{5, "win"}, {9, "lose"}};
    play("set is_show_rate int 1; boot");
    for (const auto& [speed, result] : cases) {
        play("open cut_candy");
        openTheBox();
        play(fmt::format("press 0 {}; wait 0.5", kThumb));
        nearTheEnd(speed);
        game().timeLeft = 0.001f;
        play("wait 6; release 0");
        EXPECT_THAT(reports(), ElementsAre(result)) << speed;
        forgetJournal();
    }
}

TEST_F(CutCandyJourney, ASecondChanceAfterBreakingOnTheLastStepFinishesTheCut) {
    open();
    openTheBox();
    play(fmt::format("press 0 {}; wait 0.5", kThumb));
    // The candy breaks in the frame in which the needle reaches the end, so the needle is left there.
    nearTheEnd(9);
    play("wait 0.1; release 0");
    ASSERT_EQ(game().gameState, GameState::Lost);
    play("wait 1; tap keep_cutting; wait 3.6");
    ASSERT_EQ(game().gameState, GameState::Cutting);
    play("pilot 15");
    EXPECT_THAT(reports(), ElementsAre("win"));
}

TEST_F(CutCandyJourney, TakesOnlyOneFingerAndGivesTheSecondBackWhenItGoes) {
    open();
    EXPECT_FALSE(Input::isMultiTouch());
    // However it goes, and before the shell tidies up after it.
    GameHost::instance->gameHolder->destroyChildren();
    play("wait 0.1");
    EXPECT_TRUE(Input::isMultiTouch());
}

}  // namespace
}  // namespace funfair::cut_candy
