#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/later.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "foundation/startup/prompts.h"
#include "kit/figures/figure.h"
#include "kit/widgets/buttons.h"
#include "shell/data/data_manager.h"
#include "shell/fixture/shell_journey.h"
#include "shell/menu/main_menu.h"
#include "shell/panels/game_complete.h"
#include "shell/panels/game_lose.h"
#include "shell/shell.h"
#include "support/world_fixture.h"

namespace funfair {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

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

TEST_F(Levels, AWinPaysAndTheGaugeMultipliesItForAnAdvertisement) {
    reachMenu();
    play("open toy_1; tap win; wait 1.2");
    EXPECT_THAT(texts(), IsSupersetOf({"+100", "+1"}));
    EXPECT_EQ(number("my_money"), 100);
    EXPECT_EQ(number("my_medal"), 1);
    EXPECT_THAT(controls(), UnorderedElementsAre("double_prize", "collect", "home"));
    EXPECT_THAT(journalNames(), IsSupersetOf({"play_game_1_win", "HideNSeek_level001_win",
                                              "mod_HideNSeek_day1_session_1_level_1_win"}));

    while (!shows("X4")) play("wait 0.02");
    watchAd("double_prize");
    EXPECT_THAT(texts(), IsSupersetOf({"+400", "+4"}));
    EXPECT_EQ(number("my_money"), 400);
    EXPECT_EQ(number("my_medal"), 4);
    EXPECT_THAT(controls(), UnorderedElementsAre("next", "home"));
    play("wait 1");
    EXPECT_EQ(ShellUi::instance->moneyText->text, "400") << "the counter rose by the claimed prize, as the panel says";
    EXPECT_EQ(ShellUi::instance->medalText->text, "4");

    travel("next");
    EXPECT_TRUE(shows("game 1 level 2"));
    EXPECT_THAT(journalNames(), IsSupersetOf({"double_price", "play_game_1_continue", "HideNSeek_level002_play"}));
}

// The coins of the prize are those that the counter above counts; what the level paid into its own store shows
// beside them, as gems, rather than as coins that never reach the counter, and a counter of gems comes up beside the
// others and rises by them.
TEST_F(Levels, TheWinShowsWhatTheLevelPaidOfItsOwnBesideTheCoinsThatTheCounterCounts) {
    play("set game_res_gold int 700");
    reachMenu();
    play("open toy_1; tap pay; wait 1.2");
    // The coins' and medals' counters wait for the collect; the gems' counter rises with the panel.
    EXPECT_THAT(texts(), IsSupersetOf({"+100", "+1", "+2M", "2M"}));
    EXPECT_EQ(number("game_res_gold"), 2'500'700);

    play("tap collect; wait 1");
    travel("next");
    play("tap win; wait 1.2");
    EXPECT_THAT(texts(), Contains("+100"));
    EXPECT_THAT(texts(), Not(Contains("+0"))) << "a level that pays nothing of its own shows no gems";
    EXPECT_THAT(texts(), Not(Contains("2M"))) << "nor their counter";
}

TEST_F(Levels, TheWinsConfettiFallsBehindThePanelAndItsButtons) {
    reachMenu();
    play("open toy_1; tap win; wait 1.2");
    const Ref<ui::Canvas> panels = ShellUi::instance->gameComplete->getItButton->box().canvas();
    ASSERT_TRUE(panels);
    int falling = 0;
    for (const Ref<ParticleSystem>& paper : World::current().root().getAllInChildren<ParticleSystem>()) {
        const Ref<ui::Box> box = paper->object().get<ui::Box>();
        if (paper->object().name != "Confetti" || !box || !paper->object().isActiveInTree()) continue;
        ++falling;
        EXPECT_LT(box->canvas()->order, panels->order) << "the paper falls over the buttons";
    }
    EXPECT_GT(falling, 0);
}

// A player tapping fast at the game lands a few more taps as the panel comes up: those must not press what came up
// under the finger, and the button must look as though it cannot be pressed yet.
TEST_F(Levels, AnEndPanelsButtonTakesNoTapForAMomentAfterItComesUp) {
    reachMenu();
    const auto tapWhereItIs = [this](const ui::Button& button) {
        const Vec2 at = button.box().toScreen();
        play(fmt::format("tap {} {}", at.x, at.y));
    };
    const auto looksGreyed = [](const ui::Button& button) { return kit::face(button).get<ui::Group>()->greyed; };
    const GameComplete& panel = *ShellUi::instance->gameComplete;
    play("open toy_1; tap win; wait 0.3");
    EXPECT_TRUE(looksGreyed(*panel.getItButton));
    tapWhereItIs(*panel.getItButton);
    EXPECT_TRUE(panel.getItButton->object().isActive()) << "the tap collected nothing";
    EXPECT_FALSE(panel.nextButton->object().isActive());
    EXPECT_THAT(controls(), IsEmpty()) << "nor can any button be pressed yet";

    play("wait 0.4");
    EXPECT_FALSE(looksGreyed(*panel.getItButton));
    tapWhereItIs(*panel.getItButton);
    EXPECT_TRUE(panel.nextButton->object().isActive());
    EXPECT_FALSE(offers("next")) << "the button that came up where collect was waits too";
    play("wait 0.7");
    EXPECT_TRUE(offers("next"));

    travel("next");
    play("tap die; wait 0.3");
    tapWhereItIs(*ShellUi::instance->gameLose->retryButton);
    play("wait 0.7");
    EXPECT_TRUE(offers("retry")) << "the lose panel is still up";
    travel("retry");
    EXPECT_TRUE(shows("game 1 level 2"));
}

/// Where a panel's control is on the screen, as the driver taps it.
std::string placeOf(const Json& ui, std::string_view name) {
    for (const Json& control : ui["controls"].items()) {
        if (control["name"].asText() == name) return fmt::format("{} {}", control["x"].asInt(), control["y"].asInt());
    }
    return "";
}

// A newcomer pressed CLAIM 400, and was paid 300: the arrow had moved on by the time the finger lifted.
TEST_F(Levels, TheClaimPaysWhatItSaidWhenTheFingerCameDown) {
    reachMenu();
    play("open toy_1; tap win; wait 1.2");
    const std::string claim = placeOf(play("ui"), "double_prize");
    ASSERT_FALSE(claim.empty());
    while (!shows("X4")) play("wait 0.02");
    const GameComplete& panel = *ShellUi::instance->gameComplete;
    const float pressedAt = panel.arrowObject->localPosition().x;
    play(fmt::format("press 0 {}; wait 0.3", claim));
    EXPECT_EQ(panel.arrowObject->localPosition().x, pressedAt) << "the arrow waits while the finger is down";
    EXPECT_TRUE(shows("CLAIM 400"));
    play("release 0; wait 3.6");
    EXPECT_THAT(texts(), IsSupersetOf({"+400", "+4"}));
    EXPECT_EQ(number("my_money"), 400);
}

// A newcomer claimed, read +400 on the panel and saw the counter rise by 300: the base prize had reached it as the
// panel came up. The counters wait for the prize to be collected or claimed and then rise by what the panel shows.
TEST_F(Levels, TheCountersRiseByThePrizeThatThePanelShows) {
    reachMenu();
    play("open toy_1; tap win; wait 1.2");
    const ShellUi& root = *ShellUi::instance;
    EXPECT_EQ(root.moneyText->text, "0");
    EXPECT_EQ(root.medalText->text, "0");
    play("tap collect; wait 1.2");
    EXPECT_EQ(root.moneyText->text, "100");
    EXPECT_EQ(root.medalText->text, "1");
    EXPECT_EQ(number("my_money"), 100);
}

TEST(Gauge, PaysMostInTheMiddle) {
    const std::pair<float, int> cases[] = {{0, 5},   {37.9f, 5}, {38, 4},  {-119.9f, 4},
                                           {120, 3}, {-200, 2},  {199, 3}, {260, 2}};
    for (const auto& [x, multiplier] : cases) EXPECT_EQ(GameComplete::multiplierAt(x), multiplier) << x;
}

TEST_F(Levels, WithNoAdvertisementThePlayerIsToldAndCanStillCollect) {
    play(R"(device {"ads": {"default": "no_fill"}})");
    reachMenu();
    play("open toy_1; tap win; wait 1; tap double_prize; wait 0.5");
    EXPECT_THAT(texts(), Contains(testing::HasSubstr("No video")));
    EXPECT_TRUE(ShellUi::instance->gameComplete->isSpin);
    play("wait 2; tap collect; wait 1");
    EXPECT_THAT(texts(), Not(Contains(testing::HasSubstr("No video"))));
    EXPECT_TRUE(offers("next"));
    EXPECT_EQ(number("my_money"), 100);
}

TEST_F(Levels, OnlyTheFirstWinEverAsksForARating) {
    play("boot; open toy_1; tap win; wait 1.3");
    EXPECT_FALSE(offers("collect"));
    play("tap close; wait 1; tap collect; wait 1");
    travel("next");
    play("tap win; wait 1");
    EXPECT_TRUE(offers("collect"));
    EXPECT_EQ(number("countShowRate"), 1);
}

// The rating prompt waits for the win panel to come in, darkens it, and only then pops in, whole: fading in over it,
// the two panels showed through each other.
TEST_F(Levels, TheRatingPromptComesWholeOverADimmedWinPanel) {
    play("boot; open toy_1; tap win");
    Ref<PopupRateController> prompt;
    float shownAt = 0;
    for (int i = 0; i < 60 && !shownAt; ++i) {
        play("wait 0.025");
        prompt = scenes::find<PopupRateController>();
        if (!prompt || !prompt->object().isActiveInTree()) continue;
        const Object& root = prompt->object();
        const float dimness = root.findBelow("Dimmer")->get<ui::Group>()->alpha;
        const float panel = prompt->rate->object().parent()->get<ui::Group>()->alpha;
        EXPECT_TRUE(panel == 0 || panel == 1) << "at step " << i;
        if (panel == 1) {
            EXPECT_EQ(dimness, 1) << "the screen is dimmed first, at step " << i;
            shownAt = 0.025f * static_cast<float>(i + 1);
        }
    }
    EXPECT_GT(shownAt, 0.5f) << "after the win panel has come in";
}

// The rating prompt comes over the first win panel a moment after it, with its RATE button where COLLECT is. A tap
// already on its way to COLLECT as the prompt comes in collects, and leaves the prompt to ask: it neither answers the
// prompt for good nor is lost on it. The moments are seconds after the win, once COLLECT takes taps.
class TapAsThePromptComesIn : public Levels, public testing::WithParamInterface<double> {};

TEST_P(TapAsThePromptComesIn, Collects) {
    play(fmt::format("boot; open toy_1; tap win; wait {}", GetParam()));
    ASSERT_TRUE(shows("RATE")) << "the prompt has begun to come in";
    const Json panel = play("ui");
    std::string collect;
    for (const Json& control : panel["controls"].items()) {
        if (control["name"].asText() == "collect") {
            collect = fmt::format("{} {}", control["x"].asInt(), control["y"].asInt());
        }
    }
    ASSERT_FALSE(collect.empty()) << "a finger can reach COLLECT through the prompt";

    play(fmt::format("tap {}; wait 0.5", collect));
    EXPECT_TRUE(shows("NEXT LEVEL"));
    EXPECT_FALSE(shows("COLLECT"));
    EXPECT_TRUE(offers("rate"));
    EXPECT_TRUE(setting("is_show_rate").isNull());
}

INSTANTIATE_TEST_SUITE_P(Levels, TapAsThePromptComesIn, testing::Values(0.95, 1.0));

class TapOnceThePromptIsIn : public Levels, public testing::WithParamInterface<double> {};

// A player aiming at the win panel's buttons after the prompt has come in may not answer it for good with a RATE that
// stands there.
TEST_P(TapOnceThePromptIsIn, LeavesThePromptToBeAnswered) {
    play("boot; open toy_1; tap win; wait 0.95");
    const Json panel = play("ui");
    const std::string collect = placeOf(panel, "collect");
    const std::string claim = placeOf(panel, "double_prize");
    ASSERT_FALSE(collect.empty());
    ASSERT_FALSE(claim.empty());

    play(fmt::format("wait {}; tap {}; wait 0.2; tap {}; wait 0.5", GetParam() - 0.95, collect, claim));
    EXPECT_TRUE(setting("is_show_rate").isNull());
    EXPECT_TRUE(offers("rate"));
}

INSTANTIATE_TEST_SUITE_P(Levels, TapOnceThePromptIsIn, testing::Values(1.15, 1.3, 1.8));

// A newcomer tapped the rating prompt's cross as the prompt came in; the tap went through it, and nothing showed that
// it had. It still goes through, but the prompt shakes at it, as at a tap on its dimmer later; the next tap closes it.
TEST_F(Levels, ATapThatTheRatingPromptIgnoresShakesIt) {
    play("boot; open toy_1; tap win; wait 0.9");
    const Ref<PopupRateController> prompt = scenes::find<PopupRateController>();
    ASSERT_TRUE(prompt);
    const Object& panel = *prompt->rate->object().parent();
    const float restX = panel.localPosition().x;
    const auto farthestSwing = [&] {
        float farthest = 0;
        for (int i = 0; i < 15; ++i) {
            play("wait 0.02");
            farthest = std::max(farthest, std::abs(panel.localPosition().x - restX));
        }
        play("wait 0.4");
        return farthest;
    };
    const Vec2 cross = prompt->close->box().screenRect().centre();
    play(fmt::format("tap {} {}", cross.x, cross.y));
    EXPECT_GT(farthestSwing(), 4) << "the tap as it comes in shows as refused";
    EXPECT_TRUE(offers("close"));

    play("tap 60 60");
    EXPECT_GT(farthestSwing(), 4) << "and so does one on its dimmer";
    EXPECT_TRUE(offers("close"));
    play("tap 300 1090");
    EXPECT_NEAR(farthestSwing(), 0, 0.5f) << "but not one on a star";

    play("tap close; wait 0.3");
    EXPECT_FALSE(offers("close")) << "the first tap once it is in closes it";
    EXPECT_TRUE(offers("collect"));
}

TEST_F(Levels, ASecondChanceTakesTheLossBackAndRetryReplaysTheLevel) {
    reachMenu();
    play("open toy_14; tap lose; wait 1");
    EXPECT_THAT(controls(), UnorderedElementsAre("second_chance", "retry", "back"));
    EXPECT_FALSE(shows("game 14 level 1")) << "the game's own screen shows through the shade";
    watchAd("second_chance");
    EXPECT_TRUE(shows("revived"));
    EXPECT_THAT(controls(), IsSupersetOf({"home", "win"}));
    EXPECT_EQ(GameContains::load().listGame.at(2).loseCount, 0);

    play("tap die; wait 1");
    EXPECT_THAT(controls(), UnorderedElementsAre("retry", "back"));
    travel("retry");
    EXPECT_TRUE(shows("game 14 level 1"));
    play("tap die; wait 1");
    travel("back");
    EXPECT_EQ(GameContains::load().listGame.at(2).loseCount, 2);
    EXPECT_TRUE(offers("game_25"));
}

TEST_F(Levels, TheLosePanelSaysWhatBeatThePlayerOnlyForTheLossThatSaidIt) {
    reachMenu();
    play("open toy_14; tap die; wait 1");
    EXPECT_TRUE(shows("Knocked off the shelf!"));
    EXPECT_FALSE(shows(GameLose::kComfort));
    travel("retry");
    play("tap lose; wait 0.5");
    EXPECT_TRUE(shows(GameLose::kComfort));
    EXPECT_FALSE(shows("Knocked off the shelf!"));
}

// An endless run always ends in a loss; one that set a new best is good news, and only that one.
TEST_F(Levels, TheLosePanelCheersForALossThatSetANewBestAndKeepsItsWordsAndButtons) {
    reachMenu();
    const auto cheers = [] {
        const GameLose& panel = *ShellUi::instance->gameLose;
        EXPECT_NE(panel.cheerfulPicture->isActiveInTree(), panel.sadPicture->isActiveInTree());
        return panel.cheerfulPicture->isActiveInTree();
    };
    play("open toy_14; tap best; wait 1");
    EXPECT_TRUE(cheers());
    EXPECT_TRUE(shows("YOU LOSE"));
    EXPECT_TRUE(shows("New best: 7!"));
    EXPECT_THAT(controls(), UnorderedElementsAre("retry", "back"));
    travel("retry");
    play("tap die; wait 1");
    EXPECT_FALSE(cheers());
    EXPECT_TRUE(shows("Knocked off the shelf!"));
}

TEST_F(Levels, ALossPanelMovesAtFirstAndComesToRestOnceItsToyHasActed) {
    reachMenu();
    play("open toy_14; tap die; wait 0.5");
    const auto drawnIn = [this](int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            play("wait 0.017");
            drawn += headlessRenderer().redrawOffscreen(108, 192, Tier::Low).has_value();
        }
        return drawn;
    };
    drawnIn(Time::kFramesPerSecond / 4);
    EXPECT_GT(drawnIn(Time::kFramesPerSecond), 0) << "its toy acts and its emoji bob";

