/*
 * Plays a shooting game through scripted commands and checks what it stores, sells, spawns and
 * shows. Tests that need the game write settings first, then boot or reopen it, because the saved
 * record, the money and the level are picked up on opening. They then read the live level, gun,
 * popup and player objects, sometimes moving toys or calling handlers directly to set up a case.
 * Game time passes only inside the play commands, so a state that takes frames to appear is read
 * after a wait.
 */
#include "games/action/path_shooter/path_shooter.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "foundation/util/sdk_helpers.h"
#include "games/action/path_shooter/aim_readout.h"
#include "games/action/path_shooter/enemy.h"
#include "games/action/path_shooter/gun.h"
#include "games/action/path_shooter/hud.h"
#include "games/action/path_shooter/level_loader.h"
#include "games/action/path_shooter/play_screen.h"
#include "games/action/path_shooter/player.h"
#include "games/action/path_shooter/saved_upgrades.h"
#include "games/action/path_shooter/upgrade_card.h"
#include "games/action/path_shooter/upgrade_popup.h"
#include "journey_support/journey.h"

namespace funfair::path_shooter {
namespace {

// The accessors go through the game instance on each call, so they follow a reopening. A reference
// kept from before a reopening may belong to the old game, so take it afresh. They dereference
// without a check and need a game that has been opened.
class PathShooter : public Journey {
protected:
    static constexpr int kLevels = 10;

    // The level and the money are written before the boot, so the game opens with them. Settings
    // that a test makes ahead of this call, such as a saved record, are in place for the boot too.
    void open(int level = 1, int money = 0) {
        play(fmt::format("level path_shooter {}; set my_money int {}; boot; open path_shooter", level, money));
    }

