/*
 * Checks the phases of a level: ready, playing, decided, reported. The first test calls the steps
 * directly on a lone component and reads the errors that refused steps raise. The second drives
 * the same phases through the shell, by opening a game, losing, taking a second chance and
 * retrying.
 */
#include "shell/level/level_life.h"

#include "shell/fixture/shell_journey.h"
#include "shell/shell.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(LevelLifeSteps, AGameStartsDecidesAndRestartsOnlyFromWhereItMay) {
    World world;
    engine::ErrorTrap trap;
    LevelLife& level = Object::create("hub").add<LevelLife>();
    EXPECT_TRUE(level.isReady());
    EXPECT_TRUE(level.decide()) << "a level can be lost before play starts, on its start screen";
    // Refused from the decided phase: it raises an error and changes nothing.
    level.start();
    EXPECT_THAT(trap.takeErrors(), ElementsAre(HasSubstr("not ready")));
    EXPECT_EQ(level.phase(), LevelPhase::Decided);

    // A decided level that has not reported may restart, which makes it ready for start again.
    level.restart();
    level.start();
    EXPECT_TRUE(level.isPlaying());
    EXPECT_TRUE(level.decide());
    EXPECT_FALSE(level.decide()) << "only the first end is shown";
    EXPECT_TRUE(level.isDecided());
    EXPECT_FALSE(level.isReported());

    EXPECT_TRUE(level.report());
    EXPECT_FALSE(level.report());
    level.restart();
    EXPECT_THAT(trap.takeErrors(), ElementsAre(HasSubstr("had reported")));
    EXPECT_TRUE(level.isReported() && level.isDecided());

    // Revive leads from a reported level back into play; begin then clears the second chance too.
    level.revive();
    EXPECT_TRUE(level.isPlaying() && level.hadSecondChance());
    level.begin();
    EXPECT_TRUE(level.isReady());
    EXPECT_FALSE(level.hadSecondChance());
}

using LevelLifeInTheShell = ShellJourney;

TEST_F(LevelLifeInTheShell, FollowsTheLoadTheReportsAndTheSecondChance) {
    reachMenu();
    const LevelLife& level = *LevelLife::instance;
    play("open toy_14");
    EXPECT_TRUE(level.isReady());
    play("tap lose; wait 1");
    EXPECT_TRUE(level.isReported());
    watchAd("second_chance");
    EXPECT_TRUE(shows("revived"));
    EXPECT_TRUE(level.isPlaying());
    EXPECT_TRUE(level.hadSecondChance());

    // The revived level can report a second time.
    play("tap die; wait 1");
    EXPECT_TRUE(level.isReported());
    travel("retry");
    EXPECT_TRUE(level.isReady()) << "a retry loads the game again";
    EXPECT_FALSE(level.hadSecondChance());
}

}  // namespace
}  // namespace funfair