    play("wait 5");
    drawnIn(Time::kFramesPerSecond / 2);
    // Longer than the toy's eyes would go between blinks.
    EXPECT_EQ(drawnIn(5 * Time::kFramesPerSecond), 0);
}

TEST_F(Levels, TheEndPanelsShowTheToyThatThePlayerPlayedAsOrElseTheLookChosenInTheShop) {
    reachMenu();
    // Each look has a mesh of its own. The scratch figures are gone before the panels come up.
    const auto meshOf = [](const kit::Look& look) {
        Object& scratch = Object::create("Scratch");
        const MeshPtr mesh = kit::figure(scratch, look).renderer().mesh;
        scratch.destroy();
        return mesh;
    };
    const auto shownMeshes = [] {
        std::vector<MeshPtr> meshes;
        for (const Ref<kit::Figure>& figure : scenes::findAll<kit::Figure>()) meshes.push_back(figure->renderer().mesh);
        return meshes;
    };
    const MeshPtr bunny = meshOf(kit::Look::player());
    DataManager::instance->data.currentOutfit = 3;
    const MeshPtr dressed = meshOf(kit::Look::player());
    ASSERT_NE(dressed, bunny);
    const kit::Look fox{.head = kit::Head::Fox, .outfit = kit::Outfit::Sailor};
    const MeshPtr foxMesh = meshOf(fox);

    play("open toy_1; wait 0.5");
    GameHost::instance->loadedGame()->addChild("Player").add<kit::PlayersToy>(fox);
    play("tap win; wait 1.2");
    EXPECT_THAT(shownMeshes(), Contains(foxMesh));
    EXPECT_THAT(shownMeshes(), Not(Contains(dressed)));

    travel("home");
    play("open toy_14; tap die; wait 1");
    EXPECT_THAT(shownMeshes(), Contains(dressed)) << "a game that gives no toy of its own shows the shop's look";
    EXPECT_THAT(shownMeshes(), Not(Contains(foxMesh)));
}

