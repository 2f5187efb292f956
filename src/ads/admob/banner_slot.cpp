/*
 * Walks a banner placement along its ladder of ids until one loads, and keeps the flags of its
 * record in step. load starts at rung 0 and calls the adapter's step, which takes the id by
 * takeRung and asks the plug-in; onLoaded or onLoadFail then ends the attempt or starts the next.
 * isLoading marks an attempt under way, during which a further load only replaces the callback.
 * NormalBannerSlot hooks into this path to limit the rungs and to keep advHelper informed.
 */
#include "ads/admob/banner_slot.h"

#include "ads/ads_helper.h"
#include "foundation/util/sdk_helpers.h"

namespace funfair {
namespace {

constexpr float kReloadSeconds = 0.1f;

std::int64_t unixSeconds() {
    return SdkHelpers::currentTimeMillis() / 1000;
}

}  // namespace

AdPlacementBanner* BannerSlot::lookUp(const std::string& placement) {
    return adapter_.getPlacementBanner(placement, static_cast<int>(kind_));
}

AdPlacementBanner* BannerSlot::recordOf(const AdReport& report) const {
    // Indexed by kind_, as kSteps is in tryLoad, so both lists must keep the order of Kind.
    constexpr std::array kPlacements{&AdsBase::dictionaryPlacementBanner, &AdsBase::dictionaryPlacementCl,
                                     &AdsBase::dictionaryPlacementRect};
    return findPlacement(adapter_.*kPlacements[static_cast<int>(kind_)], report.placement);
}

void BannerSlot::tryLoad(AdPlacementBanner& adpl) {
    constexpr std::array kSteps{&AdsBase::tryLoadBanner, &AdsBase::tryLoadCollapseBanner, &AdsBase::tryLoadRectBanner};
    (adapter_.*kSteps[static_cast<int>(kind_)])(adpl);
}

void BannerSlot::listen(FormatEvents& events) {
    subscriptions_.add(events.loaded, std::bind_front(&BannerSlot::onLoaded, this));
    subscriptions_.add(events.loadFail, std::bind_front(&BannerSlot::onLoadFail, this));
}

void BannerSlot::load(const std::string& placement, AdCallback cb) {
    AdPlacementBanner* adpl = lookUp(placement);
    if (!adpl) {
        // For the normal kind an unknown placement ends here without a callback.
        if (kind_ != Kind::Normal) cb(AdLoadFail);
        return;
    }
    adpl->callbackLoad = std::move(cb);
    // The attempt under way will answer the callback just stored, in place of the earlier one.
    if (adpl->isLoading) return;
    adpl->adEcpm.indexCurrentEcpm = 0;
    tryLoad(*adpl);
}

// Gives the id to ask for and marks the load as begun. With no rung to load it reports the failure
// itself, and the caller has nothing left to do.
std::optional<std::string> BannerSlot::takeRung(AdPlacementBanner& adpl) {
    AdEcpmItem* rung = adpl.adEcpm.rungToLoad();
    adpl.isLoading = rung != nullptr;
    adpl.isLoaded = false;
    if (!rung) {
        adpl.callbackLoad.callOnce(AdLoadFail);
        return {};
    }
    // A rung that loads while hidden keeps this 0, so its age in show is the whole Unix time and a
    // reload follows.
    if (kind_ != Kind::Normal) rung->timeShow = 0;
    return rung->adsId;
}

bool BannerSlot::show(const std::string& placement, int pos, AdCallback cb, const ShowCall& ask) {
    AdPlacementBanner* adpl = lookUp(placement);
    if (!adpl) {
        cb(AdLoadFail);
        return false;
    }
    adpl->isShow = true;
    adpl->positionBanner = pos;
    // Runs whether or not a rung is loaded, and before the load below, which reads state that the
    // function sets, such as bnIsCl.
    ask(adpl->placement);
    const AdEcpmItem* loaded = adpl->adEcpm.firstLoadedRung();
    if (loaded) onLoadedRungShown();
    // cb now waits for the attempt under way, and false tells the caller not to count on a banner
    // yet.
    if (adpl->isLoading) {
        adpl->callbackLoad = std::move(cb);
        return false;
    }
    isNew = false;
    adpl->adEcpm.indexCurrentEcpm = 0;
    if (!loaded) {
        load(placement, std::move(cb));
        return false;
    }
    // With a limit of 30, a rung stamped at 100 is reloaded by a show at 130 but not at 129. The
    // loaded banner still counts as shown.
    if (unixSeconds() - loaded->timeShow >= adapter_.advHelper->currentConfig.timeReloadBanner) reload(*adpl);
    cb(AdShow);
    return true;
}

void BannerSlot::reload(AdPlacementBanner& adpl) {
    // Set at once, so that a load or a show during the delay waits for this attempt and does not
    // start a second one.
    adpl.isLoading = true;
    // The record is captured by reference and must still exist when the delay ends.
    adapter_.after(kReloadSeconds, [this, &adpl] {
        adpl.adEcpm.indexCurrentEcpm = 0;
        tryLoad(adpl);
    });
}

void BannerSlot::onLoaded(const AdReport& report) {
    AdPlacementBanner* adpl = recordOf(report);
    if (!adpl) return;
    // The plug-in also reports the refreshes that it makes by itself.
    const bool wasLoading = std::exchange(adpl->isLoading, false);
    // Such a refresh leaves the rung and its time as they are, but still reaches the callback
    // below.
    if (AdEcpmItem* rung = adpl->adEcpm.currentRung(); rung && wasLoading) {
        isNew = false;
        rung->isLoaded = true;
        if (adpl->isShow) rung->timeShow = unixSeconds();
    }
    adpl->isLoaded = true;
    beforeLoadOk(*adpl, wasLoading);
    adpl->callbackLoad.callOnce(AdLoadOk);
    afterLoadOk();
}

void BannerSlot::onLoadFail(const AdReport& report) {
    AdPlacementBanner* adpl = recordOf(report);
    if (!adpl || !adpl->isLoading) return;
    AdEcpms& ladder = adpl->adEcpm;
    // Read before the index changes. If allowsRung stops the walk at rung 2 of 5, this stays false
    // and afterLastRung is not called.
    const bool wasLast = !ladder.hasNextRung();
    if (!wasLast) {
        // After rung 1 comes rung 2, but if isNew is set the walk goes back to rung 0, once.
        ladder.indexCurrentEcpm = std::exchange(isNew, false) ? 0 : ladder.indexCurrentEcpm + 1;
        if (allowsRung(*adpl)) return tryLoad(*adpl);
        ladder.indexCurrentEcpm = 0;
    }
    // Cleared before the callback runs, or a load made from it would be held back by the check in
    // load.
    adpl->isLoading = false;
    const auto fail = [this, adpl, wasLast] {
        adpl->callbackLoad.callOnce(AdLoadFail);
        if (wasLast) afterLastRung(*adpl);
    };
    MainThreadQueue::enqueue({this, fail});
}

void NormalBannerSlot::onLoadedRungShown() {
    adapter_.advHelper->hideOtherBanner(adapter_.adsType);
}

// With the flag set and indexHighPriority at 1, rungs 0 and 1 may load and rung 2 ends the walk.
bool NormalBannerSlot::allowsRung(const AdPlacementBanner& adpl) const {
    return !isShowHighPriorityBanner || adpl.adEcpm.indexCurrentEcpm <= adpl.adEcpm.indexHighPriority;
}

// Hides the other banners before the caller hears of the load, and only while this network's
// banner is the current one.
void NormalBannerSlot::beforeLoadOk(AdPlacementBanner& adpl, bool /*wasLoading*/) {
    if (adpl.isShow && adapter_.advHelper->bnCurrentShow == adapter_.adsType) onLoadedRungShown();
}

void NormalBannerSlot::afterLoadOk() {
    adapter_.advHelper->onBannerLoadOk(adapter_.adsType);
}

void NormalBannerSlot::afterLastRung(AdPlacementBanner&) {
    adapter_.advHelper->onBannerLoadFail(adapter_.adsType);
}

}  // namespace funfair
