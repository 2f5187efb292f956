#include "ads/game_ads_helper_bridge.h"
#include "ads/networks/ironsource/ads_iron.h"
#include "ads/support/networks_fixture.h"
#include "desktop/stand_ins/ad_networks/ad_networks.h"
#include "platform/device.h"

namespace funfair {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using IronStartTest = NetworksTest;

TEST_F(IronStartTest, PrivacyIsSetBeforeTheStart) {
    // Each entry holds an age, a stored consent and the calls expected between the first and the
    // last, which all players share. Ages 12 and 13 lie on either side of the child limit. At 12
    // consent is first refused and then set from the stored 1, and a stored -1 sends no consent.
    const std::tuple<int, int, Texts> players[] = {
        {5, 0, {"trackNetworkState true", "setConsent false"}},
        {12,
         1,
         {"setMetaData is_child_directed true", "setMetaData is_deviceid_optout true", "setConsent false",
          "trackNetworkState true", "setConsent true"}},
        {13, -1, {"setMetaData is_child_directed false", "trackNetworkState true"}},
    };
    for (auto [age, consent, expected] : players) {
        launch("", {{"mem_age_child", age}, {"mem_ss_consent_ir", consent}, {"mem_show_CMP", 1}});
        expected.insert(expected.begin(), "setMetaData do_not_sell true");
        expected.push_back("start");
        EXPECT_EQ(takeNetworkCalls("ironsource"), expected) << age;
    }
}

TEST_F(IronStartTest, TheConsentTextDecidesAndIsRemembered) {
    Device::describeFromText(R"({"consent": null})");
    launch("");
    GameAdsHelperBridge::callbackRequestGdpr(0, "the form is up");
    EXPECT_THAT(takeNetworkCalls("ironsource", "start"), IsEmpty());
    // Five characters store 0 and six store 1, so the length of the text decides. The second
    // answer changes what is stored but does not start the network again.
    for (const auto& [text, stored] : {std::pair{"12345", 0}, {"123456", 1}}) {
        GameAdsHelperBridge::callbackRequestGdpr(1, text);
        EXPECT_EQ(Settings::getInt("mem_ss_consent_ir", -1), stored);
    }
    EXPECT_THAT(takeNetworkCalls("ironsource", "start"), SizeIs(1));
}

TEST_F(IronStartTest, WithNoAnswerItStartsAfterHalfAMinuteAndLoadsFailUntilThen) {
    Device::describeFromText(R"({"consent": null})");
    launch(R"("default": "fill")");
    AdsBase& iron = adapter(network_id::kIron);
    iron.loadFull("full_a", listener());
    iron.loadBanner("bn_a", false, listener());
    iron.loadGift("gift_a", listener());
    runSeconds(19.5);
    // Two of the three loads have failed by 19.5 seconds and the third by 27.5, all before any
    // start.
    EXPECT_THAT(heard, SizeIs(2));
    runSeconds(8);
    EXPECT_EQ(heard, States(3, AdLoadFail));
    EXPECT_THAT(takeNetworkCalls("ironsource", "start"), IsEmpty());

    heard.clear();
    iron.loadGift("gift_a", listener());
    // This load is asked for at 27.5 seconds and the start comes soon after, so it waits and
    // succeeds where the earlier ones gave up.
    runSeconds(25);
    EXPECT_THAT(heard, ElementsAre(AdLoadOk));
}

TEST_F(IronStartTest, ALateInitAdsDoesNotStartItAgain) {
    launch(R"("rewarded": "fill")");
    // An adapter that the facade does not start, on a client of its own.
    ads->adsIron->destroy();
    runFrames();
    desktop::installIronSource();
    auto& iron = Object::create("Late").add<AdsIron>();
    iron.advHelper = ads;
    // The first adapter's own start is dropped here, so the single start counted below is the late
    // adapter's.
    takeEntries("call");

    GameAdsHelperBridge::callbackRequestGdpr(1, "consent");
    runSeconds(2);
    iron.initAds();
    runSeconds(1);
    EXPECT_THAT(takeNetworkCalls("ironsource", "start"), SizeIs(1));
    ASSERT_TRUE(iron.showGift("gift_a", 0, {}));
    runSeconds(4);
    EXPECT_THAT(takeEvents("show_ads_reward_imp_"), SizeIs(1));
}

}  // namespace
}  // namespace funfair
