// Placements from configuration, and the walks of the full-screen formats.

#include "ads/networks/dormant/dormant_adapters.h"
#include "ads/support/networks_fixture.h"
#include "platform/device.h"

namespace funfair {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Drives single adapters, without the facade's order of networks around them. A ladder is written
// as full_Next,-1,$A;$B, which gives the placement names, the index of the last high rung, and the
// units from top to bottom. An index of -1 means that no rung is high. A walk asks for one unit
// after another until one loads, and tells its listener once how it ended.
class LadderTest : public NetworksTest {
protected:
    AdsBase& admob() { return adapter(network_id::kAdmob); }

    /// "0: A B *", where the number is the high priority and "*" a built-in unit.
    template <class T>
    static std::string ladder(const Placements<T>& dictionary, std::string_view name) {
        const T* adpl = findPlacement(dictionary, name);
        if (!adpl) return "none";
        std::string text = fmt::format("{}:", adpl->adEcpm.indexHighPriority);
        for (const AdEcpmItem& rung : adpl->adEcpm.list) {
            // Units made by the tests share a prefix, which is cut off to leave the letter. A unit
            // without that prefix did not come from the test's own text and is printed as "*".
            text += rung.adsId.starts_with(unit("")) ? " " + rung.adsId.substr(unit("").size()) : " *";
        }
        return text;
    }

