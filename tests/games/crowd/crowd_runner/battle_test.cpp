/*
 * Plays the crowd runner's grid battle and end rewards through scripted journeys, and checks the
 * line-up generator, the tile grid and the fighters directly. A journey stores its settings as
 * text commands, boots the app, opens the game and polls static GameManager state until the wanted
 * phase is reached. It then acts by taps, drags or direct calls, and reads the outcome from the
 * controls on screen, the stored settings and the live battle controller. The direct tests build
 * objects by hand and step frames themselves.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/record.h"
#include "engine/ui/build.h"
#include "games/crowd/crowd_runner/battle/air_support.h"
#include "games/crowd/crowd_runner/battle/battle_controller.h"
#include "games/crowd/crowd_runner/battle/battle_panel.h"
#include "games/crowd/crowd_runner/battle/lineup.h"
#include "games/crowd/crowd_runner/battle/main_character.h"
#include "games/crowd/crowd_runner/camera_controller.h"
#include "games/crowd/crowd_runner/chests.h"
#include "games/crowd/crowd_runner/end_game.h"
#include "games/crowd/crowd_runner/fighter.h"
#include "games/crowd/crowd_runner/game_manager.h"
#include "games/crowd/crowd_runner/keys.h"
#include "games/crowd/crowd_runner/ui_bonus.h"
#include "journey_support/journey.h"
#include "shell/shell.h"
#include "support/world_fixture.h"

namespace funfair::crowd_runner {
namespace {

constexpr int kGameId = 27;

/// Ten enemies of the top grade, which no first army beats.
std::string strongLineUp() {
    // Tiles 0 to 9 get one melee fighter apiece. Nothing here is random, so a test can compare the
    // stored setting with the text of a second call.
    ChessManager lineUp;
    for (int slot = 0; slot < 10; ++slot) lineUp.chessPieces.push_back({ChessType::Melee, 12, slot});
    return toJson(lineUp).dump();
}

// Carries the real app from boot to the battle's preparation. The helpers build on one another:
// reachBattle() calls openNormal(), and battle() dereferences what it finds in the scene, so the
// game must be open before it is used.
class GridBattle : public Journey {
protected:
    /// The developer's switch outlives the app within one process, so a test that pressed "b" would hand it on.
    GridBattle() { GameManager::normalRoads = false; }

    /// Opens map `level` with normal roads switched on, at that normal level or another.
    void openNormal(int level = 1, std::optional<int> normal = {}) {
        // Without `normal` the map and the normal level are the same number: openNormal(2) stores
        // 2 for both, while openNormal(1, 8) opens map 1 at normal level 8.
        play(fmt::format("set is_show_rate int 1; level crowd_runner {}; set game_res_lv_normal int {}", level,
                         normal.value_or(level)));
        // The settings are written before the boot, so the game opens on them; the key comes after
        // the opening and has a moment to take effect before the caller checks the mode.
        play("boot; open crowd_runner; wait 0.5; key b; wait 0.2");
    }
    /// Builds a normal road of that level and runs it to its battle's preparation.
    void reachBattle(int level = 1, std::optional<int> normal = {}) {
        openNormal(level, normal);
        // A fatal assertion needs a function returning void, and it leaves this helper, not the
        // calling test.
        ASSERT_EQ(GameManager::gameMode, GameMode::Normal);
        play("tap 540 900");
        // Polls in half-second steps for up to 30 seconds, because the crowd first has to run the
        // road before the battle is prepared.
        for (int i = 0; i < 60 && GameManager::battleState != BattleState::Prepare; ++i) play("wait 0.5");
        ASSERT_EQ(GameManager::battleState, BattleState::Prepare);
    }
    static battle::BattleController& battle() { return *scenes::find<battle::BattleController>(); }
    /// Where a finger sees a point; a tile is picked at its top.
    static Vec2 onScreen(Vec3 at) { return Vec2(CameraController::instance->mainCamera->worldToScreen(at)); }
    static Vec3 top(const battle::Tiled& tile) { return tile.object().position() + Vec3(0, 0.5f, 0); }
    // Both ends are projected before the press, so the camera has to stand still during the drag.
    // The finger travels in six equal steps, halfway at i = 3 and exactly on the target at i = 6,
    // so the game sees a movement and not a jump.
    void drag(Vec3 from, Vec3 to) {
        const Vec2 a = onScreen(from), b = onScreen(to);
        play(fmt::format("press 0 {} {}; wait 0.1", a.x, a.y));
        for (int i = 1; i <= 6; ++i) {
            const Vec2 at = glm::mix(a, b, i / 6.0f);
            play(fmt::format("move 0 {} {}", at.x, at.y));
        }
        // The wait before the release lets the last move be handled while the finger is still
        // down.
        play("wait 0.1; release 0; wait 0.1");
    }
};

// The flag picks the currency: false asks for gems, true takes money. From 150 the first melee
// fighter costs 100 and leaves 50, which cannot pay the next price of 402, so the money must still
// be 50 at the end.
TEST_F(GridBattle, ABuyThatTheMoneyCannotCoverIsRefused) {
    play("set first_time int 1; set my_money int 150");
    reachBattle();
    battle::BattleController& grid = battle();
    // With no free tile a refusal would say nothing about the price.
    ASSERT_TRUE(grid.getEmptySlot());
    const std::size_t before = grid.allyCrowd.size();
    grid.buyAlly(ChessType::Melee, false);
    EXPECT_EQ(grid.allyCrowd.size(), before) << "no gems are held";
    grid.buyAlly(ChessType::Melee, true);
    ASSERT_EQ(grid.allyCrowd.size(), before + 1);
    EXPECT_EQ(setting("my_money").asInt(), 50);
    // The first buy may have filled the last tile; a second refusal could then come from the lack
    // of room, so the test stops here.
    if (!grid.getEmptySlot()) return;
    grid.buyAlly(ChessType::Melee, true);
    EXPECT_EQ(grid.allyCrowd.size(), before + 1) << "the second costs 402";
    EXPECT_EQ(setting("my_money").asInt(), 50);
}

// The main power level of 30 brings enough fighters to leave no tile empty. Unlike its neighbours
// this test does not store first_time as 1, so the lesson is still due and only the full grid
// holds it back.
TEST_F(GridBattle, AFullGridShowsNoTutorialAndLeavesTheControlsInReach) {
    play("set MainPowerLevel int 30");
    reachBattle();
    ASSERT_FALSE(battle().getEmptySlot());
    EXPECT_FALSE(battle().panel()->isShowTutorial);
    EXPECT_THAT(controls(), testing::Contains("start_battle"));
    EXPECT_EQ(setting("first_time").asInt(), 0) << "the lesson waits for a grid with room";
}

TEST_F(GridBattle, TheArmyThatStoodIsSavedWithThoseThatFell) {
    play("set first_time int 1");
    reachBattle();
    // The army is copied as plain values before the fight, so the comparison does not depend on
    // fighters that may be gone when it ends.
    std::vector<ChessStats> stood;
    for (const Ref<AICharacter>& fighter : battle().allyCrowd) {
        stood.push_back({fighter->chessType, fighter->level, fighter->index});
    }
    play("tap start_battle");
    for (int i = 0; i < 80 && GameManager::battleState != BattleState::finish; ++i) play("wait 0.5");
    ASSERT_EQ(GameManager::battleState, BattleState::finish);
    const auto saved = parseRecord<ChessManager>(setting("chess_info").asText());
    // Unreadable text gives an empty result, which must be caught before the record is
    // dereferenced.
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->chessPieces.size(), stood.size());
    // Pieces are compared position by position, so the record must keep the order in which the
    // army stood. Tile and type are checked; the grade is not.
    for (std::size_t i = 0; i < stood.size(); ++i) {
        EXPECT_EQ(saved->chessPieces[i].index, stood[i].index);
        EXPECT_EQ(saved->chessPieces[i].type, stood[i].type);
    }
}

TEST_F(GridBattle, TheSupplyOfferCanBePutAwayWithoutAnAdvertisement) {
    play("set first_time int 1; set count_show_supply int 5");
    // Map 1 at normal level 6, together with the stored supply count of 5, is the state in which
    // the coin appears.
    reachBattle(1, 6);
    battle::SupplyCoin& coin = *battle().supplyCoin;
    ASSERT_TRUE(coin.active);
    // It comes in from the left.
    Vec2 at = onScreen(coin.object().position());
    // The coin moves, so its place on the screen is worked out again after each quarter second,
    // for at most ten seconds, until it lies between x 200 and 880.
    for (int i = 0; i < 40 && (at.x < 200 || at.x > 880); ++i) {
        play("wait 0.25");
        at = onScreen(coin.object().position());
    }
    // The tap follows the last projection without a wait; a pause here would let the coin move
    // away from the point.
    play(fmt::format("tap {} {}", at.x, at.y));
    ASSERT_THAT(controls(), testing::Contains("collect_supply")) << at.x << "," << at.y;
    play("tap close");
    EXPECT_THAT(controls(), testing::Not(testing::Contains("collect_supply")));
    EXPECT_THAT(controls(), testing::Contains("start_battle"));
}

TEST_F(GridBattle, TwoReservesOfAGradeShareAButtonThatHidesWhenBothAreSummoned) {
    ChessManager army;
    // The two reserves are equal in type, grade and index, which is what makes them share one
    // button.
    army.reinforcement = {{ChessType::Ranger, 2, 0}, {ChessType::Ranger, 2, 0}};
    play(fmt::format("set first_time int 1; set chess_info text {}", toJson(army).dump()));
    reachBattle();
    battle::BattleController& grid = battle();
    ASSERT_TRUE(grid.getEmptySlot());
    ASSERT_EQ(std::ranges::count(controls(), "summon"), 1);
    const std::size_t before = grid.allyCrowd.size();
    play("tap summon; wait 0.3");
    ASSERT_EQ(grid.allyCrowd.size(), before + 1);
    // A summoned fighter is appended to the crowd, so the last entry is the one just called.
    EXPECT_EQ(grid.allyCrowd.back()->level, 2);
    EXPECT_EQ(grid.allyCrowd.back()->chessType, ChessType::Ranger);
    // The first summon may have taken the last tile, and the second needs one of its own.
    if (!grid.getEmptySlot()) return;
    play("tap summon; wait 0.3");
    EXPECT_EQ(grid.allyCrowd.size(), before + 2);
    EXPECT_EQ(std::ranges::count(controls(), "summon"), 0);
}

TEST_F(GridBattle, AfterTwoLossesAPlaneBringsAHeroWhoFightsButIsNeverSaved) {
    play("set first_time int 1; set count_lose int 2");
    reachBattle();
    battle::BattleController& grid = battle();
    ASSERT_TRUE(grid.characterSupport) << "the plane carries a hero";
    // The stored count of two losses has been spent on the plane by the time the battle is
    // prepared.
    EXPECT_EQ(setting("count_lose").asInt(), 0);
    battle::AirSupport& plane = *grid.airSupport;
    Vec2 at = onScreen(plane.object().position());
    // Waits up to ten seconds for the plane to come where a tap can reach it: x from 150 to 930
    // and y no greater than 1450.
    for (int i = 0; i < 40 && (at.x < 150 || at.x > 930 || at.y > 1450); ++i) {
        play("wait 0.25");
        at = onScreen(plane.object().position());
    }
    play(fmt::format("tap {} {}", at.x, at.y));
    ASSERT_THAT(controls(), testing::Contains("call_support"));
    play("tap call_support");
    for (int i = 0; i < 40 && !grid.hasCallSupport; ++i) play("wait 0.25");
    ASSERT_TRUE(grid.hasCallSupport) << "the advertisement was watched";
    // The controller lets go of its hero when the battle ends, so a separate reference is kept to
    // look for him among the fighters.
    const Ref<AICharacter> hero = grid.characterSupport;
    play("wait 1; tap start_battle; wait 0.5");
    EXPECT_THAT(grid.allyFighter, testing::Contains(hero));
    for (int i = 0; i < 80 && GameManager::battleState != BattleState::finish; ++i) play("wait 0.5");
    ASSERT_EQ(GameManager::battleState, BattleState::finish);
    EXPECT_FALSE(grid.characterSupport);
    const auto saved = parseRecord<ChessManager>(setting("chess_info").asText());
    ASSERT_TRUE(saved);
    // The check for the hero is indirect: a saved piece has to carry a grade above 0.
    for (const ChessStats& piece : saved->chessPieces) EXPECT_GT(piece.level, 0);
}

// Compares counts of live things at home before and after a battle that is left in the middle. The
// first visit is made before the baseline, so whatever a first opening creates for good is part of
// both counts.
TEST_F(GridBattle, GoingHomeMidFightLeavesNothingOfTheBattleBehind) {
    const auto census = [this] {
        const Json stats = play("stats");
        std::map<std::string, int> counts;
        for (const char* kind : {"objects", "tweens", "routines", "bodies", "sounds"})
            counts[kind] = stats[kind].asInt();
        return counts;
    };
    // Leaving takes time, so the count has to wait until the game has gone.
    const auto goHome = [this] {
        ShellUi::instance->backToMenu();
        play("wait 7");
    };
    // As a player who has seen the shell's outfit hint, which would stay on its menu.
    play(fmt::format("set {} int {}", ShellUi::skinTutorial.key, static_cast<int>(ShellUi::Shown)));
    play("set is_show_rate int 1; set first_time int 1; set count_lose int 2; level crowd_runner 1; boot");
    play("open crowd_runner; wait 2");
    goHome();
    // A minute of idling lets short-lived effects of the first visit run out, so that they do not
    // raise the baseline and hide a leftover.
    play("wait 60");
    const auto atHome = census();
    // The steps of reachBattle() are written out because that helper boots the app again, which
    // would part the second count from its baseline.
    play("open crowd_runner; wait 0.5; key b; wait 0.2; tap 540 900");
    for (int i = 0; i < 60 && GameManager::battleState != BattleState::Prepare; ++i) play("wait 0.5");
    play("tap start_battle; wait 1.5");
    ASSERT_EQ(GameManager::battleState, BattleState::Fight);
    goHome();
    // A smaller count passes, since things may also have ended since the baseline; a larger one
    // fails and names its kind.
    for (const auto& [kind, count] : census()) EXPECT_LE(count, atHome.at(kind)) << kind;
}

// The game is opened without "b", and the fixture has cleared the switch, so the mode is Backward
// from the start and must stay so. The tap alone writes the army to chess_info, with no battle
// fought.
TEST_F(GridBattle, TheDevelopersPanelOpensOnlyByItsKeyAndStocksTheReserve) {
    play("set is_show_rate int 1; level crowd_runner 1; boot; open crowd_runner; wait 0.5");
    EXPECT_THAT(controls(), testing::Not(testing::Contains("test_add")));
    play("key t; wait 0.5");
    ASSERT_THAT(controls(), testing::Contains("test_add"));
    play("tap test_add");
    const auto army = parseRecord<ChessManager>(setting("chess_info").asText());
    ASSERT_TRUE(army);
    EXPECT_EQ(army->reinforcement.size(), 22u);
    EXPECT_EQ(army->reinforcement.back().level, 11);
    EXPECT_EQ(GameManager::gameMode, GameMode::Backward) << "the panel does not switch the roads";
}

class AuthoredLineUp : public GridBattle, public testing::WithParamInterface<int> {};

// A lost attempt may be retried twice. Earlier losses may therefore stand among the reports, but
// the last one must be the win and there must be exactly one.
TEST_P(AuthoredLineUp, IsWonByTouchesAndReportedOnce) {
    openNormal(GetParam());
    ASSERT_EQ(GameManager::gameMode, GameMode::Normal);
    std::string result;
    for (int attempt = 0; attempt < 3 && result != "win"; ++attempt) {
        if (attempt > 0) play("tap retry; wait 3");
        result = play("pilot 120")["result"].asText();
    }
    EXPECT_EQ(result, "win");
    EXPECT_EQ(reports(kGameId).back(), "win");
    EXPECT_EQ(std::ranges::count(reports(kGameId), "win"), 1);
}

// Each number serves as map and as normal level, and together they cover the three authored
// line-ups counted in the next test.
INSTANTIATE_TEST_SUITE_P(Levels, AuthoredLineUp, testing::Values(1, 2, 3));

TEST_F(GridBattle, TheAuthoredLineUpsClimbFromHalfAFirstArmyTowardsTheDrawnOnes) {
    openNormal(1);
    // About what a crowd brings to its first battle: twenty of the first grade.
    constexpr int kFirstArmy = 20;
    ChessManager army;
    for (int tile = 0; tile < kFirstArmy; ++tile) {
        // Even tiles get melee and odd ones ranged fighters, ten of each, at grade 1.
        army.chessPieces.push_back({tile % 2 ? ChessType::Ranger : ChessType::Melee, 1, tile});
    }
    // Generic, because it sums both generated pieces and authored slots; it needs nothing of them
    // but a level.
    const auto grades = [](const auto& pieces) {
        int sum = 0;
        for (const auto& piece : pieces) sum += piece.level;
        return sum;
    };
    int fewestDrawn = std::numeric_limits<int>::max();
    // Draws differ in their margin, so the lowest of thirty, ten for each of the patterns 0 to 2,
    // stands for the weakest drawn line-up.
    for (int draw = 0; draw < 30; ++draw) {
        fewestDrawn = std::min(fewestDrawn, grades(battle::generateLineUp(army, draw % 3).chessPieces));
    }
    const std::vector<battle::LevelData>& authored = battle().levelData->levels;
    ASSERT_EQ(authored.size(), 3u);
    int before = 0;
    // The sum has to rise strictly from battle to battle. After the loop `before` holds the last
    // and highest sum, which is then compared with the draws.
    for (const battle::LevelData& line : authored) {
        const int sum = grades(line.slots);
        EXPECT_GT(sum, before) << "battle " << line.level;
        before = sum;
    }
    // Two fifths of twenty are 8 grades.
    EXPECT_GE(grades(authored.front().slots), kFirstArmy * 2 / 5) << "the first is no walkover";
    EXPECT_LT(before, fewestDrawn) << "the last stays below the first drawn";
}

TEST_F(GridBattle, ALostBattleIsReportedAsALossAndKeepsItsLineUpForTheRetry) {
    play(fmt::format("set chess_enemy_pref text {}; set first_time int 1", strongLineUp()));
    // Normal level 8 lies beyond the three authored line-ups, so the stored one meets the army.
    reachBattle(1, 8);
    play("tap start_battle");
    for (int i = 0; i < 60 && GameManager::battleState != BattleState::finish; ++i) play("wait 0.5");
    ASSERT_EQ(GameManager::battleState, BattleState::finish);
    EXPECT_THAT(texts(), testing::Contains("Level Failed"));
    play("wait 5; tap next; wait 1");
    EXPECT_THAT(reports(kGameId), testing::ElementsAre("lose"));
    EXPECT_EQ(setting("chess_enemy_pref").asText(), strongLineUp());
    // The count starts from nothing and stands at 1; at 2 the next battle brings the plane with
    // the hero.
    EXPECT_EQ(setting("count_lose").asInt(), 1);
}

TEST_F(GridBattle, AStoredLineUpWithOneDamagedFighterKeepsTheOthersAndItsTextIsKept) {
    std::string damaged = strongLineUp();
    // The pattern relies on the dump putting no space after the colon. The first match belongs to
    // slot 0, so one fighter is damaged; with no match, replace would throw std::out_of_range.
    const std::string grade = R"("level":12)";
    damaged.replace(damaged.find(grade), grade.size(), R"("level":"zz")");
    play(fmt::format("set chess_enemy_pref text {}; boot", damaged));
    const ChessManager lineUp = battle::loadOrGenerateLineUp(ChessManager{});
    ASSERT_EQ(lineUp.chessPieces.size(), 10u);
    // The unreadable grade falls back to the default of a fresh ChessStats, while the fighter
    // itself stays in the list.
    EXPECT_EQ(lineUp.chessPieces.front().level, ChessStats{}.level);
    for (std::size_t slot = 1; slot < lineUp.chessPieces.size(); ++slot) {
        EXPECT_EQ(lineUp.chessPieces[slot].level, 12) << slot;
        EXPECT_EQ(lineUp.chessPieces[slot].index, static_cast<int>(slot));
    }
    EXPECT_EQ(setting("chess_enemy_pref.damaged").asText(), damaged);
}

TEST_F(GridBattle, TheCrowdWalksOntoTheGridAndADragMovesAFighterOnlyToAnEmptyTile) {
    reachBattle();
    battle::BattleController& grid = battle();
    battle::Tiled* empty = grid.getEmptySlot();
    ASSERT_TRUE(empty);
    battle::Tiled& full = *grid.gridAlly.front();
    ASSERT_TRUE(full.character);
    // The fighter is held by reference because the tile's own link is cleared by the move.
    AICharacter& fighter = *full.character;
    drag(top(full), top(*empty));
    EXPECT_EQ(empty->character.get(), &fighter);
    EXPECT_FALSE(full.character);
}

}  // namespace
}  // namespace funfair::crowd_runner

namespace funfair::crowd_runner {
namespace {

TEST(LineUp, FromNothingGivesAtLeastOneFighterOfEachKindAtTheFirstGrade) {
    for (int pattern = 0; pattern < 3; ++pattern) {
        const ChessManager lineUp = battle::generateLineUp({}, pattern);
        const auto kinds = [&](ChessType type) {
            return std::ranges::count_if(lineUp.chessPieces, [&](const ChessStats& p) { return p.type == type; });
        };
        EXPECT_GE(kinds(ChessType::Melee), 1) << "pattern " << pattern;
        EXPECT_GE(kinds(ChessType::Ranger), 1) << "pattern " << pattern;
        for (const ChessStats& piece : lineUp.chessPieces) {
            EXPECT_EQ(piece.level, 1);
            // The ranged stand at the back, on tiles 10 to 19; the melee in front.
            EXPECT_EQ(piece.index >= 10, piece.type == ChessType::Ranger);
        }
    }
}

// The army holds 3 + 3 + 1 = 7 grades. The two of grade 3 must be answered first, on tile 2 and
// then on tile 1, and the whole line-up must reach at least 7 + 2 = 9.
TEST(LineUp, MirrorsThePlayersBestFightersFirstInTheFixedOrder) {
    ChessManager army;
    army.highestMeleeLevel = 3;
    army.chessPieces = {{ChessType::Melee, 3, 0}, {ChessType::Melee, 3, 1}, {ChessType::Melee, 1, 2}};
    const ChessManager lineUp = battle::generateLineUp(army, 0);
    std::vector<ChessStats> melee;
    for (const ChessStats& piece : lineUp.chessPieces) {
        if (piece.type == ChessType::Melee) melee.push_back(piece);
    }
    ASSERT_GE(melee.size(), 2u);
    EXPECT_EQ(melee[0].level, 3);
    EXPECT_EQ(melee[0].index, 2);
    EXPECT_EQ(melee[1].level, 3);
    EXPECT_EQ(melee[1].index, 1);
    int levels = 0;
    for (const ChessStats& piece : lineUp.chessPieces) levels += piece.level;
    // The player's 7 grades and a margin of 2 to 4, each side overshooting its budget by less than one fighter.
    EXPECT_GE(levels, 9);
}

using Grid = WorldTest;

// Five columns of size 2 put the middle column at x 0. Tile 7 is row 1, column 2, hence (0, 0, 2);
// tile 0 is row 0, column 0, two columns to the left, hence (-4, 0, 0).
TEST_F(Grid, NumbersItsTilesRowByRowAwayFromTheAnchorWithTheMiddleColumnOnItsAxis) {
    Object& anchor = Object::create("Anchor");
    auto& grids = Object::create("Grids").add<battle::GridManager>();
    grids.width = 5;
    grids.height = 4;
    grids.sizeTile = 2;
    // The manager leaves the dressing of a tile to this callback, which gives it its Tiled part
    // and the collider that goes with it.
    grids.tiled = [](Object& tile) {
        auto& t = tile.add<battle::Tiled>();
        t.coll = tile.add<BoxCollider>();
    };
    const std::vector<Ref<battle::Tiled>> tiles = grids.createGrid(anchor, Vec3(0), true, false);
    ASSERT_EQ(tiles.size(), 20u);
    EXPECT_EQ(tiles[7]->index, 7);
    EXPECT_EQ(tiles[7]->object().localPosition(), Vec3(0, 0, 2));
    EXPECT_EQ(tiles[0]->object().localPosition(), Vec3(-4, 0, 0));
    grids.createGrid(anchor, Vec3(0), false, false);
    // A second call adds to gridAll and does not replace it: 20 + 20.
    EXPECT_EQ(grids.gridAll.size(), 40u);
}

}  // namespace
}  // namespace funfair::crowd_runner

namespace funfair::crowd_runner {
namespace {

// The larger part of the swipe decides and its sign is kept, so (3, 1) becomes (1, 0) and (1, -3)
// becomes (0, -1). Equal parts, as in (2, 2), give no direction.
TEST(MainFighter, SnapsASwipeToOneOfFourWaysAndADiagonalToNone) {
    struct Case {
        Vec2 swipe, way;
    };
    for (const Case& c : {Case{{3, 1}, {1, 0}}, Case{{-3, 1}, {-1, 0}}, Case{{1, 3}, {0, 1}}, Case{{1, -3}, {0, -1}},
                          Case{{2, 2}, {0, 0}}, Case{{-2, 2}, {0, 0}}}) {
        EXPECT_EQ(battle::MainCharacter::claimDirection(c.swipe), c.way) << c.swipe.x << "," << c.swipe.y;
    }
}

class EndRewards : public Journey {
protected:
    void openGame() { play("set is_show_rate int 1; level crowd_runner 1; boot; open crowd_runner; wait 0.5"); }
    // The end screen is inactive until it is shown, so the search has to include inactive objects.
    static EndGame& end() { return *scenes::find<EndGame>(Search::IncludeInactive); }
};

TEST_F(EndRewards, TheNeedlePaysTheMultiplierOfItsZoneAndKeepsItAtABoundary) {
    openGame();
    EndGame& screen = *UiManager::instance->showScreen<EndGame>(ScreenName::EndGame);
    screen.rewardCoin = 150;
    UiBonus& bonus = *screen.bonus;
    bonus.object().setActive(true);
    bonus.initialized(screen);
    play("wait 0.02");
    EXPECT_LT(bonus.needle.angle, 0) << "it starts towards the left";
    EXPECT_EQ(bonus.needle.multiplier, 5);
    // The needle is put into a known zone by hand; one short step later the texts must follow it:
    // 150 times 4 is 600.
    bonus.needle.angle = 15;
    play("wait 0.02");
    EXPECT_EQ(bonus.needle.multiplier, 4);
    EXPECT_EQ(bonus.moneyBonusText->text, "+ 600");
    EXPECT_EQ(bonus.poinBonusText->text, "x4");
    bonus.activate(false);
    // With the bonus switched off, the needle is set exactly on an edge between zones. The 4 from
    // the earlier angle of 15 must survive the next step.
    bonus.needle.angle = 22.5f;
    bonus.activate(true);
    play("wait 0.02");
    EXPECT_EQ(bonus.needle.multiplier, 4) << "at a boundary the multiplier stays";
}

// The setting focrw follows the keys: 1 once the panel is up and 2 after the first draw. The
// second draw then pays the 999 on offer, and the third must pay something else.
TEST_F(EndRewards, TheVeryFirstChestPanelOffersAndPaysItsBestPrizeWithTheSecondKey) {
    openGame();
    ChestRewardPanel& chests = *end().chestRewardPanel;
    chests.activate();
    EXPECT_EQ(chests.highestPrize, 999);
    EXPECT_EQ(setting("focrw").asInt(), 1);
    play("wait 1");
    const int first = chests.drawPrize();
    EXPECT_LT(first, 20 + 200);
    EXPECT_EQ(setting("focrw").asInt(), 2);
    EXPECT_EQ(chests.drawPrize(), 999);
    EXPECT_NE(chests.drawPrize(), 999) << "the best prize is paid once";
}

}  // namespace
}  // namespace funfair::crowd_runner

namespace funfair::crowd_runner {
namespace {

using Fighters = WorldTest;

// The animator sits on a child and hands its clip's travel to the body above it. Ending at 1 and
// not 2 also shows that the travel ignored while standing was dropped and not saved up: 2 x 0.5 =
// 1.
TEST_F(Fighters, TheMainFighterIsCarriedByItsMovesOnlyWhileItIsBusy) {
    Object& body = Object::create("Main");
    auto& fighter = body.add<battle::MainCharacter>();
    fighter.characterController = body.add<CharacterController>();
    Object& model = body.addChild("Model");
    auto& handle = model.add<battle::MainCharacterAnimator>();
    handle.animator = model.add<Animator>();
    handle.initialize(fighter);
    handle.animator->travelled(Vec3(0.5f, 0, 0));
    runFrames();
    EXPECT_FLOAT_EQ(body.position().x, 0) << "standing, it ignores the clip's travel";
    fighter.isInteracting = true;
    handle.animator->travelled(Vec3(0.5f, 0, 0));
    runFrames();
    EXPECT_NEAR(body.position().x, 1, 1e-3f) << "twice the clip's travel";
}

TEST_F(Fighters, AnAreaOfTheScreenTellsASwipeFromATapAndHandsEachOutOnce) {
    ui::Canvas& screen = ui::canvas(Object::create("Root"), "Screen");
    auto& reader = ui::box(screen, "Gestures").object().add<battle::InputHandle>();
    // Frames run after the press, the move and the release, so the reader meets them as separate
    // events.
    const auto stroke = [&](Vec2 from, Vec2 to) {
        input_feed::press(0, from);
        runFrames();
        input_feed::move(0, to);
        runFrames();
        input_feed::release(0);
        runFrames();
    };
    stroke({540, 960}, {540 + 50, 960});
    EXPECT_FALSE(reader.getSwipeInput()) << "exactly 50 pixels is a tap";
    EXPECT_TRUE(reader.getComboInput());
    EXPECT_FALSE(reader.getComboInput()) << "a tap is taken once";
    // The finger goes 200 pixels towards smaller y, and the direction keeps that sign as a unit
    // vector.
    stroke({540, 960}, {540, 960 - 200});
    EXPECT_FALSE(reader.getComboInput());
    EXPECT_TRUE(reader.getSwipeInput());
    EXPECT_FALSE(reader.getSwipeInput()) << "a swipe is taken once";
    EXPECT_NEAR(reader.direction.y, -1, 1e-5f);
}

TEST_F(Fighters, TheNearestTargetIsTheEarlierOfTwoAsNearAndNeverOneAHundredAway) {
    auto& battle = Object::create("Battle").add<battle::BattleController>();
    auto& ally = Object::create("Ally").add<AllyCharacter>();
    // The ally takes its targets from the enemy crowd of this controller, which nothing else sets
    // here.
    ally.battleController = battle;
    const auto enemyAt = [](std::string name, Vec3 at) -> AICharacter& {
        return Object::create(std::move(name), {.at = at}).add<EnemyCharacter>();
    };
    AICharacter& far = enemyAt("Far", {0, 0, 100});
    battle.enemyCrowd = {far};
    EXPECT_EQ(ally.getClosestTarget(), nullptr) << "exactly 100 away";
    AICharacter& left = enemyAt("Left", {-5, 0, 0});
    // Both stand 5 away, so the order of the list alone decides; swapping the two must swap the
    // answer.
    AICharacter& right = enemyAt("Right", {5, 0, 0});
    battle.enemyCrowd = {far, left, right};
    EXPECT_EQ(ally.getClosestTarget(), &left);
    battle.enemyCrowd = {far, right, left};
    EXPECT_EQ(ally.getClosestTarget(), &right);
    battle.enemyCrowd.clear();
    EXPECT_EQ(ally.getClosestTarget(), nullptr);
}

}  // namespace
}  // namespace funfair::crowd_runner
