/*
 * Sends the bridge named text messages, as native code does, and checks what the advertising
 * service, the settings and the attribution log make of them. A message finds its receiver by the
 * name of the bridge's object, so install() has to run first. The scripted network 3 plays the
 * other side: its ready list decides whether a show succeeds, and shown() speaks for the ad
 * itself.
 */
#include "ads/game_ads_helper_bridge.h"

#include "ads/support/sdk_fixture.h"
#include "engine/scene/scenes.h"
#include "foundation/device/game_helper.h"
#include "platform/device.h"

namespace funfair {
namespace {

class GameAdsHelperBridgeTest : public SdkTest {
protected:
    void message(std::string_view method, const std::string& text = "") {
        ASSERT_TRUE(scenes::sendMessage("GameAdsHelperBridge", method, text));
        runFrames(3);
    }
};

TEST_F(GameAdsHelperBridgeTest, ComingBackShowsTheSplashInterstitialAndFreezesTheGameForIt) {
    install();
    net(3).ready = {"Full"};
    message("showOpenAdsRe");
    GameHelper::instance->isAlowShowOpen = false;
    // The refused call uses the ban up, since the same message below shows the ad without the flag
    // being set again.
    message("showOpenAd");
    EXPECT_EQ(takeCalls("show"), Texts{});

    message("showOpenAd");
    EXPECT_EQ(takeCalls("show"), Texts{"3 showFull full_splash"});
    net(3).shown(AdShow);
    EXPECT_EQ(Time::scale(), 0);
    net(3).shown(AdClose);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(GameAdsHelperBridgeTest, APaidEventNeedsThreePartsAndReadsBadNumbersAsZero) {
    install();
    for (const char* text : {"1;EUR;25000", "1;USD", "x;USD;y"}) message("onOpenAdPaidEvent", text);
    // The text with two parts leaves no record, so three messages give two; the third counts with
    // revenue 0 because y is no number. The -1 would stand for a missing field.
    const Json::Items records = takeEntries("attribution");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["params"], *Json::parse(R"({"network": "googleadmob", "mediation": 1, "revenue": 0.0000225,
        "currency": "EUR", "ad_unit": "open-unit", "ad_type": "openad"})"));
    EXPECT_EQ(records[1]["params"]["revenue"].asDouble(-1), 0);
}

TEST_F(GameAdsHelperBridgeTest, ConsentAndTrackingAnswersAreStoredAndPassedOn) {
    Device::describeFromText(R"({"consent": null})");
    install();
    Texts told;
    GameAdsHelperBridge::callbackRequestGdpr.add(
        ads.get(), [&](int state, const std::string& text) { told.push_back(fmt::format("{} {}", state, text)); });
    message("AndroidCBOnShowCMP", "shown");
    message("AndroidCBCMP", "yes");
    GameAdsHelperBridge::onNotShowCmp();
    EXPECT_EQ(told, (Texts{"0 shown", "1 yes", "0 0"}));
    EXPECT_EQ(Settings::getInt("mem_show_CMP"), 1);

    for (const auto& [answer, stored] : {std::pair{"3", 1}, {"2", -1}}) {
        message("requestIDFACallBack", answer);
        EXPECT_EQ(Settings::getInt("user_allow_track_ads"), stored);
    }
}

TEST_F(GameAdsHelperBridgeTest, AWatchedShowThatIsStillOpenAfterTheAppReturnsIsReportedAsMissed) {
    install();
    net(3).ready = {"Gift"};
    showGift();
    ads->statusCheckAdsGiftErr = AdsHelper::Watch::Watching;
    message("gameIsResignActive");
    message("gameIsBecomeActive");
    runSeconds(2);
    EXPECT_EQ(heard, States{AdShowMissCallback});
    runSeconds(2);
    // The report of a missed show does not end the show: the late close still reaches the
    // listener.
    net(3).shown(AdClose);
    EXPECT_EQ(heard, (States{AdShowMissCallback, AdClose}));
}

}  // namespace
}  // namespace funfair