TEST_F(Levels, TheShellTakesOneReportALevelAndOneMoreAfterASecondChance) {
    reachMenu();
    play("open toy_14; tap lose; wait 1");
    watchAd("second_chance");
    play("tap win; wait 1");
    {
        engine::ErrorTrap trap;
        GameHost::instance->onLoseGame(true);
        GameHost::instance->onCompleteGame();
        EXPECT_THAT(trap.takeErrors(), testing::Each(testing::HasSubstr("game 14 reported a")));
        travel("home");
        GameHost::instance->onCompleteGame();
        EXPECT_THAT(trap.takeErrors(), testing::ElementsAre(testing::HasSubstr("when none was loaded")));
    }
    EXPECT_THAT(reports(14), testing::ElementsAre("lose", "win"));
    EXPECT_THAT(controls(), Contains("game_25")) << "the dropped reports opened no panel";
}

TEST_F(Levels, ADelayThatAGameAskedForDiesWhenTheGameIsLeft) {
    reachMenu();
    int calls = 0;
    ShellUi::instance->after(1, [&] { ++calls; });
    play("open toy_1");
    auto& game = GameHost::instance->loadedGame()->add<Component>();
    game.after(1, [&] { ++calls; });
    game.run(later(1, [&] { ++calls; }));
    travel("home");
    EXPECT_EQ(calls, 1) << "only the one asked for in the menu";
}

