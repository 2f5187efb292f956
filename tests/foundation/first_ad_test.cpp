/*
 * Checks when the first interstitial of a launch appears, and that the game is unfrozen again
 * whether the ad closes or never comes. Each test installs a configuration, ends the splash by
 * hand, marks an ad as ready on a scripted network and lets simulated seconds pass. The calls
 * recorded by that network, together with the overlay and the time scale, show how far the
 * sequence has come.
 */
#include "ads/support/sdk_fixture.h"
#include "foundation/startup/gates.h"
#include "foundation/startup/launcher.h"

namespace funfair {
namespace {

using testing::Contains, testing::ElementsAre, testing::IsEmpty;

/// The first advertisement of a launch, where that is an interstitial.
class FirstAdTest : public SdkTest {
protected:
    /// Ends the splash after a second, with nothing loaded yet, and goes on waiting for an advertisement.
    void launch(int type) {
        // The last value is the deadline in seconds; a test below finds nothing asked at 18.5 and
        // the request made by 23.5.
        install({{"cf_open_ad_type", type},
                 {"cf_open_ad_show_firstopen", 2},
                 {"cf_open_ad_showat", 1},
                 {"cf_open_ad_level_show", 1},
                 {"cf_open_ad_wait_first", 20}});
        sdk().onSplashFinishLoading(true);
        // Drops the calls made so far, so that a test sees those that follow.
        takeEvents("", "call");
    }
    static Launcher& sdk() { return *Launcher::instance; }
    static bool isOverlayUp() { return sdk().popupShowFirstAds->isActive(); }
};

TEST_F(FirstAdTest, TheOverlayStandsForASecondAndTheGameIsFrozenUntilTheClose) {
    launch(1);
    std::vector<bool> pauses;
    sdk().callbackPauseGame = Callback<bool>::unowned([&](bool paused) { pauses.push_back(paused); });
    net(10).ready = {"Full"};
    runSeconds(0.9);
    EXPECT_TRUE(isOverlayUp());
    // The ad still comes after this, so the overlay's wait cannot run on scaled time.
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_THAT(takeCalls("showFull"), IsEmpty());

    runSeconds(0.7);
    EXPECT_THAT(takeCalls("showFull"), ElementsAre("10 showFull full_splash"));
    net(10).shown(AdShow);
    EXPECT_FALSE(isOverlayUp());
    EXPECT_EQ(Time::scale(), 0);
    net(10).shown(AdClose);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(FirstAdTest, AdsRemovedUnderTheOverlayDoNotLeaveTheGameFrozen) {
    launch(1);
    net(10).ready = {"Full"};
    runSeconds(0.7);
    ASSERT_TRUE(isOverlayUp());
    // The ad was due within the next second. No close event will ever arrive for it, so the
    // removal itself has to lift the freeze.
    AdsHelper::setRemoveAds(AdsHelper::kRemovedForGood);
    runSeconds(1);
    EXPECT_FALSE(isOverlayUp());
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_THAT(takeCalls("showFull"), IsEmpty());
}

TEST_F(FirstAdTest, TheDevicesOwnAdIsTheLastResortAtTheDeadline) {
    // Types 2 and 3 fall back on the device's ad, 1 and 4 do not.
    for (const auto& [type, isAsked] : {std::pair{1, false}, {2, true}, {3, true}, {4, false}}) {
        SCOPED_TRACE(type);
        launch(type);
        runSeconds(18.5);
        EXPECT_THAT(takeEvents("showAppOpenAd", "call"), IsEmpty());
        runSeconds(5);
        EXPECT_EQ(takeEvents("showAppOpenAd", "call").size(), isAsked ? 1 : 0);
    }
}

TEST_F(FirstAdTest, TheGatesEndWithTheirOwnInterstitial) {
    install({{"cf_show_langage", 2}});
    sdk().onSplashFinishLoading(true);
    runFrames();
    EXPECT_THAT(takeCalls("load"), Contains("10 loadFull full_chooseage"));
    net(10).ready = {"Full"};
    const Ref<WrapperChoiceAge> gate = sdk().object().getInChildren<WrapperChoiceAge>();
    // A second close must not show a second ad.
    gate->onClose();
    gate->onClose();
    runSeconds(1);
    EXPECT_THAT(takeCalls("showFull"), ElementsAre("10 showFull full_chooseage"));
}

}  // namespace
}  // namespace funfair
