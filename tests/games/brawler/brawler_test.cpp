/*
 * Plays the brawler through scripted touches and settings, and checks the live scene, the stored
 * progress and the results reported to the shell. A test opens a map, usually touches to start it,
 * brings about an event by direct damage or by moving the player, then waits for what follows.
 * Opening replaces the game, so references into the scene hold for one opening and have to be
 * fetched again after the next. Stored map numbers count from 0 while levels count from 1: level 4
 * is stored as 3. Tests that need a quiet player leave out the starting touch.
 */
#include <set>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "games/brawler/bosses.h"
#include "games/brawler/content/parts.h"
#include "games/brawler/contract.h"
#include "games/brawler/data.h"
#include "games/brawler/enemies.h"
#include "games/brawler/game_manager.h"
#include "games/brawler/joystick.h"
#include "games/brawler/keys.h"
#include "games/brawler/map.h"
#include "games/brawler/player.h"
#include "games/brawler/projectiles.h"
#include "games/brawler/shop.h"
#include "games/brawler/spawner.h"
#include "games/brawler/traps.h"
#include "games/brawler/weapons.h"
#include "journey_support/journey.h"
#include "playtest/pilot.h"
#include "shell/shell.h"

namespace funfair::brawler {
namespace {

class Brawler : public Journey {
protected:
    /// The map of this level, from 1; leaving the one before for the menu.
    void open(int level = 1) {
        // The exchange hands back the old flag, so the first call in a test takes the booting
        // branch and later ones go by way of the menu. The wait lets the old game go before the
        // stored map number is changed.
        if (std::exchange(hasBooted_, true)) {
            ShellUi::instance->backToMenu();
            play(fmt::format("wait 6; set STAGE_DATA_ int {}", level - 1));
        } else {
            play(fmt::format("set is_show_rate int 1; level brawler {}; boot", level));
        }
        play("open brawler; wait 0.5");
    }

    static GameManager& game() { return *GameManager::instance; }
    static PlayerController& player() { return *game().playerCharacter; }
    // This is the map's own list, not a copy: it changes as the game runs.
    static std::vector<Ref<EnemyController>>& enemies() { return game().mapController()->listEnemies; }
    static int money() { return ShellSettings::money.get(); }

