#include "ads/support/networks_fixture.h"
#include "engine/ui/inspect.h"

namespace funfair {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto kPortrait = AppOpenAdOrientation::OrientationPortrait;

class BannersTest : public NetworksTest {
protected:
    void showBanner(BannerPosition pos = BannerPosition::Bottom, int width = -2) {
        ads->showBanner("home", pos, kPortrait, false, width);
        runSeconds(0.5);
    }
    void showCollapsible(int flagShow) {
        ads->showBannerCollapse("home", "home", BannerPosition::Bottom, kPortrait, -2, 0, flagShow);
        runSeconds(0.5);
    }
};

TEST_F(BannersTest, EachNetworkIsFoundInTurnAndHiddenAgain) {
    // One network fills in each round, so the walk has to pass the ones before it. Yandex is
    // reached after 3 and 8 have failed, and admob, which is outside the circle, only as the
    // fallback.
    for (const std::string network : {"ironsource", "mytarget", "yandex", "admob"}) {
        SCOPED_TRACE(network);
        launch(fmt::format(R"("{}.banner": "fill")", network), {{"cf_step_banner", "cir:3,8,9#re:0"}});
        showBanner();
        runSeconds(2);
        EXPECT_TRUE(isOnScreen(network + " - banner"));
        ads->hideBanner();
        runSeconds(1);
        EXPECT_FALSE(ui::reach("ad_banner"));
    }
}

TEST_F(BannersTest, OneThatIsHiddenDuringItsWalkStaysHidden) {
    for (const int id : {0, 3, 8}) {
        SCOPED_TRACE(id);
        launch("", {{"cf_step_banner", fmt::format("cir:{}", id)}});
        ads->showBanner("home", BannerPosition::Bottom, kPortrait, false, -2);
        // No time runs between show and hide, so the walk is still waiting for its answer. The
        // fill is served afterwards, and the banner must not appear when it arrives.
        ads->hideBanner();
        serve(R"("banner": "fill")");
        runSeconds(3);
        EXPECT_FALSE(ui::reach("ad_banner"));
    }
}

TEST_F(BannersTest, AClickHoldsTheAppOpenAdvertisementBack) {
    for (const std::string network : {"ironsource", "admob"}) {
        launch(fmt::format(R"("{}.banner": "fill")", network));
        showBanner();
        runSeconds(2);
        // Calls made while the banner was loading are dropped, so that what is found below comes
        // from the click.
        takeEntries("call");
        press("ad_banner");
        runSeconds(0.2);
        EXPECT_THAT(takeNetworkCalls("device", "setAllowShowOpen"), ElementsAre("setAllowShowOpen false")) << network;
    }
}

TEST_F(BannersTest, AdmobRepeatsItsFirstRungOnceAndReloadsAnAgedBanner) {
    launch("", {{"cf_placement_banner", withUnits("bn_home,-1,$A;$B")}});
    AdsBase& admob = adapter(0);
    admob.loadBanner("bn_home", false, listener());
    runSeconds(0.5);
    EXPECT_THAT(takeNetworkCalls("admob", "loadBanner"),
                ElementsAre("loadBanner bn_home A false", "loadBanner bn_home A false", "loadBanner bn_home B false"));

    serve(R"("admob": "fill")");
    // At 0 nothing is loaded, so the show returns false and sends one load. At 5 the loaded banner
    // is shown without a new load. After 20 more seconds it is shown again, but its age makes the
    // adapter load another as well.
    for (const int secondsLater : {0, 5, 20}) {
        skip(secondsLater);
        EXPECT_EQ(admob.showBanner("bn_home", false, 1, 0, listener(), 0), secondsLater > 0);
        runSeconds(0.5);
        EXPECT_THAT(takeNetworkCalls("admob", "loadBanner"), SizeIs(secondsLater == 5 ? 0 : 1));
        // This takes the banner away but not the loaded advertisement, or the round at 5 seconds
        // would need a load.
        admob.destroyBanner();
    }
    EXPECT_THAT(heard, ElementsAre(AdLoadFail, AdLoadOk, AdShow, AdShow));
}

TEST_F(BannersTest, AHighPriorityShowStopsAtTheLastHighRung) {
    // Index 1 makes B the last high rung, so two loads are sent before the failure and C is not
    // asked.
    launch("", {{"cf_placement_banner", withUnits("bn_home,1,$A;$B;$C")}});
    adapter(0).showBanner("bn_home", false, 1, 0, listener(), 0, true);
    runSeconds(0.5);
    EXPECT_THAT(takeNetworkCalls("admob", "loadBanner"), SizeIs(2));
    EXPECT_THAT(heard, ElementsAre(AdLoadFail));
}

TEST_F(BannersTest, TheCollapsibleReloadsOnlyWhileItIsNotExpanded) {
    launch(R"("collapsible": "fill")", {{"cf_time_autoreload_bannercl", 5}});
    showCollapsible(1);
    EXPECT_TRUE(ads->isBannerClExpand);
    EXPECT_THAT(takeEvents("show_ads_b"), ElementsAre("show_ads_banner_cletr", "show_ads_bn", "show_ads_bn_cl_0"));
    // The reload time of 5 seconds has passed by now, yet the only load is the first one, because
    // the collapsible was expanded for part of that time. The next second brings the reload.
    runSeconds(7);
    EXPECT_FALSE(ads->isBannerClExpand);
    EXPECT_THAT(takeNetworkCalls("admob", "loadBannerCl"), SizeIs(1));
    runSeconds(1);
    EXPECT_THAT(takeNetworkCalls("admob", "loadBannerCl"), SizeIs(1));
}

TEST_F(BannersTest, TheCollapsibleGivesWayToTheNormalBannerUnlessItWasHidden) {
    launch(R"("banner": "fill")");
    showCollapsible(1);
    EXPECT_TRUE(ui::reach("ad_banner"));

    for (const bool isHidden : {false, true}) {
        launch(R"("collapsible": "fill", "admob.banner": "fill")", {{"cf_step_banner", "cir:0"}});
        showCollapsible(2);
        EXPECT_FALSE(isOnScreen("admob - banner"));
        // Both ways remove the collapsible, but only the player's tap brings the normal banner in
        // its place.
        isHidden ? ads->hideBannerCollapse() : press("ad_collapse");
        runSeconds(0.5);
        EXPECT_FALSE(isOnScreen("admob - collapsible"));
        EXPECT_EQ(isOnScreen("admob - banner"), !isHidden);
    }
}

TEST_F(BannersTest, TheRectangleShowsOnceItHasLoaded) {
    launch(R"("rectangle": "fill")");
    ads->showBannerRect("end", BannerPosition::Center, 300, 0, 0, 1);
    runSeconds(0.5);
    EXPECT_TRUE(isOnScreen("admob - rectangle"));
    EXPECT_THAT(takeEvents("show_ads_bn"), Contains("show_ads_bn_rect_0"));
    ads->hideBannerRect();
    EXPECT_FALSE(isOnScreen("admob - rectangle"));
}

TEST_F(BannersTest, IronSourceReloadsToMoveAndKeepsItsLastSize) {
    launch(R"("banner": "fill")", {{"cf_step_banner", "cir:3"}});
    showBanner(BannerPosition::Bottom, 300);
    showBanner(BannerPosition::Bottom, 300);
    showBanner(BannerPosition::Top, 0);
    showBanner(BannerPosition::Center, -2);
    // Four shows make three loads. The second show repeats the first and sends nothing, width 0 at
    // the top keeps 300 by 50, and -2 asks for 411 by 60. The centre is sent to the network as
    // bottom.
    EXPECT_THAT(
        takeNetworkCalls("ironsource", "loadBanner"),
        ElementsAre("loadBanner 300 50 false bottom", "loadBanner 300 50 false top", "loadBanner 411 60 true bottom"));
    EXPECT_TRUE(isOnScreen("ironsource - banner"));
}

TEST_F(BannersTest, IronSourceGivesUpOnAFirstBannerThatIsNeverAnswered) {
    launch(R"("banner": "silent")");
    adapter(3).loadBanner("bn_home", false, listener());
    // At 86 seconds the unanswered banner has been destroyed but the listener has not been told.
    // The failure follows within the next two.
    runSeconds(86);
    EXPECT_THAT(takeNetworkCalls("ironsource", "destroyBanner"), SizeIs(1));
    EXPECT_THAT(heard, IsEmpty());
    runSeconds(2);
    EXPECT_THAT(heard, ElementsAre(AdLoadFail));
}

TEST_F(BannersTest, MyTargetOnlyMovesALoadingBannerAndFallsBackOnARungThatLoaded) {
    launch("");
    AdsBase& target = adapter(network_id::kMyTarget);
    target.showBanner("bn_home", false, 1, 320, listener(), 0);
    serve(R"("banner": "fill")");
    // The first load is still under way, so this sends just setBannerPos with the new place and
    // width. Later loads then use 0 and 300 as well.
    target.showBanner("bn_home", false, 0, 300, listener(), 0);
    runSeconds(0.5);
    serve("");
    target.loadBanner("bn_home", false, listener());
    runSeconds(0.5);
    EXPECT_THAT(heard, ElementsAre(AdLoadOk, AdLoadOk));
    EXPECT_THAT(
        takeNetworkCalls("mytarget", "s"),
        ElementsAre(testing::StartsWith("showBanner 5719260 1 320"), testing::StartsWith("setBannerPos 0 300"),
                    testing::StartsWith("showBanner 5719271 0 300"), testing::StartsWith("showBanner 5719260 0 300")));
}

}  // namespace
}  // namespace funfair
