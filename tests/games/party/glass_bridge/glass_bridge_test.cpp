/*
 * Plays the glass bridge game from outside, by scripted taps and waits, and checks what its live
 * objects then hold. The fixture opens a level, starts it and turns world positions into taps,
 * while the tests read the player, bridge, clock, signs and bots through their shared instances. A
 * test calls open first, then startPlaying if it needs the player to jump, since those instances
 * belong to the opened game. Some tests also write to that state, cutting the clock short or
 * putting a skill in hand, to reach a late or rare moment quickly. Outcomes are read from the
 * reports, where a list of exactly one result also proves that the level ended only once.
 */
#include <fstream>

#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "games/party/glass_bridge/bots.h"
#include "games/party/glass_bridge/game_manager.h"
#include "games/party/glass_bridge/next_pair_sign.h"
#include "games/party/glass_bridge/screens.h"
#include "journey_support/journey.h"
#include "kit/figures/figure.h"
#include "shell/shell.h"

namespace funfair::glass_bridge {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kGameId = 4;

// The accessors look the instance up on each call instead of keeping a reference, because a test
// may open the game more than once. They dereference it unchecked, so the game must be open before
// they are used.
class GlassBridgeJourney : public Journey {
protected:
    static GameManager& game() { return *GameManager::instance; }
    static Player& player() { return *Player::instance; }
    static Bridge& bridge() { return *Bridge::instance; }
    static Screens& clock() { return *Screens::instance; }

    /// Opens a level holding a skill, or none, and starts play.
    void open(int level = 1, int skill = 0) {
        // The settings and the level go in before the game opens, so that it finds them there.
        // Skill 3 is written as {"id":3}, and skill 0 as empty text; the doubled braces are how
        // fmt prints a single one.
        play(
            fmt::format("set is_show_rate int 1; set my_skill_glassbridge text {}; level glass_bridge {}; boot; "
                        "open glass_bridge",
                        skill ? fmt::format(R"({{"id":{}}})", skill) : "", level));
    }

    /// Starts, and waits until a held skill's button has slid from the middle of the screen to its edge.
    void startPlaying() {
        // A failed ASSERT in a helper leaves only the helper, so the test that called it carries
        // on and may fail again further down.
        play("start; wait 1.6");
        ASSERT_TRUE(player().isPlaying);
    }

    // Aims slightly below the target's origin and 0.2 along z, then projects that point with the
    // camera as it stands now. The target must therefore be on screen at the moment of the call.
    void tapAt(const Object& target) {
        const Vec3 at = game().camera->worldToScreen(target.position() + Vec3(0, -0.02f, 0.2f));
        play(fmt::format("tap {} {}", at.x, at.y));
    }

    /// Taps a panel or the platform and waits for the jump to end.
    void jumpTo(const Object& target) {
        // The wait has to outlast the jump: at 0.5 seconds the player is still in the air, and by
        // 1.65 it has landed. A shorter wait would send the next tap during the jump, where it is
        // ignored.
        tapAt(target);
        play("wait 1.8");
    }

    // Relies on safePanels being in crossing order, one for each pair. It leaves the player
    // standing on the last pair, from where the platform is the next jump.
    void crossToTheLastPair() {
        for (const auto& safe : bridge().safePanels) jumpTo(safe->object());
    }

    std::vector<std::string> reports() { return Journey::reports(kGameId); }

