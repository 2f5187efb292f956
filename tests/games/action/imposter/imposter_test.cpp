/*
 * Stages bites between monsters at measured distances and checks who is eaten, how the level ends
 * and what the screen shows. The fixture stores a crowd size and opens a level; `startPlaying`
 * then stills the wanderers and parks them, so that only those a test places or wakes take part.
 * The saved crowd is both input and result: it sets the number of wanderers and the clock, and a
 * win raises it for the next level. Bites take time to land, so tests move monsters between a
 * bite's start and its landing.
 */
#include "games/action/imposter/imposter.h"

#include "ads/ingame/billboards/base_ad_canvas_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "journey_support/journey.h"
#include "shell/shell.h"

namespace funfair::imposter {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kGameId = 8;

class ImposterTest : public Journey {
protected:
    /// Goes home first if a level is under way.
    void open(int crowd = 8) {
        play(fmt::format("set other_count_haha int {}", crowd));
        // `std::exchange` yields the old value and leaves true behind, so the boot runs at the
        // first opening in a test and is passed over at later ones.
        if (!std::exchange(isBooted, true)) play("set is_show_rate int 1; boot; wait 10");
        if (ImposterGame::instance) {
            ShellUi::instance->backToMenu();
            play("wait 7");
        }
        play("open imposter");
    }

    /// Into play with every wanderer standing still and out of the way, far off in a row, unless a test moves it.
    void startPlaying() {
        play("tap play; wait 0.02");
        ASSERT_TRUE(LevelLife::instance->isPlaying());
        // The player is last in `monsters`, hence the -1. For the usual crowd of 8 the row runs
        // from x -18 to 10 at z 18. Tests that want a wanderer to bite set its `isWandering`
        // again.
        for (int i = 0; i < std::ssize(game().monsters) - 1; ++i) {
            Wanderer& each = wanderer(i);
            each.isWandering = false;
            each.object().setPosition({-18 + 4.0f * i, 0, 18});
        }
    }

    static ImposterGame& game() { return *ImposterGame::instance; }
    static PlayerMonster& player() { return *game().player; }
    // An eaten monster leaves the list and later ones move down, so an index may name another
    // wanderer after a meal. Keep a reference, taken beforehand, to follow one that will be eaten.
    static Wanderer& wanderer(int i) { return *game().monsters.at(i)->object().get<Wanderer>(); }

    /// Puts a wanderer at `at`, facing the way of `yaw`.
    static void place(Monster& monster, Vec3 at, float yaw = 0) {
        monster.object().setPosition(at);
        // A yaw of 0 faces along +z and 90 along +x, which is how tests line up a biter with its
        // prey.
        monster.object().setEuler({0, yaw, 0});
    }

