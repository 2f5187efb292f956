/*
 * Checks the tower mode, both by whole levels played with TowerPilot's drags and by single drops
 * made directly on the hero and a room. The fixture stores the level and settings, boots the game
 * and taps into the mode; fly then steps the simulation until a win or lose screen shows. Rules
 * that need no scene, such as the choice of level, traps and the reward needle, are tested as
 * plain functions.
 */
#include "engine/scene/scenes.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/tower/tower_ui.h"
#include "journey_support/journey.h"
#include "shell/shell.h"
#include "tower_pilot.h"

namespace funfair::crowd_runner::tower {
namespace {

using testing::Contains;
using testing::Not;

// Level n plays template n - 1, so the range from 1 up to but not including 12 covers templates 0
// to 10. The twelfth is never chosen and has no test of its own.
constexpr int kAuthored = 12;

class TowerMode : public Journey {
protected:
    /// Opens the tower at this tower level, past the hint that comes after the third win.
    void openTower(int level, std::string_view settings = "set count_play_tower_mode int 9") {
        // Settings must come before the boot. A caller that passes its own replaces the default
        // whole, so it has to repeat the play count to stay past the hint.
        play(fmt::format("set game_res_lv_cm int {}; {}; boot; open crowd_runner; wait 1; tap tower", level, settings));
    }
    /// Found below the game, since the mode is hidden while the run is shown.
    static TreasureAdventure& head() {
        return *crowd_runner::GameManager::instance->object().getInChildren<TreasureAdventure>(Search::IncludeInactive);
    }
    static TowerUiManager& screens() { return *scenes::find<TowerUiManager>(); }
    static Hero& hero() { return *scenes::find<Hero>(); }
    static CastleLevel& board() { return *head().currentLevel(); }
    static bool shows(const Ref<Component>& screen) { return screen && screen->object().isActiveInTree(); }

