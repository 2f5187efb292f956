/*
 * Plays the bowls game through the shell by script commands, then checks the live controller, the
 * stored counter and the reports that the shell took. Each test opens the game at a chosen
 * counter, which settles the difficulty, and the tests that tap first wait until the swapping is
 * over. Taps go through the game's camera to a point on the screen, as a player's would. The
 * controller is reached through its static instance, so a test must open the game before it asks
 * for a bowl.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "games/party/bowls/bowl.h"
#include "games/party/bowls/bowls_camera.h"
#include "games/party/bowls/bowls_controller.h"
#include "games/party/bowls/bowls_screens.h"
#include "games/party/bowls/keys.h"
#include "journey_support/journey.h"
#include "shell/shell.h"

namespace funfair::bowls {
namespace {

using testing::ElementsAre;
using Level = BowlsController::DifficultyLevel;

constexpr int kGameId = 11;

class BowlsTest : public Journey {
protected:
    // The counter is stored before the boot, so the game finds it on opening. Counters 0 to 4 are
    // the pilot's levels 1 to 5.
    void open(int counter) {
        play(fmt::format("set is_show_rate int 1; set CountDiffBowlsGame int {}; boot; open bowls; wait 0.5", counter));
    }
    static BowlsController& game() { return *BowlsController::instance; }
    /// Past the start screen and the swapping, to where the bowls take taps.
    void toTheChoice() {
        // Swapping takes longer on some levels than on others, so this polls the flag that the
        // pilot also waits for, and not a fixed time.
        play("start");
        while (!game().isMarbleStopped) play("wait 0.25");
    }
    // Looks only at the first `bowlCount` objects, since the list also holds bowls that are not in
    // play: with three bowls, the one at index 3 is inactive. Asked for an empty bowl, it gives
    // the first of them.
    static Bowl& bowl(bool full) {
        for (int i = 0; i < game().bowlCount; ++i) {
            Bowl& bowl = *game().bowlObjects[i]->get<Bowl>();
            if (bowl.holdsMarbles() == full) return bowl;
        }
        throw std::logic_error("no such bowl");
    }
    void tapOn(const Bowl& bowl) {
        const Vec3 at = BowlsCamera::instance->eye->worldToScreen(bowl.object().position() + Vec3(0, 0.08f, 0));
        play(fmt::format("tap {} {}", at.x, at.y));
    }
    static Object& gameRoot() { return *GameHost::instance->loadedGame(); }
};

TEST_F(BowlsTest, TheFirstLevelHasThreeBowlsAndFiveSlowSwaps) {
    open(0);
    EXPECT_EQ(game().bowlCount, 3);
    EXPECT_EQ(game().swapCount, 5);
    EXPECT_FLOAT_EQ(game().duration, 0.4f);
    EXPECT_FALSE(game().bowlObjects[3]->isActive());
}

TEST_F(BowlsTest, ACounterOfThreeKeepsTheLevelChosenLastOrPlaysHard) {
    // The level is static, so it can be set before the game exists. Counter 3 leaves it as it is,
    // while counter 4 overrides it with Extreme.
    BowlsController::difficultyLevel = Level::Hard;
    open(3);
    EXPECT_EQ(game().swapCount, 15);
    EXPECT_EQ(game().bowlCount, 4);
    BowlsController::difficultyLevel = Level::Easy;
    game().setDifficulty();
    EXPECT_EQ(BowlsController::difficultyLevel, Level::Easy);
    countDiffBowlsGame.set(4);
    game().setDifficulty();
    EXPECT_EQ(BowlsController::difficultyLevel, Level::Extreme);
}

TEST_F(BowlsTest, PairsAreAlwaysTwoBowlsAndTheMiddleOneGoesEitherWay) {
    open(0);
    int withLeft = 0, withRight = 0;
    for (int i = 0; i < 400; ++i) {
        const auto [first, second] = game().pickTwoBowls();
        ASSERT_NE(first, second);
        ASSERT_LT(std::max(first, second), 3);
        // The two are already known to differ and to be below 3, so a second that is not 0 is 2.
        // If each bowl came first equally often, about 133 of the 400 pairs would start with the
        // middle one, some 67 each way, which leaves the bound of 30 ample room for chance.
        if (first == 1) (second == 0 ? withLeft : withRight)++;
    }
    EXPECT_GT(withLeft, 30);
    EXPECT_GT(withRight, 30);
}

TEST_F(BowlsTest, AfterTheSwapsTheMarblesAreInTheChosenBowlAndAWinLeavesThemInTheGame) {
    open(4);
    toTheChoice();
    Bowl& full = bowl(true);
    EXPECT_EQ(&full.object(), game().targetBowl.get());
    tapOn(full);
    play("wait 0.5");
    for (const auto& marble : game().marbleObjects) EXPECT_EQ(marble->parent(), &gameRoot());
    for (const auto& bowl : game().bowlObjects) EXPECT_EQ(bowl->parent(), &game().object());
    EXPECT_EQ(countDiffBowlsGame.get(), 3) << "wins alternate the counter between 4 and 3";
    play("wait 5");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
}

TEST_F(BowlsTest, AnEmptyBowlLosesOnceAndLeavesTheCounter) {
    open(2);
    toTheChoice();
    tapOn(bowl(false));
    play("wait 0.1");
    // The marbles are still under their bowl this soon, so the tap does land on the full one. The
    // first tap has decided the level, and this one must not turn it into a win or add a report.
    tapOn(bowl(true));
    play("wait 5");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    EXPECT_EQ(countDiffBowlsGame.get(), 2);
}

TEST_F(BowlsTest, AfterAWrongTapTheBowlWithTheMarblesLiftsAndLeavesThemOnTheTable) {
    open(0);
    toTheChoice();
    Bowl& full = bowl(true);
    const Quat closed = full.object().rotation();
    std::vector<Vec3> marbles;
    for (const auto& marble : game().marbleObjects) marbles.push_back(marble->position());
    tapOn(bowl(false));
    play("wait 0.2");
    EXPECT_TRUE(full.holdsMarbles()) << "the empty bowl is seen first";
    play("wait 1");
    EXPECT_FALSE(full.holdsMarbles());
    // The dot product of two unit quaternions is the cosine of half the angle between them: 0.9 is
    // a half angle of about 26 degrees, so the bowl has turned by more than about 52.
    EXPECT_LT(glm::dot(full.object().rotation(), closed), 0.9f) << "it has turned open";
    for (int i = 0; i < std::ssize(marbles); ++i) {
        EXPECT_EQ(game().marbleObjects[i]->parent(), &gameRoot());
        EXPECT_NEAR(glm::distance(game().marbleObjects[i]->position(), marbles[i]), 0, 0.01f);
    }
    play("wait 4");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
}

// A bowl of a colour of its own can be followed by its colour, whatever the swaps.
TEST_F(BowlsTest, EveryBowlLooksAlike) {
    open(1);
    const MeshRenderer& first = *game().bowlObjects[0]->get<MeshRenderer>();
    for (const Ref<Object>& bowl : game().bowlObjects) {
        const MeshRenderer& looks = *bowl->get<MeshRenderer>();
        EXPECT_EQ(looks.mesh, first.mesh) << bowl->name;
        EXPECT_EQ(looks.material, first.material) << bowl->name;
    }
}

}  // namespace
}  // namespace funfair::bowls