    bool isBooted = false;
};

TEST_F(ImposterTest, TheClockGrowsWithTheCrowdAndAnyStoredCrowdIsReadWithinItsRange) {
    struct Case {
        int stored;
        int wanderers;
        std::string clock;
    };
    // The clocks expected are 20 plus 5 for each wanderer: 8 give 60, 11 give 75 and 22 give 130.
    // A stored 40 is held to 22, and -3 is raised to 1, which gives 25.
    for (const Case& each : {Case{8, 8, "60:00"}, Case{11, 11, "75:00"}, Case{22, 22, "130:00"}, Case{40, 22, "130:00"},
                             Case{-3, 1, "25:00"}}) {
        SCOPED_TRACE(each.stored);
        open(each.stored);
        play("wait 0.02");
        EXPECT_EQ(game().monstersLeft, each.wanderers);
        EXPECT_EQ(game().clock->text, each.clock);
        // `startPlaying` and `wanderer` count on this order.
        EXPECT_EQ(game().monsters.back().get(), &player());
    }
}

TEST_F(ImposterTest, TheFirstCrowdStandsOnBothSidesOfTheArenaAndFarFromThePlayer) {
    // A newcomer has to see the crowd coming and which way each monster faces before any is within its bite.
    open(8);
    play("wait 0.02");
    const Vec3 start = player().object().position();
    int left = 0, right = 0;
    for (int i = 0; i < game().monstersLeft; ++i) {
        const Vec3 at = wanderer(i).object().position();
        SCOPED_TRACE(fmt::format("wanderer {} at {}, {}", i, at.x, at.z));
        // More than twice the reach of 7 with which the player starts.
        EXPECT_GE(glm::distance(at, start), 15);
        for (int j = 0; j < i; ++j) EXPECT_GE(glm::distance(at, wanderer(j).object().position()), 8);
        // Each comparison adds 0 or 1; a wanderer exactly on the middle line would count for
        // neither side.
        left += at.x < 0;
        right += at.x > 0;
    }
    EXPECT_GE(left, 3);
    EXPECT_GE(right, 3);
}

TEST_F(ImposterTest, ABiteTakesWhatIsInFrontOrCloseWhenItLandsAndNothingThatLeftItsReach) {
    open(8);
    startPlaying();
    place(player(), {0, 0, 0});
    // In front, to start the bite; the second steps aside but stays close, the third walks out of reach.
    place(wanderer(0), {0, 0, 5});
    place(wanderer(1), {0.5f, 0, 4});
    place(wanderer(2), {-0.5f, 0, 6});
    play("wait 0.02");
    ASSERT_GT(player().biteLeft, 0);
    // About 1.9 from the player but well off to its side, so it can be taken for being close and
    // not for being in front. The other one, at 12, is beyond the reach of 7.
    wanderer(1).object().setPosition({1.8f, 0, 0.5f});
    wanderer(2).object().setPosition({0, 0, 12});
    const float reach = player().reach;
    play("wait 0.55");
    // Two of the eight are eaten. Each meal adds 0.5 to the reach and 0.09 to the scale, so the
    // scale goes from 1.5 to 1.68; the list keeps six wanderers and the player.
    EXPECT_EQ(game().monstersLeft, 6);
    EXPECT_FLOAT_EQ(player().reach, reach + 1);
    EXPECT_NEAR(player().object().localScale().x, 1.5f + 2 * 0.09f, 1e-4f);
    EXPECT_EQ(std::ssize(game().monsters), 7);
}

TEST_F(ImposterTest, WhileABiteWindsUpTheGroundItTakesFlashesAndThenLooksAsBefore) {
    // The bar over a monster's head was all that told a newcomer that it was about to bite.
    open(8);
    startPlaying();
    Wanderer& biter = wanderer(0);
    place(biter, {10, 0, 0}, 90);
    place(wanderer(1), {14, 0, 0}, 90);
    biter.isWandering = true;
    play("wait 0.02");
    ASSERT_GT(biter.biteLeft, 0);
    const MeshRenderer& look = *biter.reachMark->get<MeshRenderer>();
    // Collects the distinct values of green over 20 samples, 0.4 seconds in all. A mark of steady
    // colour would leave just one in the set.
    std::set<float> greens;
    for (int i = 0; i < 20; ++i) {
        greens.insert(look.tint.g);
        play("wait 0.02");
    }
    EXPECT_GE(greens.size(), 2u) << "it flashes";
    play("wait 0.3");
    EXPECT_EQ(biter.biteLeft, 0);
    EXPECT_FLOAT_EQ(look.tint.g, 1);
}

TEST_F(ImposterTest, ABiteWhoseTargetLeftEatsNothingAndTheEaterStaysTheSame) {
    open(8);
    startPlaying();
    place(player(), {0, 0, 0});
    place(wanderer(0), {0, 0, 5});
    play("wait 0.02");
    ASSERT_GT(player().biteLeft, 0);
    // Moved from 5 to 12 after the bite has started, so the bite still runs its course but finds
    // nothing within 7 when it lands.
    wanderer(0).object().setPosition({0, 0, 12});
    play("wait 0.55");
    EXPECT_EQ(game().monstersLeft, 8);
    EXPECT_FLOAT_EQ(player().reach, 7);
}

TEST_F(ImposterTest, AnEatenWandererFallsThenSinksAwayAndLeavesNothingWhereItLay) {
    open(8);
    startPlaying();
    place(player(), {0, 0, 0});
    // Held as a reference because the prey drops out of `monsters` once eaten, and `wanderer(0)`
    // would then be another one.
    Wanderer& prey = wanderer(0);
    place(prey, {0, 0, 5});
    play("wait 0.6");
    ASSERT_EQ(game().monstersLeft, 7);
    // It lies a moment, so that the meal is seen.
    EXPECT_TRUE(prey.object().isActiveInTree());
    // Still at ground height just after the meal; the sinking checked below comes later.
    EXPECT_NEAR(prey.object().position().y, 0, 1e-4f);
    play("wait 2.5");
    EXPECT_FALSE(prey.object().isActiveInTree());
    EXPECT_LT(prey.object().position().y, -2);
}

TEST_F(ImposterTest, TheViewShowsWhatCanReachThePlayerWithThePlayerAboveTheThumb) {
    // A monster that can reach the player within a couple of seconds is on the screen, on either side too, and the
    // player stands above the middle, so that the stick under a thumb low on the screen leaves the ground ahead in
    // sight. Near the near fence the view keeps the arena ahead, not the grass behind the fence.
    struct Case {
        Vec3 player;
        std::vector<Vec3> inSight;
        float lowest, highest;
    };
    // Each row gives the player's place, points that must be on the screen, and the band of screen
    // height for the player. The second is by the near fence, where the view stops following and
    // the player sits lower, between 0.2 and 0.4.
    const Case cases[] = {
        {{0, 0, 0}, {{-10, 0, 0}, {10, 0, 0}, {0, 0, -12}, {0, 0, 16}, {-8, 0, -8}, {8, 0, 10}}, 0.55f, 0.65f},
        {{0, 0, -19}, {{0, 0, -21.5f}, {-9, 0, -19}, {9, 0, -19}, {0, 0, 12}}, 0.2f, 0.4f},
        {{20, 0, 0}, {{21.5f, 0, 0}, {4, 0, 0}, {20, 0, -10}, {20, 0, 12}}, 0.55f, 0.65f},
    };
    open(8);
    startPlaying();
    const Camera& camera = *game().cameraRig->object().child(0).get<Camera>();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.player.z);
        place(player(), each.player);
        // Gives the camera time to come to rest over the new place before anything is measured.
        play("wait 2");
        // Viewport coordinates run from 0 to 1 with y upwards, so a y above 0.5 is over the middle
        // of the screen.
        const Vec3 me = camera.worldToViewport(each.player);
        EXPECT_GT(me.y, each.lowest);
        EXPECT_LT(me.y, each.highest);
        for (const Vec3& at : each.inSight) {
            SCOPED_TRACE(fmt::format("{}, {}", at.x, at.z));
            const Vec3 seen = camera.worldToViewport(at);
            EXPECT_GT(seen.x, 0.02f);
            EXPECT_LT(seen.x, 0.98f);
            EXPECT_GT(seen.y, 0.02f);
            EXPECT_LT(seen.y, 0.9f) << "under the clock and the counter";
        }
    }
}

