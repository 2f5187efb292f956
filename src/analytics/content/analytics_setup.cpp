/*
 * Puts the analytics components on the SDK object and registers the builders of two house
 * advertisement pages. Both builders take their layout from `poster`, which returns the picture
 * and the two buttons, and then wire these to the popup component that runs the page.
 */
#include "analytics/content/analytics_setup.h"

#include "ads/content/ad_parts.h"
#include "analytics/apps_flyer_helper_script.h"
#include "analytics/facebook_helper.h"
#include "analytics/firebase_helper.h"
#include "analytics/promotion/house_popups.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "foundation/device/adjust_helper.h"
#include "foundation/device/game_helper.h"
#include "kit/figures/figure.h"
#include "platform/device.h"

namespace funfair {
namespace {

const DeviceMember kAttributionHost("attribution_host", "");
const DeviceMember kAttributionKey("attribution_key", "");

// References into the object tree under the page's root, so they are good only as long as that
// tree lives.
struct Poster {
    ui::Button& open;
    ui::Image& picture;
    ui::Button& close;
};

/// A framed picture that is one large button, with a cross on its corner.
Poster poster(Object& root) {
    auto& frame = kit::panel(root, ui::centre({0, 70}, {860, 1440}));
    kit::popIn(frame);
    auto& open = kit::blankButton(frame, "promoted_game", ui::fill());
    // The large inset of 220 keeps a strip free for the call to action at the bottom.
    auto& well = kit::well(kit::face(open), ui::inset(32, 32, 32, 220));
    // One of the toys keeps the place until the poster has come.
    const Sprite toy = Texture::portrait(640, 800, [](Object& scene) { kit::figure(scene).blinks = false; });
    auto& picture = ui::picture(well, toy, ui::fill());
    picture.shape.radius = 32;
    adTag(well, {60, -46});
    kit::pulse(callToAction(kit::face(open), ui::bottom({0, 118}, {520, 136})).object().parent());
    return {open, picture, kit::closeButton(frame)};
}

void buildOpenAd(Object& root) {
    ui::place(root);
    kit::wallpaper(root);
    const Poster parts = poster(root);
    auto& popup = root.add<HouseOpenAdPopup>();
    popup.imageContent = parts.picture;
    popup.btClose = parts.close;
    parts.open.onClick.add(&popup, &HouseOpenAdPopup::onclickAds);
    parts.close.onClick.add(&popup, &HouseOpenAdPopup::onClickClose);
    // Left inactive once wired, so the page stays hidden until something activates it. The static
    // page below does not do this.
    root.setActive(false);
}

void buildStaticAd(Object& root) {
    ui::place(root);
    const Poster parts = poster(root);
    auto& popup = root.add<OpenAdsStaticController>();
    popup.imageBg = parts.picture;
    popup.btCclose = parts.close.object();
    parts.open.onClick.add(&popup, &OpenAdsStaticController::onClickAds);
    parts.close.onClick.add(&popup, &OpenAdsStaticController::onCloseClick);
}

}  // namespace

void addAnalytics(Object& sdk) {
    sdk.add<FirebaseHelper>();
    auto& attribution = sdk.add<AppsFlyerHelperScript>();
    // Filled in before the component's first frame, because `onFirstFrame` hands these fields to
    // the client.
    attribution.host = kAttributionHost.text();
    attribution.devKey = kAttributionKey.text();
    attribution.appId = GameHelper::packageId();
    // Without this the client gets an empty listener, and the media source and campaign would not
    // be learned.
    attribution.getConversionData = true;
    sdk.add<AdjustHelper>();
    // On a child of its own, because a second `FacebookHelper` destroys the object it sits on,
    // which would otherwise be the whole SDK object.
    sdk.addChild("Social").add<FacebookHelper>();

    resources::addTemplate(HouseOpenAdPopup::kTemplatePath, buildOpenAd);
    resources::addTemplate(OpenAdsStaticController::kTemplatePath, buildStaticAd);
}

}  // namespace funfair