TEST_F(Levels, TheOlderPanelsHoldBackTheWayOn) {
    play(R"(set cf_ads_placement text {"rect_game_win,rect_game_lose": {"flag": 0}})");
    reachMenu();
    play("open toy_1; tap die; wait 1.5");
    EXPECT_THAT(controls(), UnorderedElementsAre("retry", "home"));
    play("wait 1.2");
    EXPECT_TRUE(offers("back"));

    travel("retry");
    play("tap win; wait 2.5");
    EXPECT_THAT(controls(), UnorderedElementsAre("double_prize", "home"));
    play("wait 1.2");
    EXPECT_TRUE(offers("next"));
    watchAd("double_prize");
    play("wait 4.1");
    EXPECT_TRUE(shows("game 1 level 2"));
}

TEST_F(Levels, NothingThatAGameChangedReachesTheMenu) {
    reachMenu();
    const Json before = play("stats");
    play("open toy_18; tap meddle; wait 0.1");
    ASSERT_EQ(Screen::orientation(), Orientation::Landscape);
    ASSERT_EQ(Time::scale(), 0);
    EXPECT_FALSE(shows("LEVEL 1"));

    travel("home");
    EXPECT_EQ(Screen::orientation(), Orientation::Portrait);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(Time::physicsStep(), 0.02f);
    EXPECT_TRUE(Input::isMultiTouch());
    EXPECT_FALSE(audio::isPaused());
    EXPECT_EQ(AudioController::instance->musicPlayer->clip->name(), "music_menu");
    const Json after = play("wait 2; stats");
    for (const char* count : {"objects", "sounds"}) EXPECT_EQ(after[count].asInt(), before[count].asInt()) << count;
}

