#include "ads/ads_helper.h"
#include "journey_support/journey.h"

namespace funfair {
namespace {

using testing::Contains;
using testing::ElementsAre;

using FirstTap = Journey;

TEST_F(FirstTap, IsServedOnTheDefaultDeviceAndSoIsTheNext) {
    play("boot; wait 8");
    for (int tap = 0; tap < 2; ++tap) {
        std::vector<AD_State> heard;
        const auto listener = AdCallBack::unowned([&](AD_State state) { heard.push_back(state); });
        ASSERT_EQ(AdsHelper::Instance->showGift("prize", 1, listener), AdsHelper::kGiftStarted);
        play("wait 1");
        EXPECT_THAT(controls(), Contains("ad_close"));
        play("wait 8");
        EXPECT_THAT(heard, ElementsAre(AD_SHOW, AD_REWARD_OK, AD_CLOSE));
    }
}

}  // namespace
}  // namespace funfair
