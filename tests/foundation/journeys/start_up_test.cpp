/*
 * Plays whole launches of the game through scripted commands and checks what a player would meet:
 * the splash, the language and age gates, popups, level records and the first ad. A test stores
 * settings and describes the device first, then boots, lets simulated time pass, and reads back
 * the texts, controls, stored values and journal of device calls. The fixture notes when loading
 * finished and how often the gates ended, which shows that each is announced once. Tests about a
 * second launch play the first one through inEarlierRun on the same data.
 */
#include <climits>

#include "analytics/firebase_helper.h"
#include "engine/core/strings.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "foundation/device/game_helper.h"
#include "foundation/startup/launcher.h"
#include "journey_support/journey.h"
#include "support/loopback_server.h"

namespace funfair {
namespace {

using namespace testing;

class StartUp : public Journey {
protected:
    // The callbacks are static, so they can be joined before a launcher exists, and must be, since
    // play("boot") starts the launch at once.
    void boot() {
        Launcher::callbackFinishLoading.add(&listener_, [this] { finishedAt.push_back(Time::sinceStart()); });
        Launcher::callbackFinishShowLanAge.add(&listener_, [this](int) { ++gatesEnded; });
        play("boot");
    }
    // The splash ends at about three seconds by default, so this stops half a second after it.
    void bootToMenu() {
        boot();
        play("wait 3.5");
    }
    static Launcher& sdk() { return *Launcher::instance; }
    int callsOf(const std::string& name) { return std::ranges::count(journalNames("call"), name); }

    /// Lets the first advertisement of a launch come, of this type, with this mode of waiting.
    void configureFirstAd(int type, int mode) {
        play(fmt::format("set cf_open_ad_type int {}; set cf_open_ad_show_firstopen int {}", type, mode));
        play("set cf_open_ad_showat int 1; set cf_open_ad_level_show int 1");
    }

