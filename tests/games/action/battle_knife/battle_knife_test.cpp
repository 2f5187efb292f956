/*
 * Plays battle_knife levels in a simulated run and checks what follows, both in the live game
 * objects and in what a player would meet: texts, controls, journal entries and saved settings.
 * The fixture boots and opens a level; a test then mixes scripted input with direct calls and
 * placements on the fighters, and lets time pass with waits. Shields decide the order of many
 * steps: a knock-out on a shielded fighter costs it the shield and not its life, so tests that
 * fell someone during play wait the shields out first. The parameterised suites for sight and maps
 * run on the same fixture.
 */
#include "games/action/battle_knife/battle_knife.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "games/action/battle_knife/reach_marks.h"
#include "journey_support/journey.h"
#include "shell/shell.h"

namespace funfair::battle_knife {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

class BattleKnifeTest : public Journey {
protected:
    static constexpr const char* kOpen = "open battle_knife; wait 1";

    // Boots as well as opens, so it is meant for the first opening in a test. It sets `isOpen`, by
    // which `openHolding` knows to go home and open again without another boot.
    void open(int level = 1) {
        isOpen = true;
        play(fmt::format("set is_show_rate int 1; level battle_knife {}; boot; {}", level, kOpen));
    }

    /// As if the wheel had given it in an earlier run. Whatever is running goes home first.
    void openHolding(BoosterId id) {
        // The doubled braces are literal ones to fmt, so an id of 2 is stored as {"id":2}. It is
        // stored before the game opens, so that the new level finds it there.
        play(fmt::format(R"(set my_skill_bk text {{"id":{}}})", static_cast<int>(id)));
        if (!isOpen) return open();
        play(fmt::format("tap home; wait 6; {}", kOpen));
    }

    bool isOpen = false;

    /// Past the shields that every fighter has for the first seconds of play.
    void startAndWaitOutShields() { play("start; wait 3.2"); }

    static BattleKnife& game() { return *scenes::find<BattleKnife>(); }
    static Player& player() { return *game().player; }
    static std::vector<Ref<Bot>> bots() { return scenes::findAll<Bot>(); }

    /// Stands a bot just ahead of the player, where a throw reaches it whatever the knife does.
    static Bot& botBeforeThePlayer(int which, float aside) {
        Bot& bot = *bots().at(which);
        const Object& me = player().object();
        // With `aside` at 0 the bot is 1.5 straight ahead; with 1.5 it is as far to the right as
        // ahead, about 2.1 away. The heading of the bot is left as it was.
        bot.object().setPosition(me.position() + me.forward() * 1.5f + me.right() * aside);
        return bot;
    }

