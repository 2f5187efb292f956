#include "ads/support/networks_fixture.h"
#include "engine/ui/button.h"

namespace funfair {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NativeTest : public NetworksTest {
protected:
    AdsNativeObject& addView() {
        Object& object = Object::create("View");
        auto& view = object.add<AdsNativeObject>();
        view.boxCollider = object.add<ui::Button>();
        return view;
    }
    void show(AdsNativeObject& view, bool isRefresh = false) {
        ads->showNative("home", view, isRefresh, false, listener());
        // The replies take time; 0.2 seconds is enough here for a ladder of two units to fail one
        // after the other.
        runSeconds(0.2);
    }
    std::size_t requests() { return takeNetworkCalls("admob", "loadNativeAd").size(); }
    std::size_t destroyed() { return takeNetworkCalls("admob", "destroyNativeAd").size(); }
};

TEST_F(NativeTest, AViewWalksTheLadderAndIsFilledAndPaidOnce) {
    launch("", {{"cf_placement_native", withUnits("nt_home,-1,$A;$B")}});
    AdsNativeObject& view = addView();
    show(view);
    EXPECT_THAT(takeNetworkCalls("admob", "loadNativeAd"), ElementsAre("loadNativeAd A", "loadNativeAd B"));
    EXPECT_FALSE(view.object().isActive());

    serve(R"("native": "fill")");
    show(view);
    EXPECT_THAT(heard, ElementsAre(AdLoadFail, AdLoadOk));
    EXPECT_TRUE(view.object().isActive());
    EXPECT_THAT(takeEvents("show_ads_nt"), ElementsAre("show_ads_nt", "show_ads_nt_0"));
    view.boxCollider->onClick();
    runSeconds(0.2);
    EXPECT_THAT(takeNetworkCalls("device", "setAllowShowOpen"), testing::Contains("setAllowShowOpen false"));
}

TEST_F(NativeTest, APreloadIsUsedAtOnceAndTheSharedOneIsRefilled) {
    launch(R"("native": "fill")");
    ads->loadNative4NextShow("default", false);
    runSeconds(0.2);
    // Drops the preload's own requests, so that the count below is of the show alone.
    requests();
    show(addView());
    EXPECT_THAT(heard, ElementsAre(AdLoadOk, AdLoadOk));
    EXPECT_EQ(requests(), 0);

    heard.clear();
    show(addView());
    EXPECT_THAT(heard, ElementsAre(AdLoadFromExist, AdLoadOk));
    runSeconds(3);
    EXPECT_EQ(requests(), 2);
}

TEST_F(NativeTest, WhatAFreedViewWaitedForIsKeptForTheNext) {
    launch(R"("native": "fill")");
    AdsNativeObject& view = addView();
    ads->showNative("home", view, false, false, listener());
    ads->freeNative(view);
    runSeconds(0.2);
    EXPECT_THAT(heard, IsEmpty());
    show(addView());
    // The calls have not been read since the launch, so this one request serves both the freed
    // view and the new one.
    EXPECT_EQ(requests(), 1);
}

TEST_F(NativeTest, OnlyWhatNoViewHoldsIsDestroyed) {
    launch(R"("native": "fill")");
    std::vector<Ref<AdsNativeObject>> views;
    // Each shares the first view's advertisement until its own arrives.
    for (int i = 0; i < 6; ++i) show(*views.emplace_back(addView()));
    EXPECT_EQ(destroyed(), 0);

    for (int i = 1; i <= 3; ++i) {
        ads->freeNative(views[i]);
        // A second release of the same view must count for nothing: six calls here free three
        // views and destroy nothing, and the fourth view then destroys one.
        ads->freeNative(views[i]);
    }
    EXPECT_EQ(destroyed(), 0);
    ads->freeNative(views[4]);
    EXPECT_EQ(destroyed(), 1);
    show(*views[5], true);
    EXPECT_EQ(destroyed(), 1);
}

}  // namespace
}  // namespace funfair