    static PathShooterGame& game() { return *PathShooterGame::instance; }
    static PathLevel& level() { return *game().levelManager->currentLevel; }
    static UpgradePopup& popup() { return *game().hud->findPopup<UpgradePopup>(); }
    static Gun& gun() { return *game().player->gun; }
};

// The whole text is compared, so the order and the spelling of the keys are part of the stored
// format: the key is `levelDamge`, while the field in code is `levelDamage`.
TEST_F(PathShooter, AFirstStartStoresAFreshUpgradeRecord) {
    open();
    EXPECT_EQ(setting("game_data").asText(),
              R"({"idGun":1,"levelDamge":1,"levelReload":1,"levelTimesShoots":1,"levelNumberBullets":1})");
}

TEST_F(PathShooter, AForeignRecordIsReplacedAndADamagedOneKeptInBounds) {
    // With gun id 0 the record is not taken over at all: the stored damage level 7 gives way to
    // the default 1.
    play(R"(set game_data text {"idGun":0,"levelDamge":7})");
    open();
    EXPECT_EQ(game().upgrades->record.levelDamage, 1);

    // Gun id 2 is accepted, so here the entries are clamped one by one: -5 rises to 1, and two
    // thousand million falls to the highest upgrade.
    play(R"(set game_data text {"idGun":2,"levelDamge":-5,"levelReload":2000000000})");
    // Reopening without a boot is enough for the changed record to be read again.
    play("open path_shooter");
    const GameData& data = game().upgrades->record;
    EXPECT_EQ(data.levelDamage, 1);
    EXPECT_EQ(data.levelReload, SavedUpgrades::kHighestUpgrade);
}

TEST_F(PathShooter, AMemberOfTheWrongTypeTakesItsDefaultAndTheOthersAreKept) {
    const std::string text =
        R"({"idGun":1,"levelDamge":"zz","levelReload":4,"levelTimesShoots":3,"levelNumberBullets":2})";
    play("set game_data text " + text);
    open();
    const GameData& data = game().upgrades->record;
    EXPECT_EQ(data.levelDamage, 1);
    EXPECT_EQ(data.levelReload, 4);
    EXPECT_EQ(data.levelFireRate, 3);
    EXPECT_EQ(data.levelMagazine, 2);
    // The text as it was found is kept whole under a second key, so that the repair loses nothing.
    EXPECT_EQ(setting("game_data.damaged").asText(), text);
}

TEST_F(PathShooter, EitherPlayButtonStartsTheLevelOnlyOnce) {
    open();
    // The start is asked for twice, first by the handler and then by a tap on the button.
    game().hud->findScreen<PlayScreen>()->onPlay();
    play("tap play; wait 2");
    // Only the first sub-wave may be out by now, so the index must equal that sub-wave's size and
    // no more.
    EXPECT_EQ(level().currentWave().currentIndex, level().currentWave().wavesCount[0]);

    // Nobody shoots, so within twenty seconds the level is decided. A late start must leave that
    // decision standing.
    play("wait 20");
    ASSERT_TRUE(LevelLife::instance->isDecided());
    game().startGame();
    EXPECT_TRUE(LevelLife::instance->isDecided());
}

TEST_F(PathShooter, TheViewTurnsTwiceAsFarAsTheFingerDrags) {
    open();
    play("start; wait 1");
    const Camera& camera = *game().player->camera;
    const Object& eye = camera.object();
    // A point straight ahead, under the crosshair.
    const Vec3 ahead = eye.position() + eye.forward() * 20.0f;
    // The screen position is taken before the drag, and the world point stays fixed, so the shift
    // comes from the turning view alone.
    const Vec3 before = camera.worldToScreen(ahead);
    constexpr float kDrag = 150;
    play("press 0 540 700");
    // Five moves of 30 pixels take the finger from 540 to 690. The point should then have moved
    // about 300 pixels to the left, give or take 45.
    for (int step = 1; step <= 5; ++step) play(fmt::format("move 0 {} 700", 540 + kDrag * step / 5));
    play("wait 0.2; release 0; wait 0.1");
    // The world moves under the crosshair against the finger, twice as far: far enough that one swipe meets a toy at
    // the side, near enough that a short drag lands on one beside the crosshair.
    EXPECT_NEAR(camera.worldToScreen(ahead).x, before.x - 2 * kDrag, kDrag * 0.3f);
}

TEST_F(PathShooter, AnUpgradeBoughtWithMoneyChangesTheGunAtOnce) {
    open(1, 1000);
    UpgradeCard& damage = *popup().damageCard;
    damage.checkPrice();
    damage.onBuy();

    // The gun and the card are read before any time passes, which is what proves the change
    // immediate. Money and record are read after the wait below: 1000 less the price of 150 leaves
    // 850.
    EXPECT_FLOAT_EQ(gun().bullet->damageBonus, 0.15f * gun().bullet->damage);
    EXPECT_EQ(damage.levelText->text, "level 2");
    EXPECT_EQ(damage.descriptionText->text, "+15% damage");
    EXPECT_EQ(damage.price, 180);
    play("wait 1");
    EXPECT_EQ(setting("my_money").asInt(), 850);
    EXPECT_EQ(game().upgrades->record.levelDamage, 2);
}

TEST_F(PathShooter, AnUpgradeThatCostsTooMuchIsPaidByAnAdvertisement) {
    open(1, 100);
    UpgradeCard& reload = *popup().reloadCard;
    reload.checkPrice();
    // The rest of the test means something only if 100 is too little for this card, so it stops
    // here otherwise.
    ASSERT_EQ(reload.payment, Payment::Ads);
    reload.onBuy();
    // Leaves time for the advertisement to run and the upgrade to be granted. The money must still
    // be 100 afterwards.
    play("wait 6");

    EXPECT_EQ(game().upgrades->record.levelReload, 2);
    EXPECT_FLOAT_EQ(gun().reloadSpeedUp, 0.3f);
    EXPECT_EQ(reload.price, 150);
    EXPECT_EQ(setting("my_money").asInt(), 100);
}

TEST_F(PathShooter, TheUpgradePopupOffersTwoUpgradesEachWithTheLookOfHowItIsPaid) {
    // Enough for the cheaper two, so that both looks are seen.
    open(1, 130);
    // Several openings give different pairs of cards a chance to come up, since one opening shows
    // only two.
    for (int opening = 0; opening < 8; ++opening) {
        play("open path_shooter");
        int shown = 0;
        for (const auto& offer : popup().cards) {
            if (!offer->object().isActive()) continue;
            ++shown;
            // A price equal to the money still counts as affordable. Icon 0 stands for paying with
            // money and icon 1 for the advertisement, and exactly one of them may be active.
            const bool affordable = offer->price <= 130;
            EXPECT_EQ(offer->paymentIcons[0]->isActive(), affordable);
            EXPECT_EQ(offer->paymentIcons[1]->isActive(), !affordable);
        }
        EXPECT_EQ(shown, 2);
    }
}

TEST_F(PathShooter, PricesAndTheGunStartFromTheSavedLevels) {
    play(
        R"(set game_data text {"idGun":1,"levelDamge":1,"levelReload":3,"levelTimesShoots":2,"levelNumberBullets":3})");
    open();
    // On opening, each level above the first adds 60: reload at level 3 costs 120 + 120 = 240, and
    // fire rate at level 2 costs 150 + 60 = 210.
    EXPECT_EQ(popup().reloadCard->price, 120 + 60 * 2);
    EXPECT_EQ(popup().fireRateCard->price, 150 + 60);
    EXPECT_FLOAT_EQ(gun().intervalCut, 0.15f * gun().shotInterval);
    // A magazine of 30 at 40 % more.
    EXPECT_EQ(gun().bulletsLeft, 42);
}

TEST_F(PathShooter, MoneyIsShownShort) {
    // Amounts below 10000 stay in full, and larger ones are cut down, never rounded up: 999999
    // gives 999K rather than 1M, and 2500000 gives 2M.
    const std::pair<long long, std::string_view> cases[] = {{9999, "9999"},  {10000, "10K"},  {999999, "999K"},
                                                            {1000000, "1M"}, {2500000, "2M"}, {1000000000, "1B"}};
    for (const auto& [money, shown] : cases) EXPECT_EQ(SdkHelpers::convertMoneyToString(money), shown);
}

TEST_F(PathShooter, TheMoneyShowsInFullUntilItsCounterRuns) {
    open(1, 12345);
    const ui::Label& money = *game().hud->findScreen<PlayScreen>()->moneyText;
    EXPECT_EQ(money.text, "12345");
    // The damage upgrade costs 150, so 12195 is left, which the counter writes as 12K.
    popup().damageCard->onBuy();
    play("wait 1.5");
    EXPECT_EQ(money.text, "12K");
}

TEST_F(PathShooter, AFreshStartMeetsOnlyTheFirstToyAndLevelsBeyondTheLastReplayTheLaterOnes) {
    open();
    for (const auto& wave : level().waves) {
        for (const auto& enemy : wave->enemies) EXPECT_EQ(enemy->object().name, "Teddy");
    }

    // A level is told by the sizes of its sub-waves.
    const auto layout = [] {
        // Sub-wave sizes serve as a level's fingerprint. The search below returns the first match,
        // so two levels with equal sizes would be taken for the earlier one.
        std::vector<std::vector<int>> counts;
        for (const auto& wave : level().waves) counts.push_back(wave->wavesCount);
        return counts;
    };
    std::vector<std::vector<std::vector<int>>> authored;
    for (int number = 1; number <= kLevels; ++number) {
        play(fmt::format("set vtlv_xd int {}; open path_shooter", number));
        authored.push_back(layout());
    }
    std::set<int> replayed;
    // The replayed level varies between openings. If the four were drawn evenly, forty openings
    // would miss one of them only about once in twenty-five thousand runs.
    for (int opening = 0; opening < 40; ++opening) {
        play("set vtlv_xd int 21; open path_shooter");
        const auto found = std::ranges::find(authored, layout());
        ASSERT_NE(found, authored.end());
        replayed.insert(static_cast<int>(found - authored.begin()));
    }
    // These are indices from zero, so they mean levels 7 to 10.
    EXPECT_EQ(replayed, (std::set<int>{6, 7, 8, 9}));
}

TEST_F(PathShooter, EnemiesGrowStrongerWithTheLevelAndTheirSizeEntry) {
    struct Base {
        float hp;
        int gold;
    };
    // A toy with a name not listed here makes the lookup below throw, so a new kind needs its
    // entry.
    const std::map<std::string, Base> bases{
        {"Teddy", {50, 3}}, {"Chick", {40, 4}}, {"Fox", {45, 4}}, {"Robot", {130, 8}}};
    open();
    // The first number is the level counter and the second the expected factor on hit points: a
    // Teddy has 50 * 1.3 = 65 at counter 10, before its size entry counts.
    for (const auto& [counter, hardening] : {std::pair{10, 1.3f}, std::pair{12, 2.2f}}) {
        play(fmt::format("set vtlv_xd int {}; open path_shooter", counter));
        for (const auto& wave : level().waves) {
            for (int i = 0; i < std::ssize(wave->enemies); ++i) {
                const Enemy& enemy = *wave->enemies[i];
                const Base& base = bases.at(enemy.object().name);
                const float factor = wave->sizeOf(i).z;
                EXPECT_FLOAT_EQ(enemy.hp, base.hp * hardening * factor);
                const int gold = base.gold * (counter + 1);
                // A size factor below 1 lowers the hit points but not the gold; from 1 up it
                // multiplies the gold and the fraction is dropped. A Teddy at counter 10 is worth
                // 3 * 11 = 33, and at a factor of 1.5 it gives 49.
                EXPECT_EQ(enemy.gold, factor >= 1 ? static_cast<int>(static_cast<float>(gold) * factor) : gold);
            }
        }
    }
}

TEST_F(PathShooter, WalkersLandOnTheFloorAndFliersStayAloft) {
    open(10);
    play("start");
    // Each is looked at once it has been out for a second, when those that drop in have landed.
    std::set<const Enemy*> out;
    std::set<std::string> kinds;
    for (int second = 0; second < 60 && LevelLife::instance->isPlaying(); ++second) {
        play("pilot 1");
        for (const auto& enemy : level().currentWave().enemies) {
            if (!enemy->isAwake) continue;
            // The insert succeeds on the first sighting, which is skipped. The toy is measured
            // from the next round on, one second of piloting later.
            if (out.insert(enemy.get()).second) continue;
            kinds.insert(enemy->object().name);
            const float height = enemy->object().position().y;
            if (enemy->kind == EnemyKind::Air) {
                EXPECT_GT(height, 2) << enemy->object().name;
            } else {
                EXPECT_NEAR(height, 0, 0.05f) << enemy->object().name;
            }
        }
    }
    // Only measured toys add their name, so this also guards against a run that ends before some
    // kind was looked at.
    EXPECT_EQ(kinds.size(), 4u);
}

TEST_F(PathShooter, EveryLevelsFloorHoldsEveryStandEveryRunAndEverySpawnPointAtItsDistance) {
    play("boot");
    for (int number = 1; number <= kLevels; ++number) {
        play(fmt::format("set vtlv_xd int {}; open path_shooter", number));
        // The floor is the largest of the solid boxes that the ground is made of.
        Ref<BoxCollider> floor;
        // Size here means the footprint, width times depth, so a tall but narrow box is not
        // mistaken for the floor.
        for (const auto& box : level().object().getAllInChildren<BoxCollider>()) {
            if (!floor || box->size().x * box->size().z > floor->size().x * floor->size().z) floor = box;
        }
        ASSERT_TRUE(floor);
        const Vec3 middle = floor->object().position(), half = floor->size() / 2.0f;
        // Compares sideways offsets with half the floor's size and ignores height, so points up in
        // the air count too. A point exactly on the edge fails.
        const auto isOverTheFloor = [&](const Object& point) {
            const Vec3 offset = point.position() - middle;
            return std::abs(offset.x) < half.x && std::abs(offset.z) < half.z;
        };

        std::vector<Ref<Object>> points = {level().startPosition};
        for (const auto& wave : level().waves) {
            for (const auto& run : {wave->spawnPoint, wave->path, wave->secondPath}) {
                points.insert(points.end(), run.begin(), run.end());
            }
        }
        for (const auto& point : points)
            EXPECT_TRUE(isOverTheFloor(*point)) << "level " << number << ", " << point->name;

        // They do not find their way, so they come from far enough to be shot, and no higher than they can reach.
        for (int i = 0; i < std::ssize(level().waves); ++i) {
            const Wave& wave = *level().waves[i];
            // The first wave is fought from the start position, later ones from the end of their
            // path, so each wave after the first needs a path that is not empty.
            const Vec3 stand = (i == 0 ? level().startPosition : wave.path.back())->position();
            // The very first toys come from farther, while a newcomer learns to aim.
            const float farthest = number == 1 && i == 0 ? 85 : 60;
            for (const auto& spawn : wave.spawnPoint) {
                const Vec3 offset = spawn->position() - stand;
                // Distance is measured flat, and the height is limited separately below. The
                // hundredth of slack absorbs rounding for points placed exactly on a limit.
                const float away = glm::length(Vec2(offset.x, offset.z));
                EXPECT_TRUE(away >= 45 - 0.01f && away <= farthest + 0.01f) << "level " << number << ", " << away;
                EXPECT_LT(offset.y, 5) << "level " << number;
                if (wave.kind != EnemyKind::Ground) {
                    // Height is taken from the top of the floor box, its middle plus half its
                    // height, not from its centre.
                    EXPECT_GT(spawn->position().y - (middle.y + half.y), 2) << "level " << number;
                }
            }
        }
    }
}

TEST_F(PathShooter, HoldingFiresTheMagazineDryAndTheReloadClipRefillsIt) {
    open();
    // One long press must empty the magazine, and the reload must begin without a further press.
    play("start; press 0 540 900; wait 3.8; release 0");
    EXPECT_EQ(gun().bulletsLeft, 0);
    EXPECT_TRUE(gun().isReloading);
    play("wait 1.5");
    EXPECT_FALSE(gun().isReloading);
    EXPECT_EQ(gun().bulletsLeft, gun().magazine());
}

TEST_F(PathShooter, TheCrosshairTurnsCoralJustWhileTheDartsStrikeAToyAndFadesWhileReloading) {
    open();
    play("start; wait 1");
    const AimReadout& readout = *scenes::findAll<AimReadout>().at(0);
    const auto ring = [&] { return readout.ring->shape.outlineColour; };
    const auto awake =
        std::ranges::find_if(level().currentWave().enemies, [](const auto& each) { return each->isAwake; });
    Enemy& toy = **awake;
    const Object& eye = game().player->camera->object();
    // Twenty from the eye, straight ahead or to the side; the others behind it.
    const auto put = [&](Enemy& each, Vec3 direction) {
        // Shifts the toy by the gap between its centre and the wanted point, because its position
        // need not be its centre.
        each.object().setPosition(each.object().position() + eye.position() + direction * 20.0f - each.centre());
    };
    const auto putToy = [&](Vec3 direction) {
        // The whole wave goes behind the eye first, the toy included, so that no other toy can lie
        // under the crosshair. The short wait lets the ring catch up.
        for (const Ref<Enemy>& other : level().currentWave().enemies) put(*other, -eye.forward());
        put(toy, direction);
        play("wait 0.02");
    };

    putToy(glm::normalize(eye.forward() + eye.right()));
    const Colour plain = ring();
    putToy(eye.forward());
    EXPECT_EQ(ring(), readout.aimedColour);
    EXPECT_NE(ring(), plain);
    const float health = toy.health;
    play("press 0 540 900; wait 0.02; release 0; wait 0.05");
    EXPECT_LT(toy.health, health) << "the darts go where the ring says";

    // Empties the gun by hand, so that the next press leads to a reload. The ring must go back to
    // its plain colour, faded.
    gun().bulletsLeft = 0;
    play("press 0 540 900; wait 0.05; release 0");
    ASSERT_TRUE(gun().isReloading);
    EXPECT_EQ(ring(), plain.withAlpha(AimReadout::kReloadingFade)) << "a reloading blaster strikes nothing";
}

TEST_F(PathShooter, AToyCloseEnoughToCatchThePlayerSoonIsAnnouncedUntilTheEnd) {
    constexpr std::string_view kWarning = "⚠️ SHOOT IT BEFORE IT GETS YOU!";
    // Exactly one copy must show, so a doubled warning fails as well as a missing one.
    const auto isWarned = [&] { return std::ranges::count(texts(), kWarning) == 1; };
    open();
    play("start; wait 1");
    EXPECT_FALSE(isWarned()) << "the first toys start far off";
    const auto isNear = [&] {
        for (const Ref<Enemy>& enemy : level().currentWave().enemies) {
            const float distance = glm::distance(enemy->object().position(), game().player->object().position());
            if (enemy->isAwake && distance <= Enemy::kShootingPathReach) return true;
        }
        return false;
    };
    // Steps frame by frame to catch the moment the toy comes within reach, and gives up after 2000
    // frames, about 32 seconds.
    for (int frame = 0; frame < 2000 && !isNear(); ++frame) play("wait 0.016");
    ASSERT_TRUE(isNear());
    play("wait 0.05");
    EXPECT_TRUE(isWarned());
    while (LevelLife::instance->isPlaying()) play("wait 0.1");
    EXPECT_FALSE(isWarned()) << "a caught player is not warned any more";
    EXPECT_EQ(std::ranges::count(texts(), "A toy got you!\nShoot them while they're far off."), 1)
        << "nor left to guess why";
}

TEST_F(PathShooter, TheWarningSaysWhichWayToTurnWhileTheToyIsOutOfView) {
    open();
    play("start; wait 1");
    const auto awake =
        std::ranges::find_if(level().currentWave().enemies, [](const auto& each) { return each->isAwake; });
    ASSERT_NE(awake, level().currentWave().enemies.end());
    Enemy& toy = **awake;
    const Object& eye = game().player->camera->object();
    const auto put = [&](Enemy& each, Vec3 direction, float distance) {
        each.object().setPosition(each.object().position() + eye.position() + direction * distance - each.centre());
    };
    // The three answers are the warning itself, the left hint and the right hint, so each check
    // also proves that the wrong hint is absent.
    const auto said = [&] {
        const auto shown = [&](std::string_view words) { return std::ranges::count(texts(), words) == 1; };
        return std::tuple{shown("⚠️ SHOOT IT BEFORE IT GETS YOU!"), shown("⬅️ TURN LEFT"),
                          shown("TURN RIGHT ➡️")};
    };
    // Near enough to be warned of, and the rest of the wave far behind.
    const auto putToy = [&](Vec3 direction) {
        // At 200 the others are too far off to raise a warning, so whatever shows is due to the
        // one toy at 20.
        for (const Ref<Enemy>& other : level().currentWave().enemies) put(*other, -eye.forward(), 200);
        put(toy, direction, 20);
        play("wait 0.02");
        return said();
    };
    EXPECT_EQ(putToy(eye.forward()), std::tuple(true, false, false)) << "a toy in view needs no turn";
    EXPECT_EQ(putToy(-eye.right()), std::tuple(true, true, false));
    // Right and backwards together lie 135 degrees to the right, so turning right is the shorter
    // way round.
    EXPECT_EQ(putToy(glm::normalize(eye.right() - eye.forward())), std::tuple(true, false, true)) << "behind, right";
}

TEST_F(PathShooter, ACloseEnemySendsThePlayerBackAlongTheShootingPath) {
    open(3);
    play("start");
    while (level().waveIndex == 0) play("pilot 1");
    Player& player = *game().player;
    // The run to the next wave starts a moment after the last toy of this one falls, which may be after the pilot
    // lets go.
    for (int frame = 0; frame < 60 && !player.isOnPath; ++frame) play("wait 0.016");
    while (player.isOnPath) play("wait 0.1");
    // The retreat needs a second path in this wave. Without one the wait below could only run out.
    ASSERT_FALSE(level().currentWave().secondPath.empty());
    const Vec3 position = player.object().position();
    // Nobody fires now, so a toy can come close enough to set off the retreat, within 600 frames
    // or about ten seconds. The position was noted beforehand, so the distance covers the retreat
    // alone.
    for (int frame = 0; frame < 600 && !player.hasShootingPath; ++frame) play("wait 0.016");
    ASSERT_TRUE(player.hasShootingPath);
    play("wait 0.5");
    EXPECT_NEAR(glm::distance(player.object().position(), position), 3.5f, 0.3f);
}

TEST_F(PathShooter, AClearedWaveSendsThePlayerOnToTheNext) {
    open();
    // The pilot has up to 300 seconds to win the level. The stored counter then moves from 1 to 2,
    // and the money starts from 0, so any gain was earned here.
    play("start; pilot 300");
    EXPECT_EQ(setting("vtlv_xd").asInt(), 2);
    EXPECT_GT(setting("my_money").asInt(), 0);
    // The call to run on sounds before each run, and not when the last wave falls.
    const auto sounds = journalNames("sound");
    // Runs lie between waves, so there is one fewer than there are waves: three waves would give
    // two calls.
    EXPECT_EQ(std::ranges::count_if(sounds, [](const std::string& name) { return name.starts_with("LetGo"); }),
              std::ssize(level().waves) - 1);
}

}  // namespace
}  // namespace funfair::path_shooter