TEST_F(ImposterTest, OnceTheLevelIsDecidedTheStickAndTheHintsGo) {
    open(8);
    startPlaying();
    ASSERT_TRUE(game().stickObject->isActiveInTree());
    // Leaves less time than the wait that follows, so the level is decided by the clock with
    // nobody bitten.
    game().timeLeft = 0.05f;
    play("wait 0.1");
    EXPECT_FALSE(game().stickObject->isActiveInTree());
    EXPECT_FALSE(game().hint->isActiveInTree());
}

TEST_F(ImposterTest, AWandererThatBitesThePlayerLosesTheLevelAtOnceAndOnce) {
    open(8);
    startPlaying();
    // Turned to face +x, the player has the wanderer at its side and does not start a bite of its
    // own. The wanderer faces +z, with the player 3 ahead of it.
    place(player(), {0, 0, 0}, 90);
    place(wanderer(0), {0, 0, -3});
    wanderer(0).isWandering = true;
    play("wait 0.6");
    EXPECT_TRUE(LevelLife::instance->isDecided());
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    // Waits on so that a second report, from another bite or from the clock, would show up. The
    // crowd below stays at 8, as a loss does not change it.
    play("wait 3");
    EXPECT_THAT(reports(kGameId), ElementsAre("lose"));
    EXPECT_EQ(setting("other_count_haha").asInt(), 8);
}