TEST_F(Levels, AGameOnItsSideGetsPanelsThatFit) {
    reachMenu();
    play("open toy_18; tap lose; wait 1");
    EXPECT_THAT(controls(), UnorderedElementsAre("second_chance", "retry", "back"));
    travel("retry");
    play("tap win; wait 1; tap collect; wait 1");
    travel("next");
    EXPECT_TRUE(shows("game 18 level 2"));
    EXPECT_EQ(Screen::orientation(), Orientation::Landscape);
}

TEST_F(Levels, AGameOutsideTheMenuLoadsOnlyOnceItHasBeenOpenedByName) {
    reachMenu();
    GameHost::instance->loadGame(3);
    EXPECT_FALSE(GameHost::instance->isGameLoaded());

    play("open toy_3; tap win; wait 1; tap collect; wait 1");
    travel("next");
    EXPECT_TRUE(shows("game 3 level 2"));
}

TEST_F(Levels, SequenceModePlaysThePoolInTurnWithNoWayHome) {
    play("set cf_game_mode int 1");
    reachMenu();
    EXPECT_THAT(controls(), UnorderedElementsAre("win", "pay", "lose", "die", "best", "meddle"));
    play("tap lose; wait 1");
    EXPECT_THAT(controls(), UnorderedElementsAre("retry"));
    EXPECT_TRUE(shows("TRY AGAIN"));
    travel("retry");

    for (const int id : {1, 14, 20, 6}) {
        EXPECT_TRUE(shows(fmt::format("game {} level 1", id))) << id;
        play("tap win; wait 1");
        EXPECT_FALSE(offers("double_prize"));
        play("tap collect; wait 1");
        travel("next");
    }
    EXPECT_TRUE(shows("game 1 level 1"));
    EXPECT_EQ(GameHost::instance->round(), 2);
    EXPECT_EQ(number("my_medal"), 4);
}

