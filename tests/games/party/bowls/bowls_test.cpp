#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "games/party/bowls/bowl.h"
#include "games/party/bowls/bowls_controller.h"
#include "games/party/bowls/camera_swap_bowls.h"
#include "games/party/bowls/keys.h"
#include "games/party/bowls/ui_bowls.h"
#include "journey_support/journey.h"
#include "shell/shell.h"

namespace funfair::Bowls {
namespace {

using testing::ElementsAre;
using Level = BowlsController::LevelOfDifficultBowls;

constexpr int kGameId = 11;

class BowlsTest : public Journey {
protected:
    void open(int counter) {
        play(fmt::format("set is_show_rate int 1; set CountDiffBowlsGame int {}; boot; open bowls; wait 0.5", counter));
    }
    static BowlsController& game() { return *BowlsController::instance; }
    /// Past the start screen and the swapping, to where the bowls take taps.
    void toTheChoice() {
        play("start");
        while (!game().stopMoveToBowls) play("wait 0.25");
    }
    static Bowls& bowl(bool full) {
        for (int i = 0; i < game().amountBowls; ++i) {
            Bowls& bowl = *game().listBowls[i]->get<Bowls>();
            if (bowl.holdsMarbles() == full) return bowl;
        }
        throw std::logic_error("no such bowl");
    }
    void tapOn(const Bowls& bowl) {
        const Vec3 at =
            CameraSwapBowls::instance->CameraHandle->worldToScreen(bowl.object().position() + Vec3(0, 0.08f, 0));
        play(fmt::format("tap {} {}", at.x, at.y));
    }
    static Object& gameRoot() { return *GameHost::instance->loadedGame(); }
};

TEST_F(BowlsTest, TheFirstLevelHasThreeBowlsAndFiveSlowSwaps) {
    open(0);
    EXPECT_EQ(game().amountBowls, 3);
    EXPECT_EQ(game().countSwap, 5);
    EXPECT_FLOAT_EQ(game().duration, 0.4f);
    EXPECT_FALSE(game().listBowls[3]->isActive());
}

TEST_F(BowlsTest, ACounterOfThreeKeepsTheLevelChosenLastOrPlaysHard) {
    BowlsController::levelOfDifficult = Level::Hard;
    open(3);
    EXPECT_EQ(game().countSwap, 15);
    EXPECT_EQ(game().amountBowls, 4);
    BowlsController::levelOfDifficult = Level::Easy;
    game().SetDifficultBowls();
    EXPECT_EQ(BowlsController::levelOfDifficult, Level::Easy);
    countDiffBowlsGame.set(4);
    game().SetDifficultBowls();
    EXPECT_EQ(BowlsController::levelOfDifficult, Level::Extreme);
}

TEST_F(BowlsTest, PairsAreAlwaysTwoBowlsAndTheMiddleOneGoesEitherWay) {
    open(0);
    int withLeft = 0, withRight = 0;
    for (int i = 0; i < 400; ++i) {
        const auto [first, second] = game().RandListBowls();
        ASSERT_NE(first, second);
        ASSERT_LT(std::max(first, second), 3);
        if (first == 1) (second == 0 ? withLeft : withRight)++;
    }
    EXPECT_GT(withLeft, 30);
    EXPECT_GT(withRight, 30);
}

TEST_F(BowlsTest, AfterTheSwapsTheMarblesAreInTheChosenBowlAndAWinLeavesThemInTheGame) {
    open(4);
    toTheChoice();
    Bowls& full = bowl(true);
    EXPECT_EQ(&full.object(), game().targetBowl.get());
    tapOn(full);
    play("wait 0.5");
    for (const auto& marble : game().listMarbles) EXPECT_EQ(marble->parent(), &gameRoot());
    for (const auto& bowl : game().listBowls) EXPECT_EQ(bowl->parent(), &game().object());
    EXPECT_EQ(countDiffBowlsGame.get(), 3) << "wins alternate the counter between 4 and 3";
    play("wait 5");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
}

TEST_F(BowlsTest, AnEmptyBowlLosesOnceAndLeavesTheCounter) {
    open(2);
    toTheChoice();
    tapOn(bowl(false));
    play("wait 0.1");
    tapOn(bowl(true));
    play("wait 5");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    EXPECT_EQ(countDiffBowlsGame.get(), 2);
}

// A bowl of a colour of its own can be followed by its colour, whatever the swaps.
TEST_F(BowlsTest, EveryBowlLooksAlike) {
    open(1);
    const MeshRenderer& first = *game().listBowls[0]->get<MeshRenderer>();
    for (const Ref<Object>& bowl : game().listBowls) {
        const MeshRenderer& looks = *bowl->get<MeshRenderer>();
        EXPECT_EQ(looks.mesh, first.mesh) << bowl->name;
        EXPECT_EQ(looks.material, first.material) << bowl->name;
    }
}

}  // namespace
}  // namespace funfair::Bowls
