/*
 * Tests what the player sees of the advertising: the slot for a native advertisement in a menu
 * column, the promoted game that may fill it, and the loading overlay. The adapters are scripted,
 * so a slot's request only leaves its view and callback behind, and serve later fills that view as
 * a network would. The tests then compare sizes, visible texts and recorded calls.
 */
#include "ads/content/native_slot.h"
#include "ads/overlays/ads_editor_controller.h"
#include "ads/support/promotion_fixture.h"
#include "engine/ui/inspect.h"
#include "platform/native_ad.h"

namespace funfair {
namespace {

using testing::Contains;

struct Advertisement : NativeAd, Tracked {
    int clicks = 0;

    bool registerClickArea(Object& area) override {
        area.get<ui::Button>()->onClick.add(this, [this] { ++clicks; });
        return true;
    }
    void destroy() override {}
};

class ScreensTest : public PromotionTest {
protected:
    AdsNativeWrapper& addSlot() {
        auto& slot = nativeSlot(column, NativePlacement::NativeMain);
        runFrames(2);
        return slot;
    }

    // Answers the last request for a native view, so a slot must have been added first: its
    // request is what leaves nativeView and shown in adapter 0.
    std::shared_ptr<Advertisement> serve(std::string headline) {
        auto ad = std::make_shared<Advertisement>();
        ad->headline = std::move(headline);
        ad->starRating = 4.5f;
        net(0).nativeView->fill("nt_main", ad, net(0).shown);
        runFrames();
        return ad;
    }

    void reopen(AdsNativeWrapper& slot) {
        slot.object().setActive(false);
        slot.object().setActive(true);
    }

    ui::Layout& column =
        ui::column(ui::canvas(Object::create("Menu"), "Canvas"), ui::centre(), {.spacing = 20, .fits = true});
};

TEST_F(ScreensTest, ASlotLeavesNoHoleUntilItHasSomethingToShow) {
    install();
    ui::box(column, "Card", ui::sized({980, 400}));
    auto& slot = addSlot();
    // Only the card counts, without even the spacing of 20 for the empty slot.
    EXPECT_EQ(column.box().size().y, 400);

    serve("Lemonade");
    // The card's 400, the spacing of 20 and a slot of 340.
    EXPECT_EQ(column.box().size().y, 760);
    EXPECT_THAT(ui::visibleTexts(), testing::IsSupersetOf({"Lemonade", "4.5"}));
    // 4.5 of 5 stars fill 0.9 of the image.
    EXPECT_FLOAT_EQ(slot.adNativeObject->starRatingImage->fillAmount, 0.9f);

    ads->withdrawAds();
    runSeconds(1.1);
    EXPECT_EQ(column.box().size().y, 400);
}

TEST_F(ScreensTest, ASlotRefreshesOnItsTwoClocksAndReturnsItsAdvertisement) {
    install();
    auto& slot = addSlot();
    const auto first = serve("Lemonade");
    const auto second = serve("Candyfloss");
    ui::reach("native_ad").value().object->get<ui::Button>()->onClick();
    // The second advertisement took over the view, so a click must no longer reach the first.
    EXPECT_EQ(std::pair(first->clicks, second->clicks), std::pair(0, 1));

    slot.timeRefresh = 5;
    reopen(slot);
    // The slot's own 5 seconds are long over, yet nothing may go out until a longer clock allows
    // it, between 19 and 21.1 seconds after the reopening.
    runSeconds(19);
    EXPECT_EQ(takeCalls("refresh"), Texts{});
    runSeconds(2.1);
    EXPECT_EQ(takeCalls("refresh"), Texts{"0 refreshNative nt_main"});
    // After a minute both clocks have run out, so reopening is enough for a refresh.
    skip(60);
    reopen(slot);
    slot.object().destroy();
    runFrames();
    EXPECT_EQ(takeCalls("Native"), (Texts{"0 refreshNative nt_main", "0 freeNative"}));
}

TEST_F(ScreensTest, ASlotObeysItsRuleAndAPurchase) {
    install({{"cf_ads_placement", R"({"nt_main": {"flag": 0}})"}});
    auto& slot = addSlot();
    EXPECT_EQ(takeCalls("Native"), Texts{});

    // The rule is changed in place. With -1 the slot asks even after the purchase, until
    // stillShowWhenRmAd is turned off.
    ads->getConfigAdsPlacement("nt_main", 1)->flagShow = -1;
    AdsHelper::setRemoveAds(1);
    reopen(slot);
    EXPECT_EQ(takeCalls("Native"), Texts{"0 showNative nt_main"});
    slot.stillShowWhenRmAd = false;
    reopen(slot);
    EXPECT_FALSE(slot.object().isActive());
}

TEST_F(ScreensTest, OnlyTheSlotShownLastTakesClicks) {
    install();
    const Ref<ui::Button> lower = addSlot().adNativeObject->boxCollider;
    auto& upper = addSlot();
    EXPECT_FALSE(lower->isEnabled());
    EXPECT_TRUE(upper.adNativeObject->boxCollider->isEnabled());
    upper.object().setActive(false);
    EXPECT_TRUE(lower->isEnabled());
}

TEST_F(ScreensTest, APromotedGameFillsASlotButNeverCoversAnAdvertisement) {
    promote("ab");
    install();
    auto& first = addSlot();
    finishDownloads();
    EXPECT_THAT(ui::visibleTexts(), Contains("All about a"));
    ui::reach("promoted_game").value().object->get<ui::Button>()->onClick();
    EXPECT_EQ(takeEvents("click"), Texts{"click_promont"});
    first.object().destroy();

    // Holds back the second game's picture, so that it arrives only after the advertisement has
    // filled the slot.
    server.answer("/wide-b.png", {.body = Image(8, 4).encodePng(), .isHeld = true});
    addSlot();
    serve("Lemonade");
    server.release();
    finishDownloads();
    EXPECT_THAT(ui::visibleTexts(), Contains("Lemonade"));
    EXPECT_FALSE(ui::reach("promoted_game"));
}

TEST_F(ScreensTest, TheLoadingOverlayAnswersOnceWhenAnInterstitialIsReadyOrAfterThreeSeconds) {
    install();
    LoadingAdsController& overlay =
        *instantiate(AdsEditorController::kTemplatePath).get<AdsEditorController>()->loadingAdsController;
    std::vector<int> answers;
    const Callback<int> answer{&overlay, [&](int state) { answers.push_back(state); }};
    overlay.showPgr("Next", answer);
    runSeconds(2.9);
    EXPECT_THAT(ui::visibleTexts(), Contains("One moment..."));
    // Together 3.1 seconds, just past the limit, which gives the first answer, 0.
    runSeconds(0.2);

    net(10).ready = {"Full"};
    overlay.showPgr("Next", answer);
    runFrames();
    EXPECT_EQ(ui::visibleTexts(), Texts{});
    // Longer than the limit, to show that no late 0 follows the 1.
    runSeconds(4);
    EXPECT_EQ(answers, (std::vector{0, 1}));
}

}  // namespace
}  // namespace funfair