    /// Plays by drags until the level is won or lost: "win", "lose" or "timeout".
    std::string fly(bool toWin, int seconds = 90) {
        TowerPilot pilot(toWin);
        playtest::Hands hands;
        std::string result = "timeout";
        // Runs once a frame and stops on true. The screens are looked at before the pilot acts, so
        // no drag is made once the level is decided.
        simulation().stepUntil(seconds * Time::kFramesPerSecond, [&] {
            if (shows(screens().winUI)) result = "win";
            if (shows(screens().loseUI)) result = "lose";
            if (result != "timeout") return true;
            pilot.act(hands);
            return false;
        });
        hands.letGo();
        return result;
    }
    /// Drops the hero into this room, as a finished drag does.
    static void dropInto(CastleRoom& room) {
        // Skips the finger and the camera, so a test can pick a room by number. The hero is placed
        // first, then the room starts its objects.
        hero().moveToRoom(&room);
        room.heroEnterRoom(hero());
    }
    int coins() { return setting("my_money").asInt(0); }
    std::map<std::string, int> census() {
        const Json stats = play("stats");
        std::map<std::string, int> counts;
        for (const char* kind : {"objects", "tweens", "routines", "bodies", "sounds"})
            counts[kind] = stats[kind].asInt();
        return counts;
    }
    void goHome() {
        ShellUi::instance->backToMenu();
        play("wait 7");
    }
};

class EveryTemplate : public TowerMode, public testing::WithParamInterface<int> {};

TEST_P(EveryTemplate, IsWonByDragsAlone) {
    openTower(GetParam());
    EXPECT_EQ(fly(true), "win");
    EXPECT_EQ(TreasureAdventure::level(), GetParam() + 1);
    EXPECT_THAT(journalNames(), Contains(fmt::format("tower_level_{:03}_win", GetParam())));
}

TEST_P(EveryTemplate, ItsNumbersStandClearOfTheFloorAboveAndOfEachOther) {
    // Over the floor of its room, the floor of the room above begins at this height; a number is 0.26 tall.
    constexpr float kFloorAbove = 0.86f;
    constexpr float kHalfNumber = 0.13f;
    struct Number {
        Vec3 at;
        bool isGuardians;
    };
    openTower(GetParam());
    for (const auto& tower : board().towers) {
        for (const auto& room : tower->castleRooms) {
            // A room's position lies 0.35 above its floor. Measured from that floor, the middle of
            // a number must stay below 0.86 - 0.13 = 0.73.
            const Vec3 floor = room->object().position() - Vec3(0, 0.35f, 0);
            std::vector<Number> numbers;
            for (const auto& thing : room->interactObjects) {
                const Ref<ui::Label> label = thing->object().getInChildren<ui::Label>(Search::IncludeInactive);
                // Things without a number are left out, so the pairs below are neighbours among
                // the numbers, not among the objects.
                if (!label) continue;
                const Vec3 at = label->object().position() - floor;
                EXPECT_LT(at.y + kHalfNumber, kFloorAbove) << room->object().path() << " " << label->text;
                numbers.push_back({at, dynamic_cast<TowerGuardian*>(thing.get()) != nullptr});
            }
            for (int i = 1; i < std::ssize(numbers); ++i) {
                const Vec3 apart = glm::abs(numbers[i].at - numbers[i - 1].at);
                // Being clear in one direction is enough: numbers side by side may share a height,
                // and stacked ones may share a column.
                EXPECT_TRUE(apart.y > 0.18f || apart.x > 0.4f) << room->object().path() << " " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TowerLevels, EveryTemplate, testing::Range(1, kAuthored),
                         [](const auto& info) { return fmt::format("level{}", info.param); });

TEST_F(TowerMode, IsLostByTheWrongRoomAndRetriedAtTheSameLevel) {
    openTower(8);
    EXPECT_EQ(fly(false), "lose");
    EXPECT_EQ(hero().healthPoint(), 0);
    EXPECT_EQ(TreasureAdventure::level(), 8);
    play("tap try_again; wait 1");
    EXPECT_FALSE(shows(screens().loseUI));
    EXPECT_EQ(fly(true), "win");
}

TEST(TowerLevelChoice, PlaysTheAuthoredInOrderThenOneOfTheFirstTenButNeverTheLast) {
    EXPECT_EQ(TreasureAdventure::templateFor(1, kAuthored), 0);
    EXPECT_EQ(TreasureAdventure::templateFor(11, kAuthored), 10);
    EXPECT_EQ(TreasureAdventure::templateFor(-4, kAuthored), 0) << "a stored level below 1";
    std::set<int> seen;
    // Levels 12 to 16 lie past the authored ones and draw at random. With 400 draws the ten
    // allowed templates all turn up in practice, and the exact set also rules out 10 and 11.
    for (int i = 0; i < 400; ++i) seen.insert(TreasureAdventure::templateFor(12 + i % 5, kAuthored));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // With two templates the last is still left out, so template 0 is the one choice.
    EXPECT_EQ(TreasureAdventure::templateFor(7, 2), 0);
}

TEST(TowerRules, TrapsAndTheWinGauge) {
    EXPECT_EQ(DebuffItem::remaining(DebuffItem::DebuffType::Divide, 2, 7), 3);
    // Division rounds down, so 7 by 2 gives 3 and 7 by 8 gives 0. A divisor of 0 kills the hero
    // instead of dividing.
    EXPECT_EQ(DebuffItem::remaining(DebuffItem::DebuffType::Divide, 8, 7), 0);
    EXPECT_EQ(DebuffItem::remaining(DebuffItem::DebuffType::Divide, 0, 7), 0);
    EXPECT_EQ(DebuffItem::remaining(DebuffItem::DebuffType::Sub, 7, 7), 0);
    EXPECT_EQ(TowerWinUi::baseReward(4), 900);
    struct Case {
        float angle;
        std::optional<int> multiplier;
    };
    // The multiplier falls as the needle leans further to either side. 10.5 lies in a gap between
    // two zones and -60 beyond the outermost, so neither has one.
    for (const Case& test :
         {Case{0, 5}, Case{-12, 4}, Case{25, 3}, Case{-45, 2}, Case{10.5f, std::nullopt}, Case{-60, std::nullopt}}) {
        const auto zone = crowd_runner::MultiplierNeedle::zoneOf(test.angle);
        EXPECT_EQ(zone ? std::optional(zone->multiplier) : std::nullopt, test.multiplier) << test.angle;
    }
    // At 40 a second, a step of 0.1 moves the needle by 4: down to -43, where it turns, and back
    // up to -39.
    crowd_runner::MultiplierNeedle needle{.angle = -39};
    needle.step(0.1f, {});
    EXPECT_EQ(needle.multiplier, 2);
    EXPECT_FLOAT_EQ(needle.angle, -43) << "at the x2 end's speed of 40 a second";
    needle.step(0.1f, {});
    EXPECT_FLOAT_EQ(needle.angle, -39) << "it turned back at the end";
}

TEST_F(TowerMode, AGuardianOfTheSameNumberWinsAndTheHeroFightsOnAfterABiggerOne) {
    openTower(1);
    play("wait 1");
    CastleTower& tower = *board().target();
    dropInto(*tower.castleRooms[0]);
    play("wait 2.5");
    EXPECT_EQ(hero().healthPoint(), 8);
    EXPECT_FALSE(hero().isInteracting) << "the stance after the attack lets the hero be dragged again";
    // The hero starts at 5 and has grown to 8. Setting 6 matches the next guardian's number, and a
    // tie goes to the guardian.
    hero().setHealth(6);
    dropInto(*tower.castleRooms[1]);
    play("wait 3");
    EXPECT_EQ(hero().healthPoint(), 0);
    EXPECT_TRUE(shows(screens().loseUI));
}

TEST_F(TowerMode, ARoomEndedByAChainedObjectFellsItsTowerOnce) {
    // Tower level 10's first tower has a guardian followed straight away by a buff; taken last, it ends the tower.
    openTower(10);
    play("wait 8");
    ASSERT_EQ(TreasureAdventure::gameState(), TreasureAdventure::GameState::Playing);
    CastleTower& first = *board().target();
    const std::vector<Ref<CastleRoom>> rooms = first.castleRooms;
    // Room 2 comes last because it holds the chained pair, so the tower ends in the middle of a
    // chain.
    for (const int room : {0, 3, 1, 2}) {
        dropInto(*rooms[room]);
        play("wait 2");
    }
    EXPECT_EQ(hero().healthPoint(), 35);
    // Had the tower been felled once for the guardian and again for the buff, the index would be
    // 3.
    EXPECT_EQ(board().indexTower(), 2);
    EXPECT_EQ(board().target(), board().towers[2].get()) << "the next tower is the target, not the one after";
    EXPECT_FALSE(shows(screens().winUI));
}

TEST_F(TowerMode, AWinIsClaimedAndLeftOnceWhateverIsTapped) {
    // With advertisements bought off, the reward is granted as soon as it is asked for.
    play("set key_mem_rm_ads int 2");
    openTower(1);
    ASSERT_EQ(fly(true), "win");
    play("wait 1");
    const int before = coins();
    const TowerWinUi& win = *screens().winUI;
    // Emptied here so that the count at the end covers just the start of level 2 that follows this
    // win.
    forgetJournal();
    play("tap claim");
    // Read after the tap, when the needle's multiplier is the one being paid.
    const int reward = win.coinReward * win.needle.multiplier;
    attempt("tap claim");
    attempt("tap no_thanks");
    play("wait 3");
    EXPECT_EQ(coins(), before + reward);
    const std::vector<std::string> events = journalNames();
    EXPECT_EQ(std::ranges::count(events, "tower_level_002_play"), 1);
}

TEST_F(TowerMode, TheLevelAfterTheThirdWinTakesNoDragsAndPointsBackToTheRun) {
    openTower(2, "set count_play_tower_mode int 3");
    play("wait 1");
    EXPECT_FALSE(head().isActive);
    EXPECT_TRUE(screens().inGameUi->tutorialBack->isActiveInTree());
    EXPECT_EQ(fly(true, 5), "timeout");
    EXPECT_EQ(hero().healthPoint(), 4) << "the drags did nothing";
    play("tap run; wait 1");
    EXPECT_FALSE(head().object().isActiveInTree());
    EXPECT_EQ(crowd_runner::GameManager::gameState, crowd_runner::GameState::Menu);
    EXPECT_THAT(controls(), Contains("tower"));
    play("tap tower; wait 1");
    EXPECT_TRUE(head().isActive) << "the hint is shown once";
}

TEST_F(TowerMode, TheTutorialWaitsForTheEndOfThePreviewWhenDragsBegin) {
    // Setting tfthm to 0 brings the tutorial back from its first step, and the count of 9 keeps
    // the hint about the run out of the way.
    openTower(5, "set tfthm int 0; set count_play_tower_mode int 9");
    ASSERT_EQ(TreasureAdventure::gameState(), TreasureAdventure::GameState::Ready) << "three towers are previewed";
    EXPECT_THAT(texts(), Not(Contains("DRAG YOUR HERO INTO A ROOM")));
    simulation().stepUntil(10 * Time::kFramesPerSecond,
                           [] { return TreasureAdventure::gameState() == TreasureAdventure::GameState::Playing; });
    // Gives the text a moment to appear after the state changes, as the step above stops on the
    // very frame that play begins.
    play("wait 0.1");
    EXPECT_THAT(texts(), Contains("DRAG YOUR HERO INTO A ROOM"));
}

TEST_F(TowerMode, TheTutorialHasTwoStepsAndThenStaysAway) {
    openTower(2, "set tfthm int 0; set count_play_tower_mode int 9");
    EXPECT_THAT(texts(), Contains("DRAG YOUR HERO INTO A ROOM"));
    CastleTower& tower = *board().target();
    dropInto(*tower.castleRooms[0]);
    // Closes the step by hand, because dropInto involves no finger that could do it. The second
    // step then shows, and closing that one leaves 2 stored.
    head().uiManager->inGameUi->setActiveTutorial(false);
    play("wait 1");
    EXPECT_THAT(texts(), Contains("BEAT SMALLER NUMBERS TO GROW"));
    head().uiManager->inGameUi->setActiveTutorial(false);
    play("wait 1");
    EXPECT_THAT(texts(), Not(Contains("BEAT SMALLER NUMBERS TO GROW")));
    EXPECT_EQ(setting("tfthm").asInt(), 2);
}

TEST_F(TowerMode, ADropOverNoRoomSendsTheHeroBack) {
    openTower(1);
    play("wait 1");
    const Vec3 home = hero().object().position();
    // The middle of the figure is 0.38 above its position, the same point that the pilot presses.
    const Vec2 at = Vec2(scenes::find<TowerCamera>()->mainCamera->worldToScreen(home + Vec3(0, 0.38f, 0)));
    play(
        fmt::format("press 0 {} {}; wait 0.1; move 0 {} 1700; wait 0.1; move 0 540 1750; wait 0.1; release 0; wait 0.2",
                    at.x, at.y, at.x, 1700));
    EXPECT_NEAR(glm::distance(hero().object().position(), home), 0, 0.01f);
    EXPECT_EQ(hero().healthPoint(), 5);
}

TEST_F(TowerMode, APressALittleOffTheHeroTakesItAndOneBesideItDoesNot) {
    openTower(1);
    play("wait 1");
    const Vec3 home = hero().object().position();
    const Camera& camera = *scenes::find<TowerCamera>()->mainCamera;
    // From the middle of the figure, in the level's units.
    const struct {
        Vec3 off;
        bool takes;
    } presses[] = {{{0.4f, 0, 0}, true}, {{-0.4f, 0, 0}, true}, {{0, 0.55f, 0}, true}, {{0.9f, 0, 0}, false}};
    // Presses up to 0.4 aside or 0.55 above the middle take the hero, while one 0.9 aside misses.
    for (const auto& press : presses) {
        const Vec2 at = Vec2(camera.worldToScreen(home + Vec3(0, 0.38f, 0) + press.off));
        play(fmt::format("press 0 {} {}; wait 0.1; move 0 {} {}; wait 0.1", at.x, at.y, at.x, at.y + 150));
        const bool moved = glm::distance(hero().object().position(), home) > 0.2f;
        // The hero must be home again before the next press, since those points are worked out
        // from home.
        play("release 0; wait 1");
        EXPECT_EQ(moved, press.takes) << "pressed " << press.off.x << ", " << press.off.y << " off the hero";
        EXPECT_NEAR(glm::distance(hero().object().position(), home), 0, 0.01f);
    }
}

TEST_F(TowerMode, EveryFifthLevelMovesTheSceneryOnAndTheLastThemeWrapsToTheFirst) {
    openTower(4, "set find_treasure_theme_id int 2; set count_play_tower_mode int 9");
    ASSERT_EQ(fly(true), "win");
    // Winning level 4 leads to level 5, which adds one to the theme. The number may stand one past
    // the last theme until the next level loads and wraps it.
    EXPECT_EQ(setting("find_treasure_theme_id").asInt(), 3);
    play("tap no_thanks; wait 1");
    EXPECT_EQ(setting("find_treasure_theme_id").asInt(), 0) << "past the three themes";
    EXPECT_EQ(head().themeIndex(), 0);
}

TEST_F(TowerMode, AGarbledThemeIsPutBackToTheFirst) {
    openTower(3, "set find_treasure_theme_id int 99; set count_play_tower_mode int 9");
    // The fallback of -1 tells a theme that was stored as 0 from one that is not stored at all.
    EXPECT_EQ(setting("find_treasure_theme_id").asInt(-1), 0);
    EXPECT_EQ(head().themeIndex(), 0);
}

TEST_F(TowerMode, GoingBackToTheRunLeavesNothingOfTheModeRunning) {
    openTower(4);
    play("wait 2; tap run; wait 1");
    EXPECT_FALSE(head().object().isActiveInTree());
    EXPECT_TRUE(crowd_runner::GameManager::instance->mainGame->isActiveInTree());
    play("tap tower; wait 1");
    EXPECT_EQ(fly(true), "win") << "the mode opens again where it was left";
}

TEST_F(TowerMode, GoingHomeInTheMiddleOfAFightOrAWinLeavesNothingBehind) {
    // A first visit fills the services' pools, which stay; a visit to the run alone then gives the menu's own count.
    openTower(1);
    fly(true);
    goHome();
    play("open crowd_runner; wait 1");
    goHome();
    play("wait 60");
    const auto atHome = census();
    // Leaves right at the drop, shortly into the fight, and after the time in which a drop has
    // usually played out.
    for (const float seconds : {0.0f, 0.4f, 3.0f}) {
        play("open crowd_runner; wait 1; tap tower");
        CastleTower& tower = *board().target();
        dropInto(*tower.castleRooms[0]);
        play(fmt::format("wait {}", seconds));
        goHome();
        play("wait 60");
        // Fewer than at the start is fine; more would mean that something of the visit is still
        // alive after a minute at home.
        for (const auto& [kind, count] : census()) EXPECT_LE(count, atHome.at(kind)) << kind << " at " << seconds;
    }
}

}  // namespace
}  // namespace funfair::crowd_runner::tower