    /// Finds a thing of the map by its name.
    static Object& thing(std::string_view name) {
        const Ref<Object> found = game().mapController()->object().findBelow(name);
        if (!found) throw std::runtime_error("no " + std::string(name));
        return *found;
    }
    static void standAt(Vec3 at) { player().object().setPosition(at); }
    /// Every enemy of the map falls at once.
    static void clearMap() {
        // Walks a copy, so that the loop stays valid even if a fall changes the map's own list.
        for (const Ref<EnemyController>& enemy : std::vector(enemies())) enemy->takeDamage(1000);
    }
    // A missing setting reads as -99, which no test expects, so it can't pass for a stored 0.
    int settingInt(std::string_view key) { return setting(key).asInt(-99); }
    /// Goes home, and hears no bomb go off as the game goes.
    void leaveWithoutAnExplosion() {
        // Drops the sounds heard so far, so that an explosion from the fight itself is not counted
        // against the leaving.
        forgetJournal();
        ShellUi::instance->backToMenu();
        play("wait 6");
        for (const auto& heard : journal("sound")) EXPECT_NE(heard["name"].asText(), "explosion");
    }
    int facingAway_ = 0;

private:
    bool hasBooted_ = false;
};

TEST_F(Brawler, NoEnemyOfAnyMapActsBeforeTheFirstTouch) {
    for (int level = 1; level <= 13; ++level) {
        open(level);
        const Vec3 start = player().object().position();
        ASSERT_FALSE(enemies().empty()) << "map " << level - 1;
        for (const Ref<EnemyController>& enemy : enemies()) {
            // Each enemy must start farther from the player than it can see, or it could act at
            // once.
            EXPECT_GT(glm::distance(enemy->object().position(), start), enemy->fovDistance)
                << enemy->object().name << " of map " << level - 1;
        }
        // No touch has been made, so full health after three seconds shows that nothing attacked
        // meanwhile.
        play("wait 3");
        EXPECT_EQ(player().currentValue, player().maxValue) << "map " << level - 1;
    }
}

TEST_F(Brawler, EachKindOfEnemyStandsOnSomeMap) {
    // The most derived kind first, since a heavy is a knife and a doctor a bomber.
    const std::pair<const char*, bool (*)(const EnemyController&)> kinds[] = {
        {"heavy", [](const EnemyController& e) { return dynamic_cast<const EnemyTankerController*>(&e) != nullptr; }},
        {"knife",
         [](const EnemyController& e) {
             // A cast to a base also succeeds for a derived kind. Without the second test a heavy
             // alone would count as a knife, and the absence of plain knives would go unnoticed.
             // The bomber below leaves out the doctor in the same way.
             return dynamic_cast<const EnemyKnifeController*>(&e) && !dynamic_cast<const EnemyTankerController*>(&e);
         }},
        {"doctor", [](const EnemyController& e) { return dynamic_cast<const EnemyDoctorController*>(&e) != nullptr; }},
        {"bomber",
         [](const EnemyController& e) {
             return dynamic_cast<const EnemyBombController*>(&e) && !dynamic_cast<const EnemyDoctorController*>(&e);
         }},
        {"lunger", [](const EnemyController& e) { return dynamic_cast<const EnemyGrabController*>(&e) != nullptr; }},
        {"kamikaze", [](const EnemyController& e) { return dynamic_cast<const EnemyBonusController*>(&e) != nullptr; }},
        {"turret", [](const EnemyController& e) { return dynamic_cast<const EnemyShooterController*>(&e) != nullptr; }},
        {"rover", [](const EnemyController& e) { return dynamic_cast<const EnemyNova*>(&e) != nullptr; }},
        {"charger", [](const EnemyController& e) { return dynamic_cast<const EnemyCharge*>(&e) != nullptr; }},
        {"chest", [](const EnemyController& e) { return dynamic_cast<const EnemyChest*>(&e) != nullptr; }},
    };
    std::set<std::string> met;
    for (int level = 1; level <= playtest::pilotOf("brawler").levels; ++level) {
        open(level);
        // Searches the scenes rather than the map's list, so an enemy counts whether or not it is
        // listed there.
        for (const Ref<EnemyController>& enemy : scenes::findAll<EnemyController>()) {
            for (const auto& [name, isKind] : kinds) {
                if (isKind(*enemy)) met.insert(name);
            }
        }
    }
    std::set<std::string> all;
    for (const auto& kind : kinds) all.insert(kind.first);
    // Comparing whole sets makes a failure print the names, and so shows which kind is absent.
    EXPECT_EQ(met, all);
}

TEST_F(Brawler, AWinMovesToTheNextMapAndTheLastLoopsBackToTheSixthStronger) {
    open(1);
    play("start");
    clearMap();
    // With the enemies gone, the pilot has its time to bring the level to an end, and the command
    // answers with the result.
    EXPECT_EQ(play("pilot 60")["result"].asText(), "win");
    EXPECT_EQ(settingInt("STAGE_DATA_"), 1);
    EXPECT_EQ(setting("stageData").asText(), R"({"stage":1,"level":1})");

    play("wait 2");
    // Level 14 is stored as 13, one past the thirteen maps numbered 0 to 12. The game must put the
    // number back to 6 and store the damage bonus for enemies as it does so.
    open(14);
    EXPECT_EQ(game().mapController()->object().name, "Stage 6");
    EXPECT_EQ(settingInt("STAGE_DATA_"), 6);
    EXPECT_FLOAT_EQ(setting("UpgradeDamage").asFloat(), game().percentUpgradeDamageEnemyWhenResetLevel);
}

TEST_F(Brawler, AMemberOfTheWrongTypeCostsOnlyItselfAndTheRecordsTextIsKept) {
    // The stage is sound and the level has the wrong type. After a win the stage must still be 3,
    // while the level ends at 1, as it does after a first win on a fresh save.
    const std::string damaged = R"({"stage":3,"level":"zz"})";
    play(fmt::format("set stageData text {}", damaged));
    open(1);
    play("start");
    clearMap();
    EXPECT_EQ(play("pilot 60")["result"].asText(), "win");
    EXPECT_EQ(setting("stageData").asText(), R"({"stage":3,"level":1})");
    EXPECT_EQ(setting("stageData.damaged").asText(), damaged);
}

TEST_F(Brawler, TheShellsLevelLifeFollowsTheLevelFromTheFirstTouchToItsReport) {
    open(4);
    EXPECT_TRUE(LevelLife::instance->isReady());
    play("start");
    EXPECT_TRUE(LevelLife::instance->isPlaying());
    const auto boss = scenes::find<BossKnife>();
    ASSERT_TRUE(boss);
    boss->takeDamage(1000);
    // Checked without a step in between: the fall decides the level at once, while the report
    // comes about two seconds later.
    EXPECT_EQ(LevelLife::instance->phase(), LevelPhase::Decided) << "the boss falls; the win is shown first";
    play("wait 2.5");
    EXPECT_TRUE(LevelLife::instance->isReported());
    EXPECT_TRUE(game().hasEnded());
}

TEST_F(Brawler, ALossKeepsTheMapAndTheRecord) {
    open(3);
    play("start");
    player().takeDamage(1000);
    play("wait 3");
    EXPECT_THAT(reports(24), testing::ElementsAre("lose"));
    // Level 3 is stored as 2, and a loss must leave it there. The count of deaths goes up all the
    // same.
    EXPECT_EQ(settingInt("STAGE_DATA_"), 2);
    EXPECT_EQ(settingInt("COUNT_DIE_PLAYER_CONFIG_FIBASE_"), 1);
}

TEST_F(Brawler, OnceTheLevelIsWonNothingCanLoseIt) {
    open(1);
    play("start");
    clearMap();
    // Waits for the win to be reported, for at most 30 seconds, so that both attempts to lose
    // below come after it.
    play("until play_game_24_win 30");
    player().takeDamage(1000);
    game().gameOver();
    play("wait 2");
    EXPECT_THAT(reports(24), testing::ElementsAre("win"));
    EXPECT_GT(player().currentValue, 0);
}

TEST_F(Brawler, ABossThatFallsTwiceInOneFrameWinsOnceTwoSecondsLater) {
    open(4);
    play("start");
    const auto boss = scenes::find<BossKnife>();
    ASSERT_TRUE(boss);
    EXPECT_EQ(game().mapController()->gameMode, GameMode::Boss);
    boss->takeDamage(1000);
    // The second blow lands before the simulation steps again. If it were taken as another win,
    // the stored map would go from 3 to 5 instead of 4.
    boss->takeDamage(1000);
    EXPECT_EQ(settingInt("IsBossDie"), 1);
    EXPECT_EQ(settingInt("STAGE_DATA_"), 4);
    EXPECT_EQ(game().gameStage, GameStage::GameCompleted);
    play("wait 1.5");
    // The report is bracketed: none after 1.5 seconds, exactly one after 2.5.
    EXPECT_TRUE(reports(24).empty());
    play("wait 1");
    EXPECT_THAT(reports(24), testing::ElementsAre("win"));
    EXPECT_EQ(settingInt("STAGE_DATA_"), 4);
}

TEST_F(Brawler, TheNoticeOfAClearedMapSendsThePlayerToTheExitOnlyWhereThereIsOneToWalkTo) {
    // Gives the first text on the screen that begins like either notice, or an empty string when
    // there is none, so a missing notice fails the comparison plainly.
    const auto notice = [this] {
        const std::vector<std::string> shown = texts();
        const auto found = std::ranges::find_if(shown, [](const std::string& text) {
            return text.starts_with("ALL CLEAR") || text.starts_with("BOSS DOWN");
        });
        return found == shown.end() ? std::string() : *found;
    };
    open(1);
    play("start");
    clearMap();
    play("wait 0.5");
    EXPECT_EQ(notice(), "ALL CLEAR! TO THE EXIT 🚪");
    open(4);
    play("start");
    ASSERT_EQ(game().mapController()->gameMode, GameMode::Boss);
    // The boss is on the map's list too, so clearing the map fells it.
    clearMap();
    play("wait 0.5");
    EXPECT_EQ(notice(), "BOSS DOWN! 🏆");
}

TEST_F(Brawler, ABossThatFallsAfterThePlayerLeavesTheLevelLost) {
    open(5);
    play("start");
    const auto boss = scenes::find<BossWolverine>();
    ASSERT_TRUE(boss);
    player().takeDamage(1000);
    // The player has already fallen in this same frame, so the boss's fall must not turn the loss
    // into a win.
    boss->takeDamage(1000);
    // Longer than the two seconds a win takes to be reported, so a wrong win would have shown by
    // now.
    play("wait 4");
    EXPECT_THAT(reports(24), testing::ElementsAre("lose"));
    EXPECT_EQ(settingInt("STAGE_DATA_"), 4);
}

TEST_F(Brawler, TheKnifeBossThrowsSixKnivesRoundThePlayersWayThatLeaveWithTheGame) {
    open(4);
    play("start");
    const auto boss = scenes::find<BossKnife>();
    ASSERT_TRUE(boss);
    // Kept far enough that its attack is a throw, not a swing.
    simulation().stepUntil(10 * 60, [&] {
        standAt(boss->object().position() + Vec3(0, 0, -9));
        return !scenes::findAll<BulletMagic1>().empty();
    });
    const auto knives = scenes::findAll<BulletMagic1>();
    // Stops the test here on a wrong count, since the gaps measured below would mean nothing.
    ASSERT_EQ(knives.size(), 6u);
    std::vector<float> yaws;
    for (const auto& knife : knives) {
        // Being below the game's object is what makes the knives go when the game does, which the
        // end of this test checks.
        EXPECT_TRUE(knife->object().isWithin(game().object()));
        EXPECT_EQ(knife->damage, 1);
        const Vec3 way = knife->object().forward();
        EXPECT_NEAR(way.y, 0, 1e-4f);
        // The angle from atan2 lies between -180 and 180. Adding 360 and taking the remainder
        // brings it into 0 to 360, so -60 becomes 300 and the sorted angles run once round the
        // circle.
        yaws.push_back(std::fmod(glm::degrees(std::atan2(way.x, way.z)) + 360, 360.0f));
    }
    std::ranges::sort(yaws);
    // Five gaps of 60 degrees between six knives leave 60 for the gap that closes the circle.
    for (std::size_t i = 1; i < yaws.size(); ++i) EXPECT_NEAR(yaws[i] - yaws[i - 1], 60, 0.5f) << i;
    ShellUi::instance->backToMenu();
    play("wait 6");
    EXPECT_TRUE(scenes::findAll<BulletMagic1>().empty());
}

// A boss that ran onto the player stood in it: the player was hidden, and its aim, starting inside the boss, met
// nothing, so neither hurt the other until the player walked off.
TEST_F(Brawler, AChasingBossStopsShortOfAStillPlayerWhoGoesOnShootingIt) {
    open(4);
    play("start");
    const auto boss = scenes::find<BossKnife>();
    ASSERT_TRUE(boss);
    standAt(boss->object().position() + Vec3(0, 0, -6));
    float nearest = 1e9f;
    // Gives the boss time to come up before its health is noted, so the loss measured below falls
    // in the time it spends near the player.
    play("wait 2");
    const float health = boss->currentValue;
    simulation().stepUntil(5 * 60, [&] {
        nearest = std::min(nearest, maths::flatDistance(boss->object().position(), player().object().position()));
        // Never satisfied, so all five seconds are run and the nearest approach is taken over
        // every frame.
        return false;
    });
    EXPECT_GT(nearest, 0.9f) << "the boss stands beside the player, not on it";
    EXPECT_LT(boss->currentValue, health) << "the player shoots it meanwhile";
}

TEST_F(Brawler, TheNovaSuperRunsFacingWhereItGoesAndStaysInItsArena) {
    // Before play starts, so that the toy does not shoot it down first.
    open(13);
    const auto boss = scenes::find<BossNovaSuper>();
    ASSERT_TRUE(boss);
    // Enough health to outlast twenty seconds beside the boss.
    player().maxValue = player().currentValue = 1000;
    standAt(boss->object().position() + Vec3(0, 0, -6));
    Vec3 last = boss->object().position();
    int runningFrames = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        simulation().step();
        const Vec3 now = boss->object().position();
        const Vec3 moved = maths::flat(now - last);
        last = now;
        // The arena runs from -16 to 9 in x and from -23 to 2 in z, with 0.01 allowed for
        // rounding. It is checked on each frame, standing or running.
        EXPECT_GE(now.x, -16.01f);
        EXPECT_LE(now.x, 9.01f);
        EXPECT_GE(now.z, -23.01f);
        EXPECT_LE(now.z, 2.01f);
        // At 60 frames a second 0.05 a frame is 3 units a second. Slower frames are not counted as
        // running, since the direction of so small a move says little.
        if (glm::length(moved) < 0.05f) continue;
        ++runningFrames;
        // Past the turn at the start of a run, it faces the way it goes.
        if (glm::dot(maths::normalised(moved), boss->object().forward()) < 0.9f) ++facingAway_;
    }
    // Without a fair number of running frames the share checked next would prove nothing.
    EXPECT_GT(runningFrames, 60);
    // Up to a fifth of the running frames may face elsewhere, which leaves room for the turns.
    EXPECT_LT(facingAway_, runningFrames / 5);
}

TEST_F(Brawler, TheBomberBossesBombsLeaveWithTheGameWithoutBursting) {
    open(6);
    const auto boss = scenes::find<BossBomber>();
    ASSERT_TRUE(boss);
    player().maxValue = player().currentValue = 1000;
    // The player is put back 12 units from the boss before each check, so the distance holds while
    // the boss moves, for up to ten seconds.
    simulation().stepUntil(10 * 60, [&] {
        standAt(boss->object().position() + Vec3(0, 0, -12));
        return !scenes::findAll<BulletBomb>().empty();
    });
    const auto bombs = scenes::findAll<BulletBomb>();
    // The bombs must be in flight before leaving, or their absence afterwards would be no test.
    ASSERT_FALSE(bombs.empty());
    EXPECT_TRUE(bombs.front()->object().isWithin(game().object()));
    leaveWithoutAnExplosion();
    EXPECT_TRUE(scenes::findAll<BulletBomb>().empty());
    EXPECT_TRUE(scenes::findAll<Blast>().empty());
}

TEST_F(Brawler, TheFlameBossesFlaskIsThrownHarderTheFartherThePlayerStandsAndCarriesToItsShootingReach) {
    open(10);
    const auto boss = scenes::find<BossFlame>();
    ASSERT_TRUE(boss && boss->currentGun);
    // It throws only when told to here.
    boss->setEnabled(false);
    player().maxValue = player().currentValue = 1000;
    Gun& gun = *boss->currentGun;
    // Stands the player the given distance from the gun, throws once and measures along the ground
    // from the gun to the place where the toxic cloud appears.
    const auto landing = [&](float away) {
        standAt(maths::flat(gun.object().position()) + Vec3(0, 0, -away));
        const Vec3 from = gun.object().position();
        gun.shotAddForce();
        Ref<ToxicBombDamageOverTime> cloud;
        simulation().stepUntil(5 * 60, [&] { return bool(cloud = scenes::find<ToxicBombDamageOverTime>()); });
        if (!cloud) return -1.0f;
        const float reached = maths::flatDistance(cloud->object().position(), from);
        // The old cloud has to be gone before the next throw, or the search would find it at once
        // and measure the wrong landing.
        cloud->object().destroy();
        play("wait 0.1");
        return reached;
    };
    // Thrown by a push that grows with the distance: from close by, it drops near the boss.
    EXPECT_LT(landing(8), 4);
    // At 20 units the flask must come down between 17.5 and 22.5 from the gun.
    EXPECT_NEAR(landing(20), 20, 2.5f);
    EXPECT_GT(landing(23), 23);
}

template <class Card>
Card& cardOf(int index) {
    // Inactive cards are searched too, so a card can be found on a page of the shop that is not
    // open.
    for (const Ref<Card>& card : scenes::findAll<Card>(Search::IncludeInactive)) {
        if (card->index == index) return *card;
    }
    throw std::runtime_error("no card " + std::to_string(index));
}

TEST_F(Brawler, AChoiceInTheShopIsStoredAndTheToyTakesItAtOnce) {
    open(1);
    // Stays valid through the whole test, as the choices are made without reopening the game. The
    // hat worn is a child of this object.
    Object& crown = *player().object().get<HatsController>()->postionHat;
    // Hat 0 is none at all.
    EXPECT_TRUE(crown.getAllInChildren<MeshRenderer>().empty());
    play("tap shop; tap hats");
    cardOf<SelectHat>(1).selectItem();
    EXPECT_EQ(settingInt("INDEX_HAT_DATA"), 1);
    EXPECT_EQ(settingInt("INDEX_HAT_DATA1"), 1);
    cardOf<SelectHat>(4).selectItem();
    play("wait 0.1");
    // Hat 4 waits for stage 4, so the party hat stays on, alone.
    EXPECT_EQ(settingInt("INDEX_HAT_DATA"), 1);
    // One child means that the refused hat was not put on over the one already worn.
    EXPECT_EQ(crown.childCount(), 1);
    EXPECT_FALSE(crown.getAllInChildren<MeshRenderer>().empty());
    play("tap guns");
    cardOf<SelectWeapon>(0).selectItem();
    EXPECT_EQ(settingInt("INDEX_WEAPON_DATA_"), 0);
    // Stops here if there is no gun, since the next line reads through it.
    ASSERT_TRUE(player().weaponPlayer->primaryGun);
    EXPECT_FLOAT_EQ(player().weaponPlayer->primaryGun->fireRate, 0.32f);
    EXPECT_TRUE(cardOf<SelectWeapon>(0).markImage->object().isActive());
    EXPECT_FALSE(cardOf<SelectWeapon>(2).markImage->object().isActive());
    play("tap close");
    EXPECT_TRUE(UIController::instance.get()->hud().isActive());
}

TEST_F(Brawler, AStoredHatNumberWithNoHatWearsNone) {
    play("set INDEX_HAT_DATA int 9");
    open(1);
    // The number 9 names no hat, so nothing is put on and the game opens all the same.
    EXPECT_EQ(player().object().get<HatsController>()->postionHat->childCount(), 0);
    ShellUi::instance->backToMenu();
    // The number is changed between two openings, because the hat is put on as the game opens. A
    // valid 3 then shows that the empty head came from the number and not from the hats.
    play("wait 6; set INDEX_HAT_DATA int 3");
    play("open brawler; wait 0.5");
    EXPECT_EQ(player().object().get<HatsController>()->postionHat->childCount(), 1);
}

TEST_F(Brawler, TheContractIsTheStagesBossAndTheyComeRoundAgainAfterTheLast) {
    // Written before the opening, so that the contract is built from this record.
    play(R"(set stageData text {"stage":11,"level":2})");
    open(1);
    play("tap contract; wait 0.5");
    const auto contract = scenes::find<BossContract>();
    ASSERT_TRUE(contract);
    EXPECT_EQ(contract->contractNumber->text, "CONTRACT 11");
    EXPECT_EQ(contract->bossName->text, contract->listBossData->listBossData.front().bossName);
    EXPECT_EQ(contract->bossRank->text, "Rank: <color=red>D</color>");
    // Stages count from 1 and the list from 0, so stage 10 is the last of ten bosses at index 9.
    // Stage 11 comes round to index 0, the boss whose name is expected above.
    EXPECT_EQ(contract->listBossData->indexOfStage(10), 9);
    play("tap contract_ok; wait 0.5");
    // The panel takes time to close: half a second after the tap it is still there, and after a
    // full second it is gone.
    EXPECT_TRUE(contract->object().isActive());
    play("wait 0.5");
    EXPECT_FALSE(contract->object().isActive());
}

TEST_F(Brawler, AnEnemysBarShowsTheHealthThatIsLeft) {
    open(1);
    EnemyController& enemy = *enemies().front();
    enemy.takeDamage(1);
    // The bar is a share of the whole: an enemy with a maximum of 4 would show 3 / 4 = 0.75 after
    // this blow.
    EXPECT_FLOAT_EQ(enemy.healthImg->fillAmount, (enemy.maxValue - 1) / enemy.maxValue);
}

TEST_F(Brawler, TheWallsHoldTheToyInOnEverySide) {
    open(1);
    const Vec3 start = player().object().position();
    const Bounds floor = game().mapController()->object().find("Floor")->get<Collider>()->bounds();
    // Down, left and right from the start, each for long enough to cross the map.
    for (const auto& [x, y] : {std::pair{540, 560}, std::pair{400, 700}, std::pair{680, 700}}) {
        SCOPED_TRACE(fmt::format("{} {}", x, y));
        // Each drag begins from the same place, so one direction can't be helped or blocked by
        // where the last one ended.
        standAt(start);
        play(fmt::format("press 0 540 700; wait 0.1; move 0 {} {}; wait 5; release 0; wait 0.1", x, y));
        const Vec3 at = player().object().position();
        // The player must stay more than a whole cell inside the floor's edge, which leaves the
        // outer cells to the walls.
        EXPECT_GT(at.x, floor.min.x + kCell);
        EXPECT_LT(at.x, floor.max.x - kCell);
        // The far side is not walked to. The ray below checks the wall behind the start instead.
        EXPECT_GT(at.z, floor.min.z + kCell);
    }
    // The wall behind the start is low to look at, so that the camera sees the toy against it, but it stops what
    // flies at the aim's height as the others do.
    const auto behind = physics::raycast({start + axis::up * 3.0f, -axis::forward}, 20);
    // Stops here if the ray met nothing within 20 units, since the next line reads what it hit.
    ASSERT_TRUE(behind);
    EXPECT_TRUE(behind->object().hasTag("Block"));
}

TEST_F(Brawler, ATapAfterALongDragDoesNotDash) {
    open(1);
    // The pause before the release makes this a drag and not a flick, and the longer wait after it
    // lets any movement it caused come to an end.
    play("press 0 540 420; wait 0.2; move 0 540 560; wait 0.2; release 0; wait 1.2");
    // This touch lifts where it landed, so a dash now could only come from something kept from the
    // drag before.
    play("press 0 540 420; wait 0.1; release 0; wait 0.05");
    EXPECT_FALSE(player().joystick->isDash);
    EXPECT_NE(player().state, State::Dash);
}

TEST_F(Brawler, ADashCoversAboutFiveUnits) {
    open(1);
    play("press 0 540 420; wait 0.5");
    const Vec3 from = player().object().position();
    // The move and the release follow each other with no wait, which makes a flick and so a dash.
    // The 0.6 seconds give it time to finish before the distance is measured.
    play("move 0 540 560; release 0; wait 0.6");
    const float covered = glm::distance(player().object().position(), from);
    // The stick walks the toy for a frame or two as well.
    EXPECT_GT(covered, 4.0f);
    EXPECT_LT(covered, 6.5f);
}

TEST_F(Brawler, BombsLeaveWithTheGameAndDoNotBurstAsItGoes) {
    // Before play starts, so that the toy does not shoot the thrower first.
    open(4);
    const auto thrower = scenes::find<EnemyBombController>();
    ASSERT_TRUE(thrower);
    // About 4.7 units away, since the root of 16 + 6.25 is 4.72.
    standAt(thrower->object().position() + Vec3(-4, 0, -2.5f));
    // Steps until the first bomb exists, for at most four seconds, so that the game is left while
    // it is still about.
    simulation().stepUntil(4 * 60, [] { return !scenes::findAll<BulletBomb2>().empty(); });
    const auto bombs = scenes::findAll<BulletBomb2>();
    ASSERT_FALSE(bombs.empty());
    EXPECT_TRUE(bombs.front()->object().isWithin(game().object()));
    leaveWithoutAnExplosion();
    EXPECT_TRUE(scenes::findAll<Blast>().empty());
}

TEST_F(Brawler, AHotFloorTouchesWhoeverStandsOnItAgainUnlessSwitchedOff) {
    open(9);
    // The enemies stand by, still counted, so that only the floor hurts.
    for (const Ref<EnemyController>& enemy : enemies()) enemy->object().setActive(false);
    Object& zone = thing("HotFloor");
    // With this component off the floor no longer goes on and off, so standing on it counts as a
    // single touch and costs 1 in three seconds.
    zone.get<ObjectEnableCollider>()->setEnabled(false);
    standAt(zone.position());
    play("wait 3");
    EXPECT_EQ(player().currentValue, player().maxValue - 1);

    zone.get<ObjectEnableCollider>()->setEnabled(true);
    play("wait 3");
    // One point was lost before, so at least three more touches must have landed in these three
    // seconds.
    EXPECT_LE(player().currentValue, player().maxValue - 4);
}

// One way to spoil the save: a function that writes a bad value, and the words that name it when a
// check fails.
struct Damage {
    std::function<void()> damage;
    std::string_view what;
};

constexpr float kHuge = std::numeric_limits<float>::infinity();

// Joins the brawler's helpers with a parameter, so that each kind of damage runs as a test of its
// own on a fresh fixture.
class DamagedSave : public Brawler, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, PlaysOnWithSaneValues) {
    play("level brawler 1; boot");
    // Comes after the boot and before the game opens, so that the game meets the bad value as it
    // reads its settings.
    GetParam().damage();
    play("open brawler; wait 0.5");
    play("start; wait 1");
    EXPECT_TRUE(player().currentGun) << GetParam().what;
    EXPECT_EQ(game().mapController()->object().name, "Stage 0") << GetParam().what;
    const StageData record = StageController::currentStageData();
    // Holds for every case, and matters most for the record of stage 0 and level 9, where both
    // members lie outside their range.
    EXPECT_GE(record.stage, 1);
    EXPECT_GE(record.level, 0);
    EXPECT_LE(record.level, 5);
    for (const Ref<EnemyController>& enemy : enemies()) {
        // The finite check is needed beside the comparison, because infinity would pass as being
        // at least 0.
        EXPECT_TRUE(std::isfinite(enemy->maxValue) && enemy->maxValue >= 0) << GetParam().what;
        EXPECT_TRUE(std::isfinite(enemy->speedMovement) && enemy->speedMovement >= 0) << GetParam().what;
    }
    // A speed that is not a number fails here as well, since any ordering comparison with one is
    // false.
    EXPECT_GE(player().walkingSpeed(), 0);
}