    static int countOf(const std::vector<std::string>& names, std::string_view name) {
        return std::ranges::count(names, name);
    }
    int sounds(std::string_view name) { return countOf(journalNames("sound"), name); }
};

TEST_F(BattleKnifeTest, AGameThatWasLeftLeavesTheNextOneItsHomeButton) {
    open();
    play("start; wait 1");
    // With every foe down, the check that follows a revive ends the level and hides the home button.
    game().botsLeft = 0;
    player().revive();
    const double due = Time::now() + 1;
    // The condition looks one frame ahead, so stepping stops while the check due a second after
    // the revive is still pending. Two seconds' worth of frames bounds the loop.
    simulation().stepUntil(2 * Time::kFramesPerSecond,
                           [&] { return Time::hasReached(Time::now() + 1.0 / Time::kFramesPerSecond, due); });

    // As a retry does, in the frame before the check falls due.
    GameHost::instance->loadGame(GameHost::instance->currentGame);
    // Runs past the moment at which the first game's check was due. Had it outlived its level, it
    // would now end the new one and hide its home button.
    play("wait 1");
    EXPECT_TRUE(ShellUi::instance->homeButton->object().isActive());
    EXPECT_THAT(reports(6), testing::IsEmpty());
}

TEST_F(BattleKnifeTest, ARetryBuildsTheLevelAfreshWithEveryFoeStandingUntilPlay) {
    open();
    startAndWaitOutShields();
    player().knockOut({});
    play("wait 2; tap retry; wait 4");
    // Level 1 has five spawn points and the player takes one, which leaves four bots. Asserted
    // first, because the loop below would pass on an empty list.
    ASSERT_EQ(std::ssize(bots()), 4);
    for (const auto& bot : bots()) EXPECT_FALSE(bot->isDead || bot->isAwake);
    EXPECT_TRUE(std::ranges::none_of(scenes::findAll<Projectile>(), &Projectile::isFlying));
    EXPECT_EQ(game().botsLeft, 4);
    EXPECT_THAT(texts(), Contains("4"));

    // Idle before play, nobody throws and nobody falls.
    play("wait 4");
    EXPECT_EQ(game().botsLeft, 4);
    // Kept short, as the shields checked below last only the first seconds of play.
    play("tap play; wait 0.1");
    EXPECT_TRUE(LevelLife::instance->isPlaying());
    EXPECT_TRUE(player().isShielded);
    for (const auto& bot : bots()) EXPECT_TRUE(bot->isAwake && bot->isShielded);
}

TEST_F(BattleKnifeTest, AThrowStrikesEachFighterOnceSoAShieldSavesItsBearer) {
    open();
    ASSERT_TRUE(player().currentWeapon);
    Bot& shielded = botBeforeThePlayer(0, 0);
    Bot& bare = botBeforeThePlayer(1, 1.5f);
    // A shield takes one hit and is gone, so a second strike from the same throw would kill this
    // bot. That it lives with its shield spent shows that it was struck exactly once.
    shielded.raiseShield();

    player().throwKnife();
    play("wait 0.5");
    EXPECT_FALSE(shielded.isDead);
    EXPECT_FALSE(shielded.isShielded);
    EXPECT_FALSE(shielded.shield->isActive());
    EXPECT_TRUE(bare.isDead);
}

TEST_F(BattleKnifeTest, AfterALossOnlyTheReachOfTheFoeThatThrewTheKnifeStaysShown) {
    open();
    startAndWaitOutShields();
    Bot& thrower = *bots().at(0);
    // The player, just ahead of the bot, is struck by its throw whatever the knife does.
    const Object& it = thrower.object();
    player().object().setPosition(it.position() + it.forward() * 1.5f);
    play("wait 0.2");
    // The bot is awake and may have thrown during the waits. A throw with an empty hand does
    // nothing, so it is given a knife again first.
    if (!thrower.currentWeapon) thrower.equipWeapon();
    thrower.throwKnife();
    play("wait 0.1");
    ASSERT_TRUE(player().isDead);
    // Finds the marks that belong to this fighter by address and asks whether either shape, fan or
    // round, is active. A fighter without marks counts as not shown.
    const auto isShown = [](const Fighter& fighter) {
        const auto marks = scenes::findAll<ReachMarks>();
        const auto mine =
            std::ranges::find_if(marks, [&](const auto& each) { return each->fighter.get() == &fighter; });
        return mine != marks.end() && ((*mine)->fan->isActive() || (*mine)->round->isActive());
    };
    for (const auto& bot : bots()) {
        // Bots that fell during the waits are left out; of those still standing, the thrower alone
        // must show its reach.
        if (!bot->isDead) {
            EXPECT_EQ(isShown(*bot), bot.get() == &thrower);
        }
    }
}

TEST_F(BattleKnifeTest, ABotsReachDarkensWhileItWindsUpAThrow) {
    open();
    startAndWaitOutShields();
    Bot& bot = *bots().at(0);
    const auto marks = scenes::findAll<ReachMarks>();
    const ReachMarks& mine =
        **std::ranges::find_if(marks, [&](const auto& each) { return each->fighter.get() == &bot; });
    // Picks the active shape anew at each call, so the test holds whether the fan or the round is
    // shown at that moment.
    const auto tint = [&] {
        const Object& shown = mine.fan->isActive() ? *mine.fan : *mine.round;
        return shown.get<MeshRenderer>()->tint;
    };
    // Lets a throw already under way finish, for at most 300 waits of 0.016, about 4.8 seconds.
    // Otherwise the tint might be the wind-up colour before the test has begun its own attack.
    for (int frame = 0; frame < 300 && bot.isInteracting; ++frame) play("wait 0.016");
    ASSERT_FALSE(bot.isInteracting);
    EXPECT_NE(tint(), mine.windUpColour);

    // The target is set by hand, so the attack does not depend on whom the bot would have locked
    // on to.
    bot.target = player();
    bot.attack();
    play("wait 0.1");
    ASSERT_TRUE(bot.isInteracting);
    EXPECT_EQ(tint(), mine.windUpColour);
}

TEST_F(BattleKnifeTest, AThrowEventWithAnEmptyHandDoesNothing) {
    open();
    player().throwKnife();
    const double thrown = player().lastThrow;
    // The first throw emptied the hand and left its own sound in the journal. Forgetting it lets
    // the count of 0 below speak for the second throw alone.
    forgetJournal();

    player().model->throwKnife();
    play("wait 0.1");
    EXPECT_EQ(player().lastThrow, thrown);
    EXPECT_EQ(sounds("throw"), 0);
    EXPECT_THAT(journalNames("error"), testing::IsEmpty());
}

TEST_F(BattleKnifeTest, TheLastBotToFallWinsTheLevelWhoeverFelledIt) {
    open();
    startAndWaitOutShields();
    // Knocked out with an empty argument, so no fighter is named as the one who did it; the win
    // must come all the same.
    for (const auto& bot : bots()) bot->knockOut({});
    EXPECT_EQ(game().botsLeft, 0);
    EXPECT_THAT(texts(), Contains("0"));
    play("wait 4.5");
    EXPECT_THAT(journalNames(), AllOf(Contains("play_game_6_win"), Not(Contains("play_game_6_lose"))));
}

TEST_F(BattleKnifeTest, ARevivedPlayerFightsOnWithTheHomeButtonBackAndNoThirdChance) {
    open();
    startAndWaitOutShields();
    auto all = bots();
    // Starts at 1 to leave one bot standing. With none left the level would be won, and the
    // player's fall could not lose it.
    for (int i = 1; i < std::ssize(all); ++i) all[i]->knockOut({});
    ASSERT_EQ(game().botsLeft, 1);
    player().knockOut({});
    play("wait 2");
    EXPECT_THAT(journalNames(), Contains("play_game_6_lose"));
    EXPECT_THAT(texts(), Contains("A knife got you!\nKeep out of the red fans."));

    play("tap second_chance; wait 5");
    EXPECT_FALSE(player().isDead);
    EXPECT_TRUE(LevelLife::instance->isPlaying());
    EXPECT_THAT(controls(), Contains("home"));

    play("wait 2");
    player().knockOut({});
    play("wait 2");
    EXPECT_THAT(controls(), AllOf(Contains("retry"), Not(Contains("second_chance"))));
}

TEST_F(BattleKnifeTest, TheHintLeavesWithTheLevelThoughTheStickWasNeverTouched) {
    constexpr const char* kHint = "DRAG TO MOVE, LET GO TO THROW";
    open();
    startAndWaitOutShields();
    // Shows that the hint is still up after seconds of play without a touch, so its absence after
    // the loss is due to the level's end.
    EXPECT_THAT(texts(), Contains(kHint));
    player().knockOut({});
    play("wait 1.5");
    EXPECT_THAT(texts(), AllOf(Contains("YOU LOSE"), Not(Contains(kHint))));
}

TEST_F(BattleKnifeTest, BotsStandStillAndHoldTheirFireUntilPlayStarts) {
    open();
    const Vec3 before = bots().front()->object().position();
    play("wait 3");
    EXPECT_EQ(bots().front()->object().position(), before);
    EXPECT_EQ(sounds("throw"), 0);
    play("start; wait 2");
    EXPECT_NE(bots().front()->object().position(), before);
}

TEST_F(BattleKnifeTest, ThePlayButtonWaitsForTheWheelToClose) {
    open();
    play("tap booster; wait 1");
    // Calls the handler itself and not a tap, so the refusal is tested in `onPlay` and does not
    // hang on whether the open wheel covers the button.
    game().onPlay();
    EXPECT_TRUE(LevelLife::instance->isReady());
    play("tap close; wait 1; tap play");
    EXPECT_TRUE(LevelLife::instance->isPlaying());
}

/// Puts every bot but `kept` where no one can reach it.
void sendAwayAllBut(const std::vector<Ref<Bot>>& all, const Fighter& kept) {
    // Spaced 40 apart as well as far off, bot 1 at x 540 and bot 2 at 580, so that those sent away
    // are out of one another's reach too.
    for (int i = 0; i < std::ssize(all); ++i) {
        if (all[i].get() != &kept) all[i]->object().setPosition({500.0f + 40.0f * i, 0, 500});
    }
}

TEST_F(BattleKnifeTest, ThePlayerLocksOnToTheNearerOfTwoInRangeWhereverTheyStand) {
    open();
    auto all = bots();
    sendAwayAllBut(all, *all[0]);
    const Object& me = player().object();
    for (const float ahead : {4.0f, 7.0f}) {
        all[0]->object().setPosition(me.position() + me.forward() * ahead);
        // The two distances add up to 11: bot 0 stands 4 ahead with bot 1 at 7 behind, then 7
        // ahead with bot 1 at 4 behind. The nearer one changes sides, so a choice by heading would
        // fail one of the rounds.
        all[1]->object().setPosition(me.position() - me.forward() * (11.0f - ahead));
        player().lockOn();
        EXPECT_EQ(player().target.get(), ahead < 5 ? all[0].get() : all[1].get()) << ahead;
    }
}

// One placing of the player relative to a bot, with the state the bot is in and whether it should
// then take the player as its target.
struct SightCase {
    BotState state;
    /// From the bot's heading to the player, beyond the half-angle of its view.
    float beyondView;
    float distance;
    bool locksOn;
};

class BattleKnifeSight : public BattleKnifeTest, public testing::WithParamInterface<SightCase> {};

TEST_P(BattleKnifeSight, AWalkingBotSeesOnlyWithinItsConeAndALookingOneAllRound) {
    const SightCase& sight = GetParam();
    open();
    auto all = bots();
    Bot& bot = *all[0];
    // Without this another fighter might be the one locked on to, and the result would say nothing
    // about the player.
    sendAwayAllBut(all, bot);
    bot.state = sight.state;
    // Measured from the edge of the cone: -10 puts the player ten degrees inside it and 10 puts it
    // ten degrees outside, whatever half-angle the bot has.
    const float yaw = maths::yawOf(bot.object().forward()) + bot.viewHalfAngle + sight.beyondView;
    player().object().setPosition(bot.object().position() + maths::yawDirection(yaw) * sight.distance);

    bot.lockOn();
    EXPECT_EQ(bot.target.get() == &player(), sight.locksOn);
}

// The first three rows change one thing at a time for a moving bot: in the cone at 6, out of the
// cone at 6, in the cone but too far at 11. The last is well outside the cone, yet seen by a bot
// that looks around.
INSTANTIATE_TEST_SUITE_P(Sights, BattleKnifeSight,
                         testing::Values(SightCase{BotState::Moving, -10, 6, true},
                                         SightCase{BotState::Moving, 10, 6, false},
                                         SightCase{BotState::Moving, -10, 11, false},
                                         SightCase{BotState::LookingAround, 100, 6, true}));

TEST_F(BattleKnifeTest, ThePlayerHoldingTheStickNeverThrowsAndThrowsOnceLetGo) {
    open();
    startAndWaitOutShields();
    auto all = bots();
    for (int i = 1; i < std::ssize(all); ++i) all[i]->knockOut({});
    Bot& still = *all[0];
    // Asleep, the last bot stays where it is put and does not throw, while being alive keeps the
    // level going.
    still.isAwake = false;
    const Object& me = player().object();
    still.object().setPosition(me.position() + me.forward() * 4.0f);
    // Taken after the wait, since the player may already have thrown with the stick untouched;
    // only a change from this value counts.
    const double before = player().lastThrow;

    play("press 0 540 700; wait 1.5");
    EXPECT_EQ(player().lastThrow, before);
    EXPECT_FALSE(still.isDead);
    play("release 0; wait 1");
    EXPECT_NE(player().lastThrow, before);
    EXPECT_TRUE(still.isDead);
}

// The range allowed for a level's spawn points. Equal bounds stand for a map of known size, as 5
// and 5 for level 1; levels 7 and 12 may get 8 or 9.
struct MapCase {
    int level;
    int fewestPoints, mostPoints;
};

class BattleKnifeMaps : public BattleKnifeTest, public testing::WithParamInterface<MapCase> {};

TEST_P(BattleKnifeMaps, EachLevelHasItsMapAndLaterOnesDrawFromTheHardest) {
    open(GetParam().level);
    EXPECT_GE(std::ssize(game().spawnPoints), GetParam().fewestPoints);
    EXPECT_LE(std::ssize(game().spawnPoints), GetParam().mostPoints);
    EXPECT_EQ(std::ssize(bots()), std::ssize(game().spawnPoints) - 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, BattleKnifeMaps,
                         testing::Values(MapCase{1, 5, 5}, MapCase{5, 9, 9}, MapCase{7, 8, 9}, MapCase{12, 8, 9}));

TEST_F(BattleKnifeTest, ABoosterActsAtOnceEvenBeforePlay) {
    openHolding(kSpeedPiece);
    play("tap skill");
    EXPECT_FLOAT_EQ(player().speed, 11);
    EXPECT_EQ(setting("my_skill_bk"), "");

    openHolding(kGunPiece);
    play("tap skill; wait 0.1");
    EXPECT_EQ(player().playerState, kGun);
    ASSERT_TRUE(player().currentWeapon);
    EXPECT_TRUE(player().currentWeapon->isBullet);
}

TEST_F(BattleKnifeTest, TheBoosterShieldTakesOneHit) {
    openHolding(kShieldPiece);
    play("tap skill");
    // The shield of the first seconds lapses here, so the one still active is the booster's, and
    // the first knock-out below is spent on it.
    startAndWaitOutShields();
    EXPECT_TRUE(player().shield->isActive());
    player().knockOut({});
    EXPECT_FALSE(player().isDead);
    EXPECT_FALSE(player().shield->isActive());
    player().knockOut({});
    EXPECT_TRUE(player().isDead);
}

TEST_F(BattleKnifeTest, AWonBoosterWaitsAcrossARestart) {
    inEarlierRun([&] {
        open(2);
        play("tap booster; wait 1; tap spin_ad; wait 15");
        EXPECT_THAT(controls(), Contains("skill"));
    });
    // Boots again without setting anything, so the skill button can come only from what the
    // earlier run saved. It takes the place of the booster button.
    play("boot; open battle_knife; wait 2");
    EXPECT_THAT(controls(), AllOf(Contains("skill"), Contains("play"), Not(Contains("booster"))));
}

}  // namespace
}  // namespace funfair::battle_knife
