// AdsAdmobMy: what each format asks of the plug-in. The slots keep the state.

#include "ads/admob/ads_admob_my.h"

#include "ads/admob/admob_bridge.h"
#include "ads/ads_helper.h"
#include "ads/native/ads_native_object.h"
#include "foundation/startup/launcher.h"

namespace funfair {
namespace {

// Applies when isDelay is set; the wait screen covers this time.
constexpr float kOpenAdDelaySeconds = 0.1f;

// The instance must have been set before the first load or show.
AdmobBridge& bridge() {
    return *AdmobBridge::instance;
}

}  // namespace

// The int that the plug-in takes, for native full-screen loads and for the normal and collapsible
// banner shows.
int AdsAdmobMy::orientation() const {
    return static_cast<int>(advHelper->bnOrientation);
}

// ---- Full-screen formats

void AdsAdmobMy::tryLoadOpenAd(AdPlacementFull& adpl) {
    // An empty result means that there is no id to load, and the plug-in is left alone. The other
    // load steps that call takeRung work alike.
    if (const auto id = openAd_.takeRung(adpl)) bridge().loadOpenAd(adpl.placement, *id);
}

// With isDelay, the slot first accepts the show, then the wait screen opens, and 0.1 s later ask
// shows the advertisement and closes the screen. Without it the delay is 0 and there is no wait
// screen.
bool AdsAdmobMy::showOpenAd(const std::string& placement, bool isShow2, bool isDelay, AdCallback cb) {
    isOpenAd2 = isShow2;
    // isDelay is copied, since ask can run after this method has returned.
    const auto ask = [isDelay](const std::string& name) {
        const bool shows = bridge().showOpenAd(name);
        // Closed whatever the plug-in answered, so that a refused show does not leave the wait
        // screen up.
        if (isDelay) Launcher::instance->closeWaitShowFull();
        return shows;
    };
    if (!openAd_.show(placement, isDelay ? kOpenAdDelaySeconds : 0, std::move(cb), ask)) return false;
    // Opened only after the slot has accepted, because ask is what closes it again.
    if (isDelay) Launcher::instance->showWait4ShowFull();
    return true;
}

void AdsAdmobMy::tryLoadNativeFull(AdPlacementFull& adpl) {
    if (const auto id = nativeFull_.takeRung(adpl)) bridge().loadNativeFull(adpl.placement, *id, orientation());
}

bool AdsAdmobMy::showNativeFull(const std::string& placement, bool isShow2, int timeClose, int timeDelay,
                                bool isAutoCloseWhenClick, AdCallback cb) {
    isFullNative2 = isShow2;
    // The slot adds no delay, as timeDelay goes to the plug-in. The arguments are copied into the
    // function, which therefore does not depend on this call's variables.
    return nativeFull_.show(placement, 0, std::move(cb), [=](const std::string& name) {
        return bridge().showNativeFull(name, timeClose, timeDelay, isAutoCloseWhenClick);
    });
}

void AdsAdmobMy::tryLoadFull(AdPlacementFull& adpl) {
    if (const auto id = full_.takeRung(adpl)) bridge().loadFull(adpl.placement, *id);
}

bool AdsAdmobMy::showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallback cb) {
    isFull2 = isShow2;
    // The slot does the waiting, and the bridge gives the plug-in a delay of 0.
    return full_.show(placement, timeDelay, std::move(cb), [](auto& name) { return bridge().showFull(name); });
}

void AdsAdmobMy::clearCurrentFull(const std::string& placement) {
    // The plug-in is told only if the slot has cleared its own state; clearCurrentGift follows the
    // same rule.
    if (full_.clear(placement)) bridge().clearCurrentFull(placement);
}

void AdsAdmobMy::tryloadGift(AdPlacementFull& adpl) {
    if (const auto id = gift_.takeRung(adpl)) bridge().loadGift(adpl.placement, *id);
}

bool AdsAdmobMy::showGift(const std::string& placement, float timeDelay, AdCallback cb) {
    return gift_.show(placement, timeDelay, std::move(cb), [](auto& name) { return bridge().showGift(name); });
}

void AdsAdmobMy::clearCurrentGift(const std::string& placement) {
    if (gift_.clear(placement)) bridge().clearCurrentGift(placement);
}

// ---- The normal banner

void AdsAdmobMy::loadBanner(const std::string& placement, bool isCollapse, AdCallback cb) {
    // Set before the load, because tryLoadBanner reads it, both for the first rung and for those
    // tried after a failure.
    bnIsCl = isCollapse;
    banner_.load(placement, std::move(cb));
}

