#include "shell/fixture/shell_journey.h"

namespace funfair {
namespace {

using testing::IsSupersetOf;

using Levels = ShellJourney;

TEST_F(Levels, AFirstLaunchLeadsToAGameAndHomeAgain) {
    reachMenu();
    play("tap game_25; wait 1");
    EXPECT_THAT(controls(), testing::IsEmpty()) << "the transition swallows touches";
    play("wait 3.1");
    EXPECT_THAT(texts(), IsSupersetOf({"LEVEL 1", "game 25 level 1"}));
    EXPECT_THAT(journalNames(), IsSupersetOf({"PropAndSeek_select", "play_game_25", "PropAndSeek_level001_play"}));

    travel("home");
    EXPECT_TRUE(offers("game_25"));
    EXPECT_FALSE(offers("home"));
}

}  // namespace
}  // namespace funfair
