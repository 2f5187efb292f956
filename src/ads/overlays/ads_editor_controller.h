#pragma once

#include "ads/overlays/loading_ads_controller.h"
#include "foundation/util/sdk_helpers.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace funfair {

/// The substitute's page for an interstitial.
class FullEditorController : public Component {
public:
    Ref<ui::Button> bt;
    Ref<ui::Image> img;
    Ref<ui::Label> txt;
};

/// The substitute's page for a rewarded advertisement.
class GiftEditorController : public Component {
public:
    Ref<ui::Label> txt;
};

/// A substitute for full-screen advertisements, for a build in which no network runs.
class AdsEditorController : public Component {
public:
    static constexpr const char* kTemplatePath = "Ads/AdsEditor";

    /// The parent of the two pages.
    Ref<Object> adsEditor;
    Ref<FullEditorController> fullEditor;
    Ref<GiftEditorController> giftEditor;
    Ref<LoadingAdsController> loadingAdsController;

    void loadFullEditor() {}
    void loadGiftEditor() { SdkHelpers::logd("ads helper RequestRewardBasedVideo editor"); }
    void showFullEditor() { showPage(true); }
    void showGiftEditor() { showPage(false); }

private:
    void showPage(bool isFull) {
        adsEditor->setActive(true);
        fullEditor->object().setActive(isFull);
        giftEditor->object().setActive(!isFull);
    }
};

}  // namespace funfair