// The tests are named case0, case1 and so on, because the descriptions contain spaces, which a
// test name may not.
INSTANTIATE_TEST_SUITE_P(
    Brawler, DamagedSave,
    testing::Values(Damage{[] { keys::indexWeapon.set(20); }, "a gun index beyond the shop"},
                    Damage{[] { keys::indexWeapon.set(-3); }, "a negative gun index"},
                    Damage{[] { keys::stage.set(-5); }, "a map counter below 0"},
                    Damage{[] { keys::stageData.set(R"({"stage":0,"level":9})"); }, "a record out of range"},
                    Damage{[] { keys::valueHealthEnemy.set(std::nanf("")); }, "a percentage that is not a number"},
                    Damage{[] { keys::valueSpeedEnemy.set(kHuge); }, "a percentage that is not finite"},
                    Damage{[] { keys::upgradeSpeed.set(-400); }, "an upgrade that would make speed negative"},
                    Damage{[] { keys::upgradeValueSpeed.set(-kHuge); }, "a bonus that is not finite"}),
    [](const testing::TestParamInfo<Damage>& info) { return fmt::format("case{}", info.index); });

TEST_F(Brawler, TheStoredGunIndexThatNamesNoGunArmsTheSniper) {
    play("set INDEX_WEAPON_DATA_ int 20");
    open(1);
    // An index past the end falls back to a gun that exists, so the player is not left unarmed.
    EXPECT_EQ(player().currentGun->object().name, "Sniper");
}

