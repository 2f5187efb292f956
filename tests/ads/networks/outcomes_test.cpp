// Every network, format and outcome, through the facade.

#include "ads/support/networks_fixture.h"
#include "engine/core/strings.h"

namespace funfair {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Offer {
    std::string network;
    std::string format;
    /// In the facade's order.
    int id;
    /// What it counts a paid impression as.
    std::string counter;
    /// Otherwise a show that the network will not make starts, and then fails.
    bool refusesAtOnce;

    bool isRewarded() const { return format == "rewarded"; }
};

// The id is both what adapter() takes and the step in the order text. The last entry has 20 there
// although its impression is counted under 0_nt, so the counter cannot be derived from the id. An
// empty counter means that no impression event is expected.
const Offer kOffers[] = {
    {"admob", "rewarded", 0, "show_ads_reward_imp_0", true},
    {"ironsource", "rewarded", 3, "show_ads_reward_imp_3", true},
    {"mytarget", "rewarded", 8, "", false},
    {"yandex", "rewarded", 9, "", false},
    {"admob", "interstitial", 0, "show_ads_full_imp_0", true},
    {"admob_low", "interstitial", 10, "show_ads_full_imp_10", true},
    {"ironsource", "interstitial", 3, "show_ads_full_imp_3", false},
    {"mytarget", "interstitial", 8, "", false},
    {"yandex", "interstitial", 9, "", false},
    {"admob", "native_full", 20, "show_ads_full_imp_0_nt", true},
};

// Each offer runs through the three tests below on its own. launchWith narrows the facade to one
// network, request starts a show, and watched and failed give the states that the listener must
// have heard, in that order.
class OutcomesTest : public NetworksTest, public testing::WithParamInterface<Offer> {
protected:
    void launchWith(std::string_view outcome) {
        // Id 3 gives "cir:3#re:3", so no other network stands in the order to step in when this
        // one fails.
        const std::string order = fmt::format("cir:{0}#re:{0}", offer.id);
        launch(fmt::format(R"("{}.{}": "{}")", offer.network, offer.format, outcome),
               {{offer.isRewarded() ? "cf_step_gift" : "cf_step_full", order}, {"cf_full2TypeShow", 0}});
    }

    /// Preloads, asks, and tells whether a show started.
    bool request() {
        // States of an earlier round would otherwise stand in front of those compared after this
        // one.
        heard.clear();
        skip(100);
        if (offer.isRewarded()) {
            ads->loadGift4ThisTurn("prize", 5);
        } else {
            ads->loadFull4ThisTurn("Next", false, 5, offer.format == "native_full", false);
        }
        runSeconds(2);
        // True says only that the show began. A network that does not refuse at once gives true
        // here and reports its failure to the listener.
        const bool started = offer.isRewarded() ? showGift() == AdsHelper::kGiftStarted : showFull();
        runSeconds(0.5);
        return started;
    }

    States watched(AdState reward) const {
        return offer.isRewarded() ? States{AdShow, reward, AdClose} : States{AdShow, AdClose};
    }
    // A rewarded show that fails is heard twice, first as a lost reward and then as a failed show.
    States failed() const { return offer.isRewarded() ? States{AdRewardFail, AdShowFail} : States{AdShowFail}; }