    std::vector<double> finishedAt;
    int gatesEnded = 0;

private:
    Tracked listener_;
};

TEST_F(StartUp, AFirstLaunchReachesTheGameSceneWithNoNetwork) {
    play(R"(device {"online": false})");
    boot();
    play("wait 1");
    // The frame on which the second falls decides between the two numbers.
    EXPECT_THAT(texts(), Contains(MatchesRegex("(39|40)%")));
    EXPECT_EQ(scenes::current(), 0);

    play("wait 11");
    EXPECT_EQ(scenes::current(), Launcher::kGameScene);
    EXPECT_THAT(finishedAt, ElementsAre(DoubleNear(3, 0.1)));
    EXPECT_THAT(texts(), Not(Contains(EndsWith("%"))));
    EXPECT_EQ(gatesEnded, 1);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(sdk().flagNewDay);
    for (const auto& [key, value] : {std::pair<const char*, Json>{"mem_gl_count_play", 1},
                                     {"mem_ver_app_ins", 28},
                                     {"mem_show_langage", 2},
                                     {"mem_show_CMP", 1},
                                     {"mem_countryCode", "us"}}) {
        EXPECT_EQ(setting(key), value) << key;
    }
    EXPECT_EQ(callsOf("setupPushNotify"), 1);
    // Offline, a launch does not even attempt a request.
    EXPECT_THAT(journal("http"), IsEmpty());

    // A repeated end of loading must not be announced again.
    sdk().onSplashFinishLoading(true);
    EXPECT_THAT(finishedAt, SizeIs(1));
}

/// How far apart two pictures are, on average, in levels of 0..255 for each channel.
double differenceOf(const Image& a, const Image& b) {
    // Both pictures must have the same size and at least one pixel. One pixel going from black to
    // white among ten gives 765 / 30 = 25.5, while a shift of 6 in every channel gives 6.
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const Pixel p = a.pixels()[i], q = b.pixels()[i];
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return sum / (3.0 * a.pixels().size());
}

TEST_F(StartUp, TheSplashHidesTheGameSceneUntilItsBarEnds) {
    // The fair behind the splash moves a little from frame to frame; the screen of the game scene is another picture.
    constexpr double kMostChangeAFrame = 6;
    const auto picture = [] { return takeShot(108, 192, Tier::Low).image; };
    boot();
    // By now the fair has faded in, so the fade does not count as a change between frames.
    play("wait 2");
    Image last = picture();
    int framesOverTheScene = 0;
    while (finishedAt.empty()) {
        simulation().step();
        // The step that ends the bar may uncover the game scene, so its picture is not compared.
        if (!finishedAt.empty()) break;
        Image now = picture();
        EXPECT_LT(differenceOf(last, now), kMostChangeAFrame) << "at " << Time::sinceStart() << " s";
        last = std::move(now);
        // Counts the frames in which the game scene is already current but still hidden.
        if (scenes::current() == Launcher::kGameScene) ++framesOverTheScene;
    }
    // The scene's first pictures were painted under the splash, which lasted as long as its bar.
    EXPECT_GT(framesOverTheScene, 10);
    EXPECT_THAT(finishedAt, ElementsAre(DoubleNear(3, 0.1)));
}

TEST_F(StartUp, TheSplashOpensOnItsSkyAndTheFairFadesIn) {
    const auto shot = [] { return takeShot(108, 192, Tier::Low); };
    boot();
    // The first frame is the interface alone: no camera draws, so the middle of the screen is plain sky.
    const Shot first = shot();
    // Two points on the middle row, near either edge, must match, and the sky is more blue than
    // red.
    const Pixel left = first.image.at(4, 96), right = first.image.at(103, 96);
    EXPECT_EQ(left, right);
    EXPECT_GT(left.b, left.r);

    // The fair shows from the next frame on, faintly at first, and is whole a moment later.
    simulation().step();
    const Shot second = shot();
    EXPECT_GT(second.stats.drawCalls, first.stats.drawCalls);
    double shown = 0;
    for (const double after : {0.15, 0.3, 0.6}) {
        // The listed times count from the start, so each round waits only for what is left: from
        // 0.15 to 0.3 is another 0.15.
        play(fmt::format("wait {}", after - Time::sinceStart()));
        const double now = differenceOf(first.image, shot().image);
        EXPECT_GT(now, shown) << "at " << after << " s";
        shown = now;
    }
    play("wait 0.2");
    // Once the fade is over, only the small movement of the fair remains, hence the tolerance of
    // 2.
    EXPECT_NEAR(differenceOf(first.image, shot().image), shown, 2);
}

TEST_F(StartUp, TheCountryIsKnownBeforeRemoteConfigurationArrives) {
    play(R"(device {"country": "se", "remote_config": {}})");
    std::string country;
    // Copies the country at the moment the configuration arrives; reading it after the boot would
    // not prove the order.
    FirebaseHelper::callbackGetconfig.add(Callback<>::unowned([&] { country = GameHelper::instance->countryCode; }));
    bootToMenu();
    EXPECT_EQ(country, "se");
    // The list is static and this callback refers to a local string, so it must not outlast the
    // test.
    FirebaseHelper::callbackGetconfig.clear();
}

TEST_F(StartUp, WithNoSceneToLoadTheSplashEndsWithItsBar) {
    play("set time_splash_scr int 1");
    boot();
    // Scene 0 is the one already running, so there is nothing to load and the bar alone decides
    // the end.
    sdk().indexSceneLoading = 0;
    play("wait 3");
    EXPECT_EQ(scenes::current(), 0);
    EXPECT_THAT(finishedAt, ElementsAre(DoubleNear(2, 0.05)));
}

class ExtremeSettings : public StartUp, public WithParamInterface<int> {};

// All the keys take the same extreme at once, so a sum that wraps around or a wait without a bound
// would show as a splash that never ends or a frozen game.
TEST_P(ExtremeSettings, DoNotKeepThePlayerOut) {
    for (const char* key :
         {"time_splash_scr", "mem_gl_count_play", "mem_tot_tim_gpla", "mem_year_4new", "mem_status_play",
          "mem_show_langage", "mem_ver_data_noti", "game_res_lv_cm", "game_res_level", "cf_open_ad_type",
          "cf_open_ad_show_firstopen", "cf_open_ad_wait_first"}) {
        play(fmt::format("set {} int {}", key, GetParam()));
    }
    boot();
    // The longest splash lasts thirty seconds.
    play("wait 31");
    EXPECT_THAT(finishedAt, SizeIs(1));
    EXPECT_EQ(Time::scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(StartUp, ExtremeSettings, Values(INT_MIN, INT_MAX));

TEST_F(StartUp, ASecondLaunchRepeatsNothingAndEndsTheLevelThatWasLeftOpen) {
    // The level is started but not ended, which leaves its record open for the next launch. This
    // run boots through play directly, so the fixture's listeners do not hear it and gatesEnded
    // counts the second launch alone.
    inEarlierRun([&] {
        play("set cf_show_langage int 1; boot; wait 11");
        sdk().onPlayGame(7, LevelPassStatus::Play, "menu", "tower");
        play("wait 5");
    });
    boot();
    play("wait 11");
    EXPECT_EQ(sdk().countSessionGame, 2);
    EXPECT_FALSE(sdk().flagNewDay);
    EXPECT_EQ(gatesEnded, 1) << "a gate that was interrupted is not shown again";
    for (const char* call : {"ShowconsentCMP", "getCountryCode", "setupPushNotify"})
        EXPECT_EQ(callsOf(call), 0) << call;
    // The name holds the mode and the level padded to three digits, as for level 7 of "tower".
    EXPECT_THAT(journalNames(), Contains("level_tower_007_endother"));
    EXPECT_EQ(setting("mem_status_play"), 0);
    EXPECT_EQ(setting("mem_tot_tim_gpla"), 0);
}

TEST_F(StartUp, ALoginThatFoundNoNetworkIsDeliveredByTheNextLaunch) {
    inEarlierRun([&] {
        // The port is never reached, and the line is pointed at the real server below.
        play(R"(device {"online": false, "event_log_url": "http://127.0.0.1:1"}; boot; wait 8)");
    });
    LoopbackServer server;
    server.answer("/login", {.body = R"({"status":1})"});
    const std::string queue = dataFolder() + "/log.dat";
    // The queued entry keeps the address it was first sent to, so the line is edited before the
    // second launch reads it.
    files::write(queue, strings::replaced(files::read(queue).value(), "http://127.0.0.1:1", server.url()));

    play(fmt::format(R"(device {{"event_log_url": "{}", "country": "se"}}; boot; wait 8)", server.url()));
    ASSERT_THAT(server.requests(), SizeIs(2));
    // Request 0 is the login of this launch and sets the queue moving. Request 1 is the queued
    // one, which still carries the country of the launch that logged it.
    EXPECT_EQ(server.requests()[1].query.at("country"), "us");
    // The file remains and is empty; a missing one would not compare equal to an empty text.
    EXPECT_EQ(files::read(queue), "");
}

TEST_F(StartUp, ALevelCountsOnlyTheTimeInWhichTheGameRan) {
    bootToMenu();
    sdk().onPlayGame(4, LevelPassStatus::PlayAgain, "menu");
    play("wait 42.7");
    Time::setScale(0);
    play("wait 5");
    sdk().onEndGame(LevelPassStatus::WinAgain, "menu");
    play("wait 0.1");
    // Of 42.7 seconds played the whole 42 count. The five at scale 0 are left out; with them the
    // result would be 47.
    EXPECT_EQ(setting("mem_tot_tim_gpla"), 42);
    EXPECT_THAT(journalNames(),
                IsSupersetOf({"level_004_play", "level_004_playagain", "level_004_win", "level_004_winagain"}));
}

TEST_F(StartUp, TheLanguageGateLeadsToTheAgeGate) {
    // The value 3 brings both gates, where 1 brings the language gate and 2 the age gate.
    play("set cf_show_langage int 3");
    bootToMenu();
    play("tap language_fr");
    EXPECT_EQ(setting("mem_set_lang"), "fr");
    // The choice is stored as soon as it is tapped, before the gate is closed.
    EXPECT_EQ(setting("mem_show_langage"), 1);

    play("tap close; wait 0.5");
    EXPECT_THAT(texts(), Contains("---"));
    play("tap older; tap older; tap younger");
    // The age starts unset, shown as dashes. Two steps up and one down end at 19, the same as a
    // single step up.
    EXPECT_THAT(texts(), Contains("19"));
    // The end is announced after the last gate, not after each one.
    EXPECT_EQ(gatesEnded, 0);

    play("tap close");
    EXPECT_EQ(gatesEnded, 1);
    EXPECT_EQ(setting("mem_show_langage"), 2);
    EXPECT_THAT(controls(), Not(Contains("older")));
}

// The parameter pairs the setting with a control that belongs to that gate.
class OneGate : public StartUp, public WithParamInterface<std::pair<int, const char*>> {};

TEST_P(OneGate, EndsTheGatesByItself) {
    play(fmt::format("set cf_show_langage int {}", GetParam().first));
    bootToMenu();
    EXPECT_THAT(controls(), Contains(GetParam().second));
    play("tap close; wait 0.5");
    EXPECT_EQ(gatesEnded, 1);
    EXPECT_THAT(controls(), Not(Contains("close")));
}

INSTANTIATE_TEST_SUITE_P(StartUp, OneGate, Values(std::pair{1, "language_en"}, std::pair{2, "older"}));

TEST_F(StartUp, TheRatePopupReturnsUntilRateIsPressed) {
    bootToMenu();
    EXPECT_TRUE(sdk().isShowRate(22));
    EXPECT_FALSE(sdk().isShowRate(2));
    ASSERT_TRUE(sdk().showRate());
    // Choosing stars and closing does not count as rating, so the popup may come again.
    play("wait 0.5; tap star2; tap close");
    ASSERT_TRUE(sdk().showRate());
    // It opens over the win panel, so it waits while the screen dims rather than stand among the panel's buttons or
    // show through it, then pops in whole, and takes a tap only once a player can have seen it.
    EXPECT_THAT(texts(), Not(Contains("RATE")));
    play("wait 0.1");
    EXPECT_THAT(texts(), Not(Contains("RATE"))) << "while the screen dims";
    play("wait 0.15");
    EXPECT_THAT(texts(), Contains("RATE"));
    EXPECT_THAT(controls(), Not(Contains("rate")));
    play("wait 0.3");
    EXPECT_THAT(controls(), Contains("rate"));
    play("wait 0.15; tap star4; tap rate");

    // The first round, closed with two stars chosen, must have logged nothing.
    EXPECT_THAT(journalNames(), Contains(StartsWith("game_rate_")).Times(1));
    EXPECT_THAT(journalNames(), Contains("game_rate_4"));
    EXPECT_EQ(callsOf("appReview"), 1);
    EXPECT_FALSE(sdk().showRate());
    EXPECT_THAT(controls(), Not(Contains("rate")));
}

TEST_F(StartUp, AnOptionalUpdateClosesAndAForcedOneStays) {
    play("set update_status int 1; set update_ver int 29; set update_title text Fresh paint");
    bootToMenu();
    EXPECT_THAT(texts(), Contains("Fresh paint"));
    play("tap close");
    EXPECT_THAT(controls(), Not(Contains("update")));

    // The installed version is 28, so an update to 27 is ignored even when forced, while one to 28
    // is shown.
    sdk().showUpdate(27, 2, "", "", "", "");
    EXPECT_THAT(controls(), Not(Contains("update")));
    sdk().showUpdate(28, 2, "org.example.next", "", "", "");
    play("wait 0.5; tap update");
    // The forced popup offers no close button and stays open after its button was pressed.
    EXPECT_THAT(controls(), ElementsAre("update"));
    EXPECT_EQ(journal("call").back()["args"][0], "market://details?id=org.example.next");
}

TEST_F(StartUp, BeingOfflineStopsPlayOnlyFromTheTenthLaunch) {
    // The boot adds one to the stored count, making this the ninth launch, where play is still
    // allowed offline.
    play(R"(device {"online": false}; set mem_gl_count_play int 8)");
    bootToMenu();
    EXPECT_TRUE(sdk().checkConnection());

    play("set mem_gl_count_play int 10");
    EXPECT_FALSE(sdk().checkConnection("", "short"));
    play("wait 0.5");
    EXPECT_THAT(texts(), AllOf(Contains("Warning!"), Contains(StartsWith("Can't load new levels"))));
    play("tap close");
    EXPECT_THAT(texts(), Not(Contains("Warning!")));

    play(R"(device {"online": true})");
    EXPECT_TRUE(sdk().checkConnection());
}

TEST_F(StartUp, TheNoPurchasesPopupIsDismissedAndComesAgain) {
    bootToMenu();
    // The second round shows that a dismissed popup can be opened and closed anew.
    for (int round = 0; round < 2; ++round) {
        sdk().showNotSupportIap();
        play("wait 0.5; tap close");
        EXPECT_THAT(controls(), Not(Contains("close")));
    }
}

TEST_F(StartUp, TheWaitOverlayLeavesAfterNinetyFramesOrAPause) {
    bootToMenu();
    sdk().showWait4ShowFull();
    // At 60 frames a second ninety frames take 1.5 seconds, so the two looks fall at 1.45 and
    // 1.55.
    play("wait 1.45");
    EXPECT_TRUE(sdk().popupShowFirstAds->isActive());
    play("wait 0.1");
    EXPECT_FALSE(sdk().popupShowFirstAds->isActive());

    sdk().showWait4ShowFull();
    // The pause alone removes the overlay, long before its ninety frames are over.
    play("pause");
    EXPECT_FALSE(sdk().popupShowFirstAds->isActive());
}

TEST_F(StartUp, AClickOnAnAdBlocksTheAppOpenAdUntilThePlayerIsBack) {
    bootToMenu();
    const auto isAllowedAfter = [&](const char* commands) {
        play(commands);
        return GameHelper::instance->isAlowShowOpen;
    };
    sdk().onClickAd();
    EXPECT_FALSE(isAllowedAfter("wait 2.4"));
    EXPECT_TRUE(isAllowedAfter("wait 0.2"));

    sdk().onClickAd();
    // Without the pause the block would have ended after about 2.5 seconds. Here 2.7 seconds of
    // running time are not enough: it lasts until between 0.3 and 0.4 seconds after the return,
    // and the ten seconds away do not count.
    EXPECT_FALSE(isAllowedAfter("wait 2.4; pause; wait 10; resume; wait 0.3"));
    EXPECT_TRUE(isAllowedAfter("wait 0.1"));
}

TEST_F(StartUp, AHeldTouchFreesAGameWhoseAdNeverCloses) {
    bootToMenu();
    sdk().freezeForAd();
    // Neither holding for three seconds nor letting go thaws the game, and nor do the ten seconds
    // after it; the next touch does.
    play("press 0 540 20; wait 3; release 0; wait 10");
    EXPECT_EQ(Time::scale(), 0);
    play("press 0 540 20; wait 0.1");
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(StartUp, TheDevicesOwnFirstAdIsWaitedForAndShownOnce) {
    configureFirstAd(4, 2);
    bootToMenu();
    EXPECT_THAT(controls(), Not(Contains("ad_close")));

    // The ad becomes available only after the menu is up, so showing it proves that the launch was
    // still waiting.
    play(R"(device {"ads": {"app_open": "fill"}}; wait 0.6)");
    EXPECT_THAT(controls(), ElementsAre("ad_close"));
    // Nobody taps the button; the ad goes away by itself.
    play("wait 3.1");
    EXPECT_THAT(controls(), Not(Contains("ad_close")));
    // Asking again must not bring a second first ad, though the device could still fill one.
    sdk().doShowFirst(false, false);
    play("wait 2");
    EXPECT_THAT(controls(), Not(Contains("ad_close")));
}

}  // namespace
}  // namespace funfair