TEST_F(Brawler, AnUpgradeIsBoughtWithTheShellsMoney) {
    play("set my_money int 150");
    open(1);
    play("tap upgrade_damage; wait 1.5");
    // The first upgrade costs 50: 150 - 50 = 100, taken from the same money the shell keeps.
    EXPECT_EQ(money(), 100);
    EXPECT_EQ(settingInt("LEVEL_DAMAGE_UPGRADE_DATA_"), 2);
    EXPECT_EQ(settingInt("DBUY_MONEY_AMAGE_UPGRADE_DATA_"), 150);
    EXPECT_THAT(texts(), testing::Contains("LEVEL 2"));
    EXPECT_GT(setting("UPGRADE_VALUE_DAMAGE_DATA_").asFloat(), 0);
}

TEST_F(Brawler, ASuitcasesCoinsJoinTheMoneyWithTheWin) {
    open(1);
    play("start");
    // Noted before the suitcase is reached, so that its coins are part of the gain measured at the
    // end.
    const int before = money();
    standAt(thing("Suitcase").position());
    play("wait 3");
    // The 30 coins are first held by the player and join the stored money with the win.
    EXPECT_EQ(player().countEarnMoney, 6 * 5);
    clearMap();
    play("until play_game_24_win 30; wait 1");
    // At least 30 more, since the win may bring money of its own.
    EXPECT_GE(money(), before + 30);
}