    const Offer& offer = GetParam();
};

TEST_P(OutcomesTest, AStartedShowEndsOnceAndPaysOnlyIfWatchedToItsEnd) {
    // An empty list means that no show may start, so the listener hears nothing.
    const std::pair<const char*, States> outcomes[] = {
        {"fill", watched(AdRewardOk)},
        {"skip", watched(AdRewardFail)},
        {"fail_show", failed()},
        {"refuse", offer.refusesAtOnce ? States{} : failed()},
        {"no_fill", {}},
        {"silent", {}},
    };
    for (const auto& [outcome, expected] : outcomes) {
        SCOPED_TRACE(outcome);
        launchWith(outcome);
        // The second time shows that the first left the adapter sound.
        for (int time = 0; time < 2; ++time) {
            EXPECT_EQ(request(), !expected.empty());
            // A show that starts and then fails has states but no AdShow: request gives true, yet
            // no placeholder may appear and no impression may be counted.
            const bool opens = !expected.empty() && expected.front() == AdShow;
            // Only the format gets spaces: "native_full" becomes "native full", while the network
            // "admob_low" keeps its underscore.
            EXPECT_EQ(isOnScreen(offer.network + " - " + strings::replaced(offer.format, "_", " ")), opens);
            runSeconds(8);
            EXPECT_EQ(heard, expected);
            EXPECT_EQ(ads->count4AdShowing, 0);
            const std::string group = offer.isRewarded() ? "show_ads_reward_imp_" : "show_ads_full_imp_";
            EXPECT_EQ(takeEvents(group), opens && !offer.counter.empty() ? Texts{offer.counter} : Texts{});
        }
    }
}

TEST_P(OutcomesTest, ClosingEarlyPaysNothingEvenAfterOneThatPaid) {
    launchWith("fill");
    ASSERT_TRUE(request());
    runSeconds(4);
    // As a reward that came after the close would leave it.
    adapter(offer.id).isRewardCom = true;
    ASSERT_TRUE(request());
    press("ad_close");
    runSeconds(8);
    // request emptied the list, so only the second show is compared. The reward flag left at true
    // must not turn its AdRewardFail into AdRewardOk.
    EXPECT_EQ(heard, watched(AdRewardFail));
}

TEST_P(OutcomesTest, NewConfigurationDuringAShowLosesNothing) {
    launchWith("fill");
    ASSERT_TRUE(request());
    ads->currentConfig.adConfigPlacementGift = withUnits("gift_default,-1,$A");
    ads->currentConfig.adConfigPlacementFull = ads->currentConfig.adConfigPlacementNativeFull =
        withUnits("full_default,-1,$A");
    ads->configWithRegion(true);
    adapter(network_id::kAdmobLow).initIdLow(withUnits("full_default,-1,$A"));
    runSeconds(8);
    EXPECT_EQ(heard, watched(AdRewardOk));
}

INSTANTIATE_TEST_SUITE_P(Networks, OutcomesTest, testing::ValuesIn(kOffers),
                         [](const auto& info) { return info.param.network + "_" + info.param.format; });

using SecondInterstitialTest = NetworksTest;

TEST_F(SecondInterstitialTest, ATurnOfTwoEndsOnceAndCountsOnlyTheFirst) {
    const std::tuple<const char*, const char*, AdState> seconds[] = {
        {"cir:20", R"("admob.native_full": "fill")", AdClose2},
        {"cir:21", R"("admob.app_open": "fill")", AdClose2},
        {"cir:10", R"("admob_low": "fill")", AdClose2},
        // It is refused only after its delay, so the first advertisement's close is the last.
        {"cir:21", R"("admob.app_open": "refuse")", AdClose},
    };
    for (const auto& [order, selector, ending] : seconds) {
        SCOPED_TRACE(selector);
        launch(fmt::format(R"("ironsource.rewarded": "fill", {})", selector), {{"cf_full2StepShow", order}});
        ads->loadFull2("prize", 5);
        runSeconds(1);
        ASSERT_EQ(showGift(), AdsHelper::kGiftStarted);
        runSeconds(8);
        EXPECT_EQ(std::ranges::count(heard, AdRewardOk), 1);
        // When a second show follows, the first one's close must not reach the listener as an
        // ending too, or the turn would end twice.
        EXPECT_EQ(std::ranges::count_if(heard, isEndingState), 1);
        EXPECT_EQ(heard.back(), ending);
        EXPECT_EQ(ads->count4AdShowing, 0);
        EXPECT_THAT(takeEvents("show_ads_full_imp"), IsEmpty());
    }
}

TEST_F(SecondInterstitialTest, TheOneOnScreenCannotBeTakenForItsOwnSecond) {
    launch(R"("admob.native_full": "fill")", {{"cf_step_full", "cir:20"}});
    // Loaded on the adapter itself with an empty callback, so the listener hears only the show.
    adapter(0).loadNativeFull("full_Next", {});
    runSeconds(1);
    ASSERT_TRUE(showFull());
    runSeconds(8);
    // The exact list also rules out AdClose2, the ending of a turn with a second show.
    EXPECT_THAT(heard, ElementsAre(AdShow, AdClose));
    EXPECT_THAT(takeEvents("admob_nt"), Contains("admob_nt_imp"));
}

}  // namespace
}  // namespace funfair
