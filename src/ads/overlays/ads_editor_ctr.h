#pragma once

#include "ads/overlays/loading_ads_ctr.h"
#include "foundation/util/sdk_util.h"

namespace engine::ui {
class Button;
class Image;
class Label;
}  // namespace engine::ui

namespace funfair {

/// The substitute's page for an interstitial.
class FullEditorCtr : public Component {
public:
    Ref<ui::Button> bt;
    Ref<ui::Image> img;
    Ref<ui::Label> txt;
};

/// The substitute's page for a rewarded advertisement.
class GiftEditorCtr : public Component {
public:
    Ref<ui::Label> txt;
};

/// A substitute for full-screen advertisements, for a build in which no network runs.
class AdsEditorCtr : public Component {
public:
    static constexpr const char* kTemplatePath = "Ads/AdsEditor";

    /// The parent of the two pages.
    Ref<Object> adsEditor;
    Ref<FullEditorCtr> fullEditor;
    Ref<GiftEditorCtr> giftEditor;
    Ref<LoadingAdsCtr> loadingAdsCtr;

    void loadFullEditor() {}
    void loadGiftEditor() { SdkUtil::logd("ads helper RequestRewardBasedVideo editor"); }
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