    void configureFull(std::string_view text) {
        ads->currentConfig.adConfigPlacementFull = withUnits(text);
        // This passes the new text on to the adapters that are already running, so ladders change
        // without a relaunch, even in the middle of a walk.
        ads->configWithRegion(true);
    }
};

TEST_F(LadderTest, AdmobMergesItsTextsWithTheBuiltInUnits) {
    // Names joined by a semicolon share one ladder, so full_Retry gets A and B from the first
    // entry. In the gift text the second entry has a word where the index belongs: reading stops
    // there with a warning, and gift_one, read before it, is kept.
    launch("", {{"cf_placement_full", withUnits("full_Next;full_Retry,1,$A;$B#full_default,2,$C")},
                {"cf_placement_native", withUnits("nt_home,0,$A")},
                {"cf_placement_ntfull", withUnits("full_default,0,$B")},
                {"cf_placement_gift", withUnits("gift_one,0,$A#gift_two,high,$B")},
                {"mem_cf_ntfull_lic", "40,x,1,2,3"}});
    EXPECT_EQ(ladder(admob().dictionaryPlacementFull, "full_Retry"), "1: A B");
    // The index 2 lies beyond the single configured unit and reads back as -1. The built-in unit
    // stays below C as the last resort.
    EXPECT_EQ(ladder(admob().dictionaryPlacementFull, "full_default"), "-1: C *");
    EXPECT_EQ(ladder(admob().dictionaryPlacementFull, "full_2_default"), "none");
    EXPECT_EQ(ladder(admob().dictionaryPlacementNative, "nt_home_more"), "0: A");
    EXPECT_EQ(ladder(admob().dictionaryPlacementNative, "nt_default_more"), "-1: *");
    EXPECT_EQ(ladder(admob().dictionaryPlacementNativeFull, "full_2_default"), "-1: B *");
    // A damaged entry ends its own format only.
    EXPECT_THAT(admob().dictionaryPlacementGift, SizeIs(1));
    EXPECT_THAT(takeWarnings(), testing::Contains(HasSubstr("initGift ex=")));
    admob().setConfigNativeFull("1,2,3,4");
    // The stored text has an x in second place, which is sent as 105. The later text has four
    // numbers instead of five and changes none of the values.
    EXPECT_THAT(takeNetworkCalls("admob", "setCfNtFull"), ElementsAre("setCfNtFull 40 105 1 2 3"));

    // The changed name comes before one that has not changed.
    configureFull("full_Next,0,$B;$D#full_Retry,1,$A");
    // Ladders are merged, not replaced. The new B and D go on top, A stays below them from the old
    // ladder, and B, which was in both, is listed once.
    EXPECT_EQ(ladder(admob().dictionaryPlacementFull, "full_Next"), "0: B D A");
}

TEST_F(LadderTest, TheLowFloorDerivesItsSecondPlacementUnlessThatIsConfigured) {
    launch("", {{"mem_ad_placement_low", withUnits("full_default;full_splash,0,$A#full_2_default,0,$B")}});
    AdsBase& low = adapter(network_id::kAdmobLow);
    EXPECT_EQ(ladder(low.dictionaryPlacementFull, "full_splash"), "0: A");
    EXPECT_EQ(ladder(low.dictionaryPlacementFull, "full_2_default"), "0: B");
    low.initIdLow(withUnits("full_default,0,$C"));
    // The new text names only full_default, so the second placement is now derived from it: C,
    // then A and the built-in unit that full_default already had. Its own B is kept at the end,
    // and its index becomes -1.
    EXPECT_EQ(ladder(low.dictionaryPlacementFull, "full_2_default"), "-1: C A * B");
}

TEST_F(LadderTest, AccountsAreSettingsOfTheDevice) {
    Device::describeFromText(R"({"admob_publisher": "77", "yandex_account": "88"})");
    launch("");
    admob().loadGift("gift_a", {});
    // No placement is configured for gift_a, so admob is asked under gift_default. The account
    // from the device forms part of the built-in unit.
    EXPECT_THAT(takeNetworkCalls("admob", "loadGift"), ElementsAre("loadGift gift_default admob-pub-77/7081265903"));
    adapter(network_id::kYandex).loadGift("gift_a", {});
    EXPECT_THAT(takeNetworkCalls("yandex", "loadGift"), ElementsAre("loadGift yandex-88-8"));
}

TEST_F(LadderTest, AWalkTriesEachRungAndFailsASecondAfterTheLast) {
    const std::string text = withUnits("full_Next,-1,$A;$B;$C");
    const std::pair<const char*, int> networks[] = {
        {"admob", 0}, {"admob_low", 10}, {"ironsource", 3}, {"mytarget", 8}, {"yandex", 9}};
    for (const auto& [network, id] : networks) {
        SCOPED_TRACE(network);
        // The same three rungs are stored under several settings because the networks do not all
        // read the same one: admob_low takes its ladder from mem_ad_placement_low, for example.
        launch("",
               {{"cf_placement_full", text}, {"mem_ad_placement_low", text}, {"mem_df3_full_id", "aaaa;bbbb;cccc"}});
        adapter(id).loadFull("full_Next", listener());
        // A second request during a walk joins it: there are still three loads in all, and one
        // failure is heard.
        adapter(id).loadFull("full_Next", listener());
        runSeconds(0.9);
        EXPECT_THAT(takeNetworkCalls(network, "load"), SizeIs(3));
        EXPECT_THAT(heard, IsEmpty());
        runSeconds(3);
        EXPECT_THAT(heard, ElementsAre(AdLoadFail));
        EXPECT_THAT(takeNetworkCalls(network, "load"), IsEmpty());

        // A load that begins within that second is not the old walk's to end.
        adapter(id).loadFull("full_Next", {});
        // Half a second is enough for the walk to run out of rungs but not for its delayed
        // failure. The next load is never answered, so a failure heard after that could only be
        // the old one reaching the new listener.
        runSeconds(0.5);
        heard.clear();
        serve(R"("default": "silent")");
        adapter(id).loadFull("full_Next", listener());
        runSeconds(3);
        EXPECT_THAT(heard, IsEmpty());
    }
}

TEST_F(LadderTest, NewLaddersSendAWalkBackToTheTop) {
    launch("", {{"cf_placement_full", withUnits("full_Next,-1,$A")}});
    admob().loadFull("full_Next", {});
    configureFull("full_Next,-1,$B");
    runSeconds(1);
    // The walk had asked for A when B was put above it. It starts again at the top with B and then
    // asks for A a second time, since its place in the old ladder no longer counts.
    EXPECT_THAT(takeNetworkCalls("admob", "loadFull"),
                ElementsAre("loadFull full_Next A", "loadFull full_Next B", "loadFull full_Next A"));
}

TEST_F(LadderTest, AnEmptyLadderFailsOnceAndAForeignIdIsNeverSent) {
    // Every network would fill here, so the failures come from the adapters themselves. Texts such
    // as a;b;c;d leave a placement with no rungs, while full_Odd has one whose id is held back.
    launch(R"("default": "fill")", {{"cf_placement_full", "full_Empty,-1,a;b;c;d#full_Odd,-1,foreign"},
                                    {"cf_placement_banner", "bn_Empty,-1,a;b;c;d"},
                                    {"mytarget_banner_floor_ecpm", "abc"},
                                    {"mytarget_gift_floor_ecpm", "abc"}});
    admob().loadFull("full_Empty", listener());
    admob().loadBanner("bn_Empty", false, listener());
    adapter(network_id::kMyTarget).loadBanner("bn_a", false, listener());
    adapter(network_id::kMyTarget).loadGift("gift_a", listener());
    admob().loadFull("full_Odd", listener());
    runSeconds(3);
    EXPECT_EQ(heard, States(4, AdLoadFail));
    EXPECT_THAT(takeNetworkCalls("admob", "load"), IsEmpty());
}

TEST_F(LadderTest, OnlyAnAdvertisementOfLowPriorityIsCleared) {
    // Index 0 makes the only rung of gift_high a high one, and -1 leaves gift_low with none.
    // getGiftLoaded tells them apart: 2 for a loaded high rung, 1 for a loaded low one and 0 for
    // nothing.
    launch(R"("default": "fill")", {{"cf_placement_gift", withUnits("gift_high,0,$A#gift_low,-1,$B")}});
    for (const char* name : {"gift_high", "gift_low"}) admob().loadGift(name, {});
    runSeconds(1);
    EXPECT_EQ(admob().getGiftLoaded("gift_low"), 1);
    for (const char* name : {"gift_high", "gift_low"}) admob().clearCurrentGift(name);
    EXPECT_EQ(admob().getGiftLoaded("gift_high"), 2);
    EXPECT_EQ(admob().getGiftLoaded("gift_low"), 0);
    EXPECT_THAT(takeNetworkCalls("admob", "clear"), ElementsAre("clearCurrGift gift_low"));
}

TEST_F(LadderTest, ADelayedShowThatIsRefusedEndsAsFailed) {
    for (const int id : {network_id::kAdmob, network_id::kAdmobLow}) {
        launch(R"("default": "refuse")");
        adapter(id).loadFull("full_Next", {});
        runSeconds(1);
        // With a delay the show returns true before the network has been asked, so the refusal can
        // reach the caller only through the listener. It comes between 0.4 and 0.6 seconds, and
        // the advertisement is then no longer counted as loaded.
        EXPECT_TRUE(adapter(id).showFull("full_Next", false, 0.5f, listener()));
        runSeconds(0.4);
        EXPECT_THAT(heard, IsEmpty());
        runSeconds(0.2);
        EXPECT_THAT(heard, ElementsAre(AdShowFail));
        EXPECT_EQ(adapter(id).getFullLoaded("full_Next"), 0);
    }
}

TEST_F(LadderTest, OnlyYandexCountsAnAdvertisementOnScreenAsGone) {
    launch(R"("default": "fill")");
    for (const int id : {network_id::kMyTarget, network_id::kYandex}) {
        adapter(id).loadFull("full_Next", {});
        runSeconds(1);
        ASSERT_TRUE(adapter(id).showFull("full_Next", false, 0, {}));
        // The comparison gives 1 for MyTarget, which still counts the advertisement on screen as
        // loaded, and 0 for Yandex.
        EXPECT_EQ(adapter(id).getFullLoaded("full_Next"), id == network_id::kMyTarget);
    }
}

TEST_F(LadderTest, APaymentReachesAnalyticsInDollars) {
    launch(R"("default": "fill")");
    for (const int id : {network_id::kAdmob, network_id::kIron}) {
        adapter(id).loadGift("gift_a", {});
        runSeconds(1);
        ASSERT_TRUE(adapter(id).showGift("gift_a", 0, {}));
        runSeconds(4);
        const Json::Items paid = takeEntries("event", "ad_impression");
        // The expected value is 0.0108 dollars. The tolerance is narrow enough to catch an amount
        // passed on in another unit or without the factor.
        ASSERT_THAT(paid, SizeIs(1));
        // Analytics passes on nine tenths of what the stand-ins pay.
        EXPECT_NEAR(paid[0]["params"]["value"].asDouble(), 0.012 * 0.9, 1e-6);
    }
}

TEST_F(LadderTest, TheDormantNetworksNeverServe) {
    launch(R"("default": "fill")", {{"cf_step_gift", "cir:6,60,12,3#re:11,0"}});
    // Of the four networks in the circle only 3 can serve, so the others are struck out when the
    // setting is read.
    EXPECT_THAT(ads->currentConfig.giftStepShowCircle, ElementsAre(3));
    EXPECT_FALSE(ads->showOpenAds());
    ads->adsAdmob->initAds();
    for (const auto& dormant : {ads->adsAdmob, ads->adsApplovinMax, ads->adsApplovinMaxMy, ads->adsToponMe}) {
        heard.clear();
        dormant->loadGift("gift_a", listener());
        EXPECT_FALSE(dormant->showBanner("bn_a", false, 1, 0, listener(), 0));
        // Each adapter is asked for a gift and a banner. adsApplovinMaxMy reports a failure for
        // one of the two, and the other adapters for both.
        EXPECT_EQ(heard, States(dormant == ads->adsApplovinMaxMy ? 1 : 2, AdLoadFail)) << dormant->getName();
    }
    EXPECT_EQ(AdsMax::getAdsType("Pangle by Google AdMob"), 0);
    EXPECT_EQ(AdsMax::getAdsType("InMobi"), network_id::kMax);
}

}  // namespace
}  // namespace funfair
