/*
 * Keeps the age of the shown banner in one optional timer, where empty means stopped and zero
 * means starting afresh. A load that ends a walk starts it if the banner is shown, each frame adds
 * to it, and at the configured period the adapter's current placement is reloaded. Opening the
 * expanded view may pause it, and closing the view may restart it or bring in the normal banner.
 */
#include "ads/admob/collapsible_slot.h"

#include "ads/ads_helper.h"
#include "analytics/firebase_helper.h"

namespace funfair {
namespace {

/// A shorter period switches the timer off.
constexpr int kShortestReloadSeconds = 5;

// What a rule's `flagShow` asks for when the expanded view closes.
constexpr int kKeepReloading = 1;
constexpr int kSwitchToNormal = 2;

}  // namespace

void CollapsibleSlot::listen(FormatEvents& events) {
    BannerSlot::listen(events);
    subscriptions_.add(events.showed, [this](const AdReport&) { onExpanded(); });
    subscriptions_.add(events.dismissed, std::bind_front(&CollapsibleSlot::onCollapsed, this));
    subscriptions_.add(events.click,
                       onMainThread<const AdReport&>({this, [this](auto&) { statusShowCl_ = Status::Clicked; }}));
}

void CollapsibleSlot::load(const std::string& placement, AdCallback cb) {
    // Joining a walk under way leaves the timer alone; a new walk stops it, so that the old
    // banner's age cannot trigger a reload.
    if (const AdPlacementBanner* adpl = lookUp(placement); adpl && !adpl->isLoading) tShowBannerCl_.reset();
    BannerSlot::load(placement, std::move(cb));
}

void CollapsibleSlot::reload(AdPlacementBanner& adpl) {
    // Without this, a timer at 30 of 30 seconds would pass the test again on the next frame.
    tShowBannerCl_.reset();
    BannerSlot::reload(adpl);
}

void CollapsibleSlot::runReloadTimer() {
    if (!tShowBannerCl_) return;
    const int period = adapter_.advHelper->currentConfig.timeAutoReloadBannerCl;
    if (period < kShortestReloadSeconds) return;
    *tShowBannerCl_ += Time::delta();
    if (*tShowBannerCl_ < period) return;
    if (AdPlacementBanner* adpl = lookUp(adapter_.clPlacementCurrentShow)) reload(*adpl);
}

void CollapsibleSlot::beforeLoadOk(AdPlacementBanner& adpl, bool wasLoading) {
    statusShowCl_ = Status::Loaded;
    if (!wasLoading) return;
    isShowingCollapse = true;
    if (adpl.isShow) tShowBannerCl_ = 0;
}

void CollapsibleSlot::afterLoadOk() {
    adapter_.advHelper->onBannerLoadOk(adapter_.adsType);
}

void CollapsibleSlot::afterLastRung(AdPlacementBanner& adpl) {
    if (!isShowingCollapse) giveWay(adpl, BannerPosition(adpl.positionBanner));
}

void CollapsibleSlot::giveWay(const AdPlacementBanner& adpl, BannerPosition pos) {
    AdsHelper& facade = *adapter_.advHelper;
    // A banner that the game has taken down meanwhile must not come back as another.
    const bool isWanted = adpl.isShow;
    facade.hideBannerCollapse(false);
    if (isWanted)
        facade.showBanner(adpl.getPlacement, pos, facade.bnOrientation, false, adapter_.bnClWidth, bnClDxCenter);
}

bool CollapsibleSlot::pausesWhileExpanded() const {
    return adapter_.advHelper->currentConfig.typeAutoReloadBannerCl == 0;
}

void CollapsibleSlot::onExpanded() {
    adapter_.advHelper->isBannerClExpand = true;
    if (statusShowCl_ != Status::Loaded) return;
    ++statusClViewShow_;
    if (pausesWhileExpanded()) tShowBannerCl_.reset();
    FirebaseHelper::logEvent("show_ads_banner_cletr");
}

void CollapsibleSlot::onCollapsed(const AdReport& report) {
    const AdPlacementBanner* adpl = recordOf(report);
    if (!adpl) return;
    adapter_.advHelper->isBannerClExpand = false;
    // An opening after a click is not counted, but its close still arrives. From -1 the next
    // opening would only reach 0.
    statusClViewShow_ = std::max(statusClViewShow_ - 1, 0);
    // After two counted openings the first close leaves 1 and the timer stays stopped; the second
    // reaches 0 and restarts it.
    if (flagChangecl2Nm == kKeepReloading && pausesWhileExpanded() && statusClViewShow_ == 0) tShowBannerCl_ = 0;
    if (flagChangecl2Nm != kSwitchToNormal) return;
    tShowBannerCl_.reset();
    // Here 0 becomes Top and any other position becomes Bottom, whereas `afterLastRung` passes the
    // position on unchanged.
    giveWay(*adpl, adpl->positionBanner == 0 ? BannerPosition::Top : BannerPosition::Bottom);
}

}  // namespace funfair
