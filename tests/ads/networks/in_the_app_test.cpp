/*
 * Runs the networks inside the booted app, where advertisements are drawn on the real screens and
 * close by a tap or by themselves. The first test follows what a listener hears from two rewarded
 * advertisements in a row, and the second brings up one format after another and reads its label.
 * Each step starts from the screen the last one left, so the steps cannot be reordered.
 */
#include "ads/ads_helper.h"
#include "ads/content/native_slot.h"
#include "journey_support/journey.h"

namespace funfair {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

class NetworksInTheApp : public Journey {
protected:
    // Labels end in " - " and the format, so this accepts the format from whichever network served
    // it.
    void see(const std::string& format) { EXPECT_THAT(texts(), Contains(EndsWith(" - " + format))); }
};

TEST_F(NetworksInTheApp, TheDefaultDeviceServesTheFirstRewardedTapAndTheNext) {
    play("boot; wait 3.5");
    for (int tap = 0; tap < 2; ++tap) {
        std::vector<AdState> heard;
        // The listener writes to a local of this round, so the advertisement has to end before the
        // round does. The waits of 1 and 8 seconds below see to that.
        const auto listener = AdCallback::unowned([&](AdState state) { heard.push_back(state); });
        ASSERT_EQ(AdsHelper::instance->showGift("prize", 1, listener), AdsHelper::kGiftStarted);
        play("wait 1");
        EXPECT_THAT(controls(), ElementsAre("ad_close"));
        play("wait 8");
        EXPECT_THAT(heard, ElementsAre(AdShow, AdRewardOk, AdClose));
        EXPECT_THAT(texts(), Not(Contains("ADVERTISEMENT")));
    }
}

TEST_F(NetworksInTheApp, ADeviceThatFillsEverythingShowsEachFormat) {
    play(R"(device {"ads": {"default": "fill"}})");
    play("boot; wait 3.5");
    see("app open");
    play("tap ad_close; wait 0.5");
    see("collapsible");
    play("tap ad_collapse; wait 1");
    see("banner");

    // The rest are asked for here, since where the screens ask for them depends on the games and on progress.
    auto& slot = nativeSlot(ui::canvas(Object::create("Slot"), "Canvas", {.order = 50}), NativePlacement::NativeMain,
                            ui::centre());
    play("wait 0.5");
    see("native");
    slot.object().destroy();
    AdsHelper& ads = *AdsHelper::instance;
    ads.showBannerRect("end", BannerPosition::Center, 300, 0, 0, 1);
    play("wait 0.5");
    see("rectangle");
    ads.hideBannerRect();
    play("wait 31");
    ASSERT_TRUE(ads.showFull("Next", 5));
    play("wait 1");
    see("interstitial");

    // A second interstitial rides on the next advertisement.
    ads.loadFull2("prize", 5);
    play("wait 35");
    ASSERT_EQ(ads.showGift("prize", 5, {}), AdsHelper::kGiftStarted);
    play("wait 1");
    see("rewarded");
    // Nothing is tapped from here on: the native full follows the rewarded advertisement by itself
    // and also leaves by itself.
    play("wait 2.5");
    see("native full");
    play("wait 3");
    EXPECT_THAT(controls(), Contains("wheel"));
}

}  // namespace
}  // namespace funfair