TEST_F(ImposterTest, TheLosePanelSaysWhetherABiteOrTheClockBeatThePlayer) {
    struct Case {
        bool isEaten;
        std::string reason;
    };
    for (const Case& each :
         {Case{true, "A monster bit you!\nKeep out of the red."}, Case{false, "Time ran out\nwith monsters left!"}}) {
        SCOPED_TRACE(each.reason);
        open(8);
        startPlaying();
        if (each.isEaten) {
            place(player(), {0, 0, 0}, 90);
            place(wanderer(0), {0, 0, -3});
            wanderer(0).isWandering = true;
        } else {
            game().timeLeft = 0.1f;
        }
        play("wait 1.5");
        EXPECT_THAT(texts(), Contains(each.reason));
    }
}

TEST_F(ImposterTest, WanderersThatEatEachOtherCountDownTheCrowdAndTheLastMealWins) {
    open(2);
    startPlaying();
    place(wanderer(0), {10, 0, 0}, 90);
    place(wanderer(1), {14, 0, 0}, 90);
    wanderer(0).isWandering = true;
    play("wait 0.6");
    // Stopped after its meal, so that it stays put and does not bite the player who is about to be
    // set beside it.
    wanderer(0).isWandering = false;
    EXPECT_EQ(game().monstersLeft, 1);
    EXPECT_NEAR(wanderer(0).reach, 5.65f, 1e-4f);

    // Puts the player 4 short of the wanderer along z and facing +z, which has the last wanderer
    // in front of it and within its reach.
    place(player(), wanderer(0).object().position() - Vec3(0, 0, 4));
    play("wait 0.6");
    EXPECT_EQ(game().monstersLeft, 0);
    play("until play_game_8_win 5; wait 2");
    EXPECT_THAT(reports(kGameId), ElementsAre("win"));
    // The level was opened with 2, and a win adds 3.
    EXPECT_EQ(setting("other_count_haha").asInt(), 5);
}

TEST_F(ImposterTest, TheCrowdGrowsByThreeAWinUpToTwentyTwo) {
    // From 20 the step of three would give 23, which is held to 22; a crowd already at 22 stays
    // there.
    for (const auto& [from, to] : {std::pair{8, 11}, std::pair{20, 22}, std::pair{22, 22}}) {
        open(from);
        startPlaying();
        game().endLevel(true);
        play("until play_game_8_win 5");
        EXPECT_EQ(setting("other_count_haha").asInt(), to);
    }
}

TEST_F(ImposterTest, EachBillboardStandsAtItsAnchorAndFacesAsItDoes) {
    open(8);
    play("wait 1");
    const auto boards = scenes::findAll<BaseAdCanvasObject>();
    ASSERT_EQ(boards.size(), game().billboardAnchors.size());
    for (const Ref<BaseAdCanvasObject>& board : boards) {
        // Pairs a billboard with its anchor by place, within 0.01, as the two lists need not be in
        // the same order.
        const auto anchor = std::ranges::find_if(game().billboardAnchors, [&](const Ref<Object>& each) {
            return glm::distance(each->position(), board->object().position()) < 0.01f;
        });
        ASSERT_NE(anchor, game().billboardAnchors.end()) << "a billboard stands at no anchor";
        // For unit vectors this allows a turn of about 2.5 degrees between the two; a billboard
        // facing backwards would give -1.
        EXPECT_GT(glm::dot((*anchor)->forward(), board->object().forward()), 0.999f);
    }
}

}  // namespace
}  // namespace funfair::imposter