void AdsAdmobMy::tryLoadBanner(AdPlacementBanner& adpl) {
    if (const auto id = banner_.takeRung(adpl)) bridge().loadBanner(adpl.placement, bnIsCl, *id);
}

bool AdsAdmobMy::showBanner(const std::string& placement, bool isCollapse, int pos, int width, AdCallback cb,
                            float dxCenter, bool highP) {
    // Captures by reference, which holds because BannerSlot::show runs the function before it
    // returns and does not store it. The rectangle's show relies on this too.
    return banner_.show(placement, pos, std::move(cb), [&](const std::string& name) {
        bnPlacementCurrentShow = name;
        bnWidth = width;
        bnIsCl = isCollapse;
        // Has to be set before a rung fails, since allowsRung then reads it to decide whether the
        // next one may be tried.
        banner_.isShowHighPriorityBanner = highP;
        // The answer is dropped: the slot's loaded rungs decide what showBanner returns.
        bridge().showBanner(name, isCollapse, pos, width, orientation(), dxCenter);
    });
}

void AdsAdmobMy::hideBanner() {
    // Takes the whole dictionary, as the caller names no placement.
    markHidden(dictionaryPlacementBanner);
    bridge().hideBanner();
}

void AdsAdmobMy::destroyBanner() {
    markDestroyed(dictionaryPlacementBanner);
    bridge().hideBanner();
}

// ---- The collapsible banner

void AdsAdmobMy::tryLoadCollapseBanner(AdPlacementBanner& adpl) {
    if (const auto id = collapsible_.takeRung(adpl)) bridge().loadBannerCl(adpl.placement, *id);
}

bool AdsAdmobMy::showCollapseBanner(const std::string& placement, const std::string& plBnReplace, int pos, int width,
                                    float dxCenter, AdCallback cb) {
    return collapsible_.show(placement, pos, std::move(cb), [&](const std::string& name) {
        // Keeps the name that was asked for, while the plug-in gets the name in the record.
        clPlacementCurrentShow = placement;
        bnPlacementCurrentShow = plBnReplace;
        bnClWidth = width;
        collapsible_.bnClDxCenter = dxCenter;
        const AdConfigPlacement* rule = advHelper->getConfigAdsPlacement(placement, -1);
        // Without a rule for the placement the slot gets -1 in place of a flagShow.
        collapsible_.flagChangecl2Nm = rule ? rule->flagShow : -1;
        bridge().showBannerCl(name, pos, width, orientation(), dxCenter);
    });
}

void AdsAdmobMy::hideCollapseBanner() {
    markHidden(dictionaryPlacementCl);
    // Reset by hiding as well as by destroying, so neither leaves the slot with a collapsible
    // banner marked as showing.
    collapsible_.isShowingCollapse = false;
    bridge().hideBannerCl();
}

void AdsAdmobMy::destroyCollapseBanner() {
    markDestroyed(dictionaryPlacementCl);
    collapsible_.isShowingCollapse = false;
    // Here the plug-in's own destroy is called; the normal banner and the rectangle are hidden
    // instead.
    bridge().destroyBannerCl();
}

// ---- The rectangle

void AdsAdmobMy::tryLoadRectBanner(AdPlacementBanner& adpl) {
    if (const auto id = rectangle_.takeRung(adpl)) bridge().loadBannerRect(adpl.placement, *id);
}

bool AdsAdmobMy::showRectBanner(const std::string& placement, int pos, float width, float dxCenter, float dyVertical,
                                AdCallback cb) {
    return rectangle_.show(placement, pos, std::move(cb), [&](const std::string& name) {
        rectPlacementCurrentShow = placement;
        bnRectWidth = width;
        bridge().showBannerRect(name, pos, width, dxCenter, dyVertical);
    });
}

void AdsAdmobMy::hideRectBanner() {
    markHidden(dictionaryPlacementRect);
    bridge().hideBannerRect();
}

void AdsAdmobMy::destroyRectBanner() {
    markDestroyed(dictionaryPlacementRect);
    bridge().hideBannerRect();
}

// ---- Native advertisements

bool AdsAdmobMy::showNative(const std::string& placement, Ref<AdsNativeObject> view, bool isRefresh, AdCallback cb) {
    natives_.show(placement, view, isRefresh, cb);
    return false;
}

void AdsAdmobMy::freeNative(Ref<AdsNativeObject> view) {
    // free takes a reference, so a null view has to be stopped here.
    if (view) natives_.free(*view);
}

}  // namespace funfair