TEST_F(Brawler, ATimedGunGivesWayToTheEquippedOne) {
    open(5);
    play("start");
    standAt(thing("GunStand").position());
    play("wait 0.5");
    // The cast gives nothing for a gun of another type, so this shows that the stand's gun has
    // replaced the equipped one.
    EXPECT_TRUE(player().currentGun.as<GunItems>());
    play("wait 15");
    EXPECT_EQ(player().currentGun->object().name, "Sniper");
}

TEST_F(Brawler, ASpawnerFillsEveryPointInEachBatchAndSendsTheNextWaveWhenTheLastHasFallen) {
    open(1);
    play("start");
    Object& holder = game().object().addChild("Spawner");
    auto& spawner = holder.add<Spawner>();
    spawner.enemyKnife = *enemyOf('k');
    for (const float x : {-8.0f, -3.5f, 1.0f})
        spawner.listPosSpawnEnemy.emplace_back(holder.addChild("Point", {.at = {x, 0, -8}}));
    // The first wave asks for 5 but there are three points. Each batch fills every point, so two
    // batches half a second apart send 3 + 3 = 6.
    spawner.waves = {{.enemyCount = 5, .timeBetweenSpawns = 0.5f}, {.enemyCount = 1, .timeBetweenSpawns = 0.5f}};
    // The map's own are all knives.
    const std::ptrdiff_t theMaps = std::ssize(enemies());
    // Counts the knives beyond those the map began with, so it is right only while none of the
    // map's own has fallen.
    const auto spawned = [&] { return std::ssize(scenes::findAll<EnemyKnifeController>()) - theMaps; };
    play("wait 0.2");
    EXPECT_EQ(spawned(), 3);
    play("wait 0.6");
    EXPECT_EQ(spawned(), 6);
    EXPECT_EQ(spawner.currentWaveNumber, 1);
    // Spawned enemies are not the map's, and hold back nothing.
    EXPECT_EQ(std::ssize(enemies()), theMaps);

    int felled = 0;
    for (const Ref<EnemyKnifeController>& knife : scenes::findAll<EnemyKnifeController>()) {
        const bool isTheMaps = std::ranges::count(enemies(), Ref<EnemyController>(knife)) > 0;
        // The map's own are passed over without being counted. Five of the six spawned ones fall,
        // as many as the wave asked for, and that must be enough to send the next wave with one
        // still standing.
        if (!isTheMaps && felled++ < 5) knife->takeDamage(1000);
    }
    play("wait 0.1");
    EXPECT_EQ(spawner.currentWaveNumber, 2);
}

}  // namespace
}  // namespace funfair::brawler