TEST_F(Levels, TwoTapsBeforeAnInterstitialAppearsGoOnOnce) {
    play(R"(device {"ads": {"interstitial": "fill"}}; set cf_game_mode int 1)");
    play(R"(set cf_ads_placement text {"full_Next": {"flag": 0}})");
    reachMenu();
    play("wait 60; tap win; wait 1; tap collect");
    // Not by touch: unlike a network that is asked to delay, this one covers the screen at once.
    for (int tap = 0; tap < 2; ++tap) ShellUi::instance->gameComplete->nextGame->onClick();
    play("wait 0.5");
    ASSERT_TRUE(offers("ad_close"));
    play("wait 10");
    EXPECT_TRUE(shows("game 14 level 1"));
}

TEST_F(Levels, TheMenuShowsWhatAGameSpentAndPlaysNoneOfItsDelayedSounds) {
    play(R"(device {"memory_mb": 2000}; set my_money int 900)");
    reachMenu();
    travel("game_1");
    ShellSettings::money.set(650);
    AudioController::instance->playOneShot("Ping", 1, 2);
    travel("home");
    EXPECT_TRUE(shows("650"));
    EXPECT_THAT(journalNames("sound"), Not(Contains("Ping")));
}

TEST_F(Levels, TheMonkeyBreaksNothing) {
    reachMenu();
    play("monkey 600");
    EXPECT_THAT(journalNames(), Contains(testing::EndsWith("_win")));
}

}  // namespace
}  // namespace funfair