    /// The share of the top of each panel of the next pair that the player's figure hides: drawn with and without it.
    std::pair<float, float> hiddenOfTheNextPair() {
        const Camera& eye = *GameManager::instance->camera;
        const Player& me = *Player::instance;
        MeshRenderer& figure = me.object().getInChildren<kit::Figure>()->renderer();
        // Its shadow on the glass hides nothing.
        const bool shadow = figure.castsShadow;
        figure.castsShadow = false;
        const auto draw = [&](bool shown) {
            // Only the renderer is switched, so the player keeps its place and its state, and the
            // two pictures are meant to differ just where the figure covers something.
            figure.setEnabled(shown);
            const std::string file = dataFolder() + "/look.png";
            play("shot " + file + " low");
            std::ifstream in(file, std::ios::binary);
            return Image::decode(std::string(std::istreambuf_iterator<char>(in), {})).value();
        };
        const Image with = draw(true), without = draw(false);
        // The figure and its shadow are put back as they were, since the caller goes on playing
        // and measures again.
        figure.setEnabled(true);
        figure.castsShadow = shadow;

        const auto hidden = [&](const Object& panel) {
            constexpr int kSteps = 9;
            // A little inside the edges of its top.
            constexpr Vec2 kTop(1.1f, 1.15f);
            int covered = 0;
            // Samples a grid of 9 by 9 points centred on the panel. For i = 0 the x offset is (0 -
            // 0.5) * 1.1 = -0.55 and for i = 8 it is +0.55; z runs from -0.575 to +0.575 in the
            // same way.
            for (int i = 0; i < kSteps; ++i) {
                for (int j = 0; j < kSteps; ++j) {
                    const Vec2 across = (Vec2(i, j) / float(kSteps - 1) - 0.5f) * kTop;
                    // The shot is half the virtual size.
                    const Vec2 on = Vec2(eye.worldToScreen(panel.toWorld({across.x, 0, across.y}))) / 2.0f;
                    const Pixel a = with.at(int(on.x), int(on.y)), b = without.at(int(on.x), int(on.y));
                    // A point counts as covered when its three channel differences add up to more
                    // than 24. A change of 8 in each channel is 24 and is still let through, so
                    // slight differences in shade don't count.
                    covered += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
                }
            }
            return covered / float(kSteps * kSteps);
        };
        const Bridge& bridge = *Bridge::instance;
        // The number of jumps made is also the index of the next pair. After the last pair it
        // would point past the end of both lists, so this may be called only while a pair is still
        // ahead.
        const int next = me.jumpCount;
        return {hidden(bridge.safePanels[next]->object()), hidden(bridge.breakingPanels[next]->object())};
    }
};

// Level 3 has seven pairs, the most of the levels whose number is fixed. Each round measures
// before it jumps, so the first is taken from the start and the last from the sixth panel. The
// limit of 0.2 allows 16 of the 81 points to be covered, since 17 would give 0.21.
TEST_F(GlassBridgeJourney, ThePlayerHidesLittleOfTheNextPairFromTheStartAndFromEveryPanel) {
    open(3);
    startPlaying();
    for (int pair = 0; pair < Bridge::pairCount(); ++pair) {
        const auto [safe, other] = hiddenOfTheNextPair();
        EXPECT_LE(safe, 0.2f) << "before pair " << pair;
        EXPECT_LE(other, 0.2f) << "before pair " << pair;
        jumpTo(bridge().safePanels[pair]->object());
        play("wait 0.5");
    }
}

TEST_F(GlassBridgeJourney, HasFiveSixAndSevenPairsThenADrawnNumber) {
    open(2);
    // Each row is a level, the fewest pairs it may have and the most. Levels 1 to 3 have equal
    // bounds, so a single other number drawn there fails the test.
    const std::tuple<int, int, int> cases[] = {{1, 5, 5}, {2, 6, 6}, {3, 7, 7}, {4, 5, 7},
                                               {6, 5, 8}, {9, 5, 9}, {0, 5, 9}};
    for (const auto& [level, fewest, most] : cases) {
        // The set is sorted, so its ends are the fewest and the most drawn. With five equally
        // likely numbers, the chance that 200 draws miss a given one is 0.8 to the power of 200,
        // which is practically nil.
        std::set<int> drawn;
        for (int draw = 0; draw < 200; ++draw) drawn.insert(Bridge::pairsForLevel(level));
        EXPECT_EQ(*drawn.begin(), fewest) << "level " << level;
        EXPECT_EQ(*drawn.rbegin(), most) << "level " << level;
    }
}

TEST_F(GlassBridgeJourney, NumbersEachPairOnceFromOne) {
    open(2);
    const auto& left = bridge().leftRow->panels;
    const auto& right = bridge().rightRow->panels;
    // Stops here if the count is wrong, because the loop indexes both rows up to 5.
    ASSERT_EQ(std::ssize(right), 6);
    for (int pair = 0; pair < 6; ++pair) {
        EXPECT_EQ(right[pair]->rowNumber->text, std::to_string(pair + 1));
        EXPECT_TRUE(right[pair]->rowNumber->object().isActiveInTree());
        EXPECT_FALSE(left[pair]->rowNumber->object().isActiveInTree()) << "one number a pair";
    }
}

TEST_F(GlassBridgeJourney, GivesTenSecondsForEachPairAndOneSafePanelInEach) {
    open(2);
    const int pairs = std::ssize(bridge().safePanels);
    EXPECT_EQ(pairs, 6);
    EXPECT_EQ(Bridge::pairCount(), pairs);
    EXPECT_EQ(clock().timePlay, 60);
    EXPECT_FLOAT_EQ(clock().breakSeconds, 1.2f);
    for (int i = 0; i < pairs; ++i) {
        EXPECT_EQ(bridge().safePanels[i]->status, PanelStatus::Safe);
        EXPECT_EQ(bridge().breakingPanels[i]->status, PanelStatus::Breaks);
        EXPECT_EQ(bridge().safePanels[i]->id, i);
        // The two panels of a pair stand side by side, so a different x shows that they are not
        // the same panel listed twice.
        EXPECT_NE(bridge().safePanels[i]->object().position().x, bridge().breakingPanels[i]->object().position().x);
    }
}

TEST_F(GlassBridgeJourney, JumpsOnlyToTheNextPairAndToThePlatformAfterTheLast) {
    open();
    startPlaying();
    // No jump has been made yet, so only pair 0 is in reach. Half a second later a jump would
    // still be under way, which is why isJumping is enough to tell whether the tap was taken.
    tapAt(bridge().safePanels[1]->object());
    play("wait 0.5");
    EXPECT_FALSE(player().isJumping) << "two pairs ahead";
    tapAt(*bridge().endPlatform->find("win"));
    play("wait 0.5");
    EXPECT_FALSE(player().isJumping) << "the platform before the last pair";

    crossToTheLastPair();
    EXPECT_EQ(player().jumpCount, 5);
    EXPECT_FALSE(player().isFail);
    jumpTo(*bridge().endPlatform->find("win"));
    EXPECT_TRUE(player().isWin);
    play("wait 3");
    EXPECT_THAT(reports(), ElementsAre("win"));
    // The bridge fell apart behind the player, a pair at a time.
    play("wait 2");
    // A disabled collider is the mark of glass that has given way. The portal test checks the
    // opposite, that the colliders stay on when nobody has crossed.
    for (const auto& glass : bridge().safePanels) EXPECT_FALSE(glass->object().get<Collider>()->isEnabled());
}

TEST_F(GlassBridgeJourney, SignsTheNextPairOnlyWhileATapThereWouldBeTaken) {
    open();
    const auto& sign = *game().object().find("NextPair")->get<NextPairSign>();
    EXPECT_FALSE(sign.left->isActive()) << "on the start screen";
    startPlaying();
    // A hidden sign is given as (-99, -99, -99), a place where no panel stands, so one comparison
    // checks both where the signs are and whether they show.
    const auto signedPanels = [&] {
        return std::pair{sign.left->isActive() ? sign.left->position() : Vec3(-99),
                         sign.right->isActive() ? sign.right->position() : Vec3(-99)};
    };
    EXPECT_EQ(signedPanels(), std::pair(bridge().leftRow->panels[0]->object().position(),
                                        bridge().rightRow->panels[0]->object().position()));
    tapAt(bridge().safePanels[0]->object());
    play("wait 0.5");
    ASSERT_TRUE(player().isJumping);
    EXPECT_FALSE(sign.left->isActive() || sign.right->isActive()) << "a tap in the air is not taken";
    // Together with the 0.5 seconds above this makes 1.8, the same time that jumpTo allows for a
    // jump.
    play("wait 1.3");
    EXPECT_EQ(signedPanels().first, bridge().leftRow->panels[1]->object().position()) << "back on landing";
    for (int pair = 1; pair < 5; ++pair) jumpTo(bridge().safePanels[pair]->object());
    // The platform is a single target, so the left sign moves to its landing and the right one is
    // hidden.
    EXPECT_EQ(signedPanels(), std::pair(bridge().endLanding->object().position(), Vec3(-99))) << "the platform";
}

TEST_F(GlassBridgeJourney, GreysTheNextPairInTheAirAndATapThenChangesNothingButShakesIt) {
    open();
    const auto& sign = *game().object().find("NextPair")->get<NextPairSign>();
    startPlaying();
    EXPECT_FALSE(sign.waitingLeft->isActive() || sign.waitingRight->isActive()) << "a tap would be taken";
    tapAt(bridge().safePanels[0]->object());
    play("wait 0.5");
    ASSERT_TRUE(player().isJumping);
    // While the player is still on its way to pair 0, the grey signs already stand on pair 1, the
    // one that opens on landing.
    EXPECT_EQ(sign.waitingLeft->position(), bridge().leftRow->panels[1]->object().position());
    EXPECT_EQ(sign.waitingRight->position(), bridge().rightRow->panels[1]->object().position());
    ASSERT_TRUE(sign.waitingLeft->isActive() && sign.waitingRight->isActive()) << "the next pair, greyed";

    tapAt(bridge().safePanels[1]->object());
    play("wait 0.1");
    // The shake shows in the scale, so it is read a tenth of a second after the tap, while the
    // sign is still more than 5 percent off its normal size.
    EXPECT_GT(std::abs(sign.waitingLeft->localScale().x - 1), 0.05f) << "the ignored tap shakes the grey signs";
    play("wait 1.3");
    EXPECT_FALSE(player().isJumping);
    // Had the tap been stored, a second jump would have begun on landing and the count would go on
    // to 2.
    EXPECT_EQ(player().jumpCount, 1) << "the tap in the air was not kept for the landing";
    EXPECT_FALSE(sign.waitingLeft->isActive() || sign.waitingRight->isActive());
    EXPECT_TRUE(sign.left->isActive()) << "open on landing";
}

TEST_F(GlassBridgeJourney, AJumperHoldsThePanelItStandsOnAndFreesItOnTheNextJump) {
    open();
    startPlaying();
    jumpTo(bridge().safePanels[0]->object());
    EXPECT_TRUE(bridge().safePanels[0]->isOccupied);
    // The comparison is exact, so the jump has to end on the panel's own position and not merely
    // near it. It sets a local position against a world one, so it also needs the player's parent
    // to add no offset.
    EXPECT_EQ(player().object().localPosition(), bridge().safePanels[0]->object().position()) << "landed exactly";
    jumpTo(bridge().safePanels[1]->object());
    EXPECT_TRUE(bridge().safePanels[1]->isOccupied);
    EXPECT_FALSE(bridge().safePanels[0]->isOccupied) << "the panel left behind is free for a bot";
}

TEST_F(GlassBridgeJourney, TheCameraHasArrivedWhenThePlayerLandsAndThenStandsStill) {
    open();
    startPlaying();
    const Object& camera = game().camera->object();
    for (int pair = 0; pair < 2; ++pair) {
        SCOPED_TRACE(pair);
        tapAt(bridge().safePanels[pair]->object());
        // Shorter than the wait in jumpTo, to catch the camera soon after the landing. With 1.8
        // seconds a camera that arrived late could go unnoticed.
        play("wait 1.65");
        ASSERT_FALSE(player().isJumping);
        const Vec3 at = player().object().position();
        const Vec3 landed = camera.position();
        // The camera belongs 3 above and 3.5 behind the player and follows three quarters of its
        // sideways position: a player at x = 1 has the camera at x = 0.75.
        EXPECT_LT(glm::distance(landed, Vec3(0.75f * at.x, at.y + 3, at.z - 3.5f)), 0.01f);
        play("wait 0.5");
        EXPECT_EQ(camera.position(), landed) << "it glides on after the landing";
    }
}

TEST_F(GlassBridgeJourney, BotsBesideOrAheadOfThePlayerAreSeenThroughAndTheCrowdAtTheStartIsNot) {
    open();
    startPlaying();
    jumpTo(bridge().safePanels[0]->object());
    const auto alphaOf = [](const Bot& bot) { return bot.object().getInChildren<MeshRenderer>()->tint.a; };
    // One bot is placed by hand, stopped and marked as having left the start, 0.3 ahead of the
    // player. The one before it in the list is left alone and stands for the waiting crowd.
    Bot& alongside = *Bots::instance->bots.back();
    const Bot& waiting = *Bots::instance->bots[Bots::instance->bots.size() - 2];
    alongside.isStopped = true;
    alongside.hasLeftTheStart = true;
    alongside.object().setPosition(player().object().position() + Vec3(0, 0, 0.3f));
    play("wait 0.5");
    EXPECT_LT(alphaOf(alongside), 0.5f);
    EXPECT_EQ(alphaOf(waiting), 1);
    jumpTo(bridge().safePanels[1]->object());
    jumpTo(bridge().safePanels[2]->object());
    // The bot was left at pair 0 and the player now stands on pair 2, so the bot no longer blocks
    // the view and must be fully opaque again.
    EXPECT_EQ(alphaOf(alongside), 1) << "two pairs behind the player";
}

TEST_F(GlassBridgeJourney, FallsThroughABreakingPanelAndLosesOnce) {
    open();
    startPlaying();
    jumpTo(bridge().breakingPanels[0]->object());
    EXPECT_EQ(bridge().breakingPanels[0]->status, PanelStatus::Broken);
    EXPECT_TRUE(player().isFail);
    play("wait 4");
    EXPECT_THAT(reports(), ElementsAre("lose"));
}

TEST_F(GlassBridgeJourney, ShootsAPlayerStillAtTheStartWhenTimeRunsOut) {
    open();
    startPlaying();
    clock().timePlay = 0.1f;
    // Steps until the first report comes, for ten seconds at most. The three seconds waited
    // afterwards would bring out a second report if the loss were counted twice.
    simulation().stepUntil(10 * Time::kFramesPerSecond, [this] { return !reports().empty(); });
    EXPECT_THAT(reports(), ElementsAre("lose"));
    EXPECT_TRUE(game().isDefeat);
    play("wait 3");
    EXPECT_THAT(reports(), ElementsAre("lose"));
}

TEST_F(GlassBridgeJourney, ThePortalWinsWithoutTheBridgeAndStopsTheClock) {
    open(1, kPortal);
    startPlaying();
    // Used with a moment to spare, it still wins: the clock no longer runs.
    clock().timePlay = 0.5f;
    play("tap skill; wait 6");
    EXPECT_TRUE(player().isWin);
    EXPECT_THAT(reports(), ElementsAre("win"));
    EXPECT_GT(clock().timePlay, 0);
    for (const auto& glass : bridge().safePanels) EXPECT_TRUE(glass->object().get<Collider>()->isEnabled());
}

TEST_F(GlassBridgeJourney, RefusesASkillOnceTheLevelIsWonOrOutOfTime) {
    // The two ways a level can end, run in this order. Each stops before the six-second wait
    // below, so the skill is tried after the end is settled.
    const std::function<void()> ends[] = {
        [this] {
            crossToTheLastPair();
            jumpTo(*bridge().endPlatform->find("win"));
        },
        [this] {
            clock().timePlay = 0.05f;
            play("wait 0.2");
        },
    };
    play("set is_show_rate int 1; boot");
    for (const auto& end : ends) {
        // The skill is set again for each round, as an id of 3, which the assertion below ties to
        // kPortal.
        play(R"(set my_skill_glassbridge text {"id":3})");
        play("open glass_bridge");
        startPlaying();
        ASSERT_EQ(game().booster->skill.id, kPortal);
        end();
        ASSERT_EQ(game().booster->skill.id, kPortal) << "held until the end";
        game().useSkill();
        EXPECT_EQ(game().booster->skill.id, kPortal) << "the skill stays held";
        play("wait 6");
        // Leaves the finished game and gives the menu time to come up before the next round opens
        // a new one.
        ShellUi::instance->backToMenu();
        play("wait 7");
    }
    // The journal is not cleared between rounds, so it holds both results in the order of the ends
    // above.
    EXPECT_THAT(reports(), ElementsAre("win", "lose"));
}

TEST_F(GlassBridgeJourney, TakesTheRevealOnTheStartScreenButKeepsThePortalForPlay) {
    open(1, kReveal);
    play("tap skill; wait 1");
    EXPECT_EQ(game().booster->skill.id, 0) << "spent";
    for (const auto& safe : bridge().safePanels) EXPECT_EQ(safe->pane->tint, safe->flashColour);

    // Puts the portal straight into the hand, since the reveal has just been spent. The first use
    // must be refused because play hasn't begun, and the same call after the start spends it.
    game().booster->skill = {.label = "PORTAL", .id = kPortal};
    game().useSkill();
    EXPECT_EQ(game().booster->skill.id, kPortal) << "held until play";
    startPlaying();
    game().useSkill();
    EXPECT_EQ(game().booster->skill.id, 0);
    play("wait 6");
    EXPECT_THAT(reports(), ElementsAre("win"));
}

TEST_F(GlassBridgeJourney, ShowsTheWholePathGreenOnceItHasFlashedPairByPair) {
    open(1);
    play("start");
    // The flash begins half a second after the start; the last pair's own flash ends as the whole path lights.
    const float path = 0.5f + bridge().flashSeconds * static_cast<float>(std::ssize(bridge().safePanels));
    // Looks in the middle of the time the whole path is lit, so small differences in timing don't
    // matter. The second wait then lands half of wholePathSeconds after it has gone dark.
    play(fmt::format("wait {}", path + bridge().wholePathSeconds / 2));
    for (const auto& safe : bridge().safePanels) EXPECT_EQ(safe->pane->tint, safe->flashColour) << safe->id;
    play(fmt::format("wait {}", bridge().wholePathSeconds));
    for (const auto& safe : bridge().safePanels) EXPECT_EQ(safe->pane->tint, safe->baseColour) << safe->id;
}

TEST_F(GlassBridgeJourney, TheRevealLeavesEverySafePanelGreenAndTheDroneBreaksOneRow) {
    open(1, kReveal);
    startPlaying();
    play("tap skill; wait 3");
    for (const auto& safe : bridge().safePanels) EXPECT_EQ(safe->pane->tint, safe->flashColour);

    game().booster->skill = {.label = "DRONE", .id = kDrone};
    game().useSkill();
    play("wait 8");
    // The row is found through the parent of the drone's first panel, so the test doesn't depend
    // on which of the two rows the drone takes.
    const PanelRow& row = *game().myDrone->panels.front()->object().parent()->get<PanelRow>();
    for (const auto& glass : row.panels) {
        // Within that row only the breaking panels lose their colliders; the safe ones must still
        // carry the player.
        EXPECT_EQ(glass->object().get<Collider>()->isEnabled(), glass->status == PanelStatus::Safe);
    }
    EXPECT_THAT(reports(), IsEmpty());
}

// The whole top of the platform takes the last jump, the finish line and the podium as well as the strip just past
// the glass; the jump still comes down on that strip.
TEST_F(GlassBridgeJourney, AfterTheLastPairATapAnywhereOnThePlatformJumpsToItsLanding) {
    open();
    startPlaying();
    crossToTheLastPair();
    const Object& platform = *bridge().endPlatform;
    // Beside the podium, near the far end: on screen well above the strip where jumpers land.
    const Vec3 at = game().camera->worldToScreen(platform.toWorld({1.1f, 0, 3.8f}));
    play(fmt::format("tap {} {}; wait 1.8", at.x, at.y));
    EXPECT_TRUE(player().isWin);
    // The tap was at x = 1.1 and z = 3.8 on the platform, yet the player must come down within 0.3
    // of the landing spot, so where the tap falls doesn't steer the jump.
    EXPECT_LT(glm::distance(player().object().position(), platform.find("win")->position()), 0.3f);
}

}  // namespace
}  // namespace funfair::glass_bridge
