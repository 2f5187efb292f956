/*
 * Ties an interstitial slot to the second AdMob plug-in object. On the first frame it subscribes
 * to the events, starts the bridge and builds the placements from the stored text, or from the
 * built-in one if none is stored. After that full_ chooses the unit to load and handles showing,
 * while the bridge only carries the calls to the plug-in.
 */
#include "ads/networks/admob_low/ads_admob_my_low.h"

#include "ads/adapters/placement_builder.h"
#include "ads/adapters/show_counters.h"
#include "ads/admob/revenue.h"
#include "ads/networks/admob_low/low_bridge.h"
#include "engine/storage/settings.h"
#include "platform/device.h"

namespace funfair {
namespace {

const DeviceMember kUnit("admob_low_interstitial_unit", "7003118702");

std::string builtInText() {
    return admobEntry(AdsBase::placementFullDefault, kUnit);
}

AdmobLowBridge& bridge() {
    return *AdmobLowBridge::instance;
}

}  // namespace

void AdsAdmobMyLow::onFirstFrame() {
    // Subscribed before initialize, so that no event of the plug-in can come before its listener.
    FormatEvents& events = AdmobLowBridge::events.onInterstitial;
    full_.listen(events);
    subscriptions_.add(events.paid, [this](const AdReport& report) {
        logAdmobPayment(PaidAdType::Interstitial, report);
        // Each payment is logged, but only those of a first interstitial are counted. isFull2
        // holds the kind of the latest show.
        if (!isFull2) show_counters::countInterstitial("10");
    });
    bridge().initialize();
    initIdLow(Settings::getString("mem_ad_placement_low", builtInText()));
    fullAdNetwork = giftAdNetwork = "admob";
}

void AdsAdmobMyLow::initIdLow(const std::string& slid) {
    Log::debug("mysdk: ads full admobmyLow init ids={}", slid);
    if (!addPlacementText(dictionaryPlacementFull, slid, builtInText(), "mysdk: ads full admobmyLow initFull ex="))
        return;
    // Has to be worked out before deriveSecondDefault, which works on the same dictionary. It is
    // true when the second default is present although the text does not name it.
    const bool isDerivedAgain =
        dictionaryPlacementFull.contains(placementFull2Default) && !strings::contains(slid, placementFull2Default);
    deriveSecondDefault(dictionaryPlacementFull, slid);
    if (!isDerivedAgain) return;
    // The rungs that only the second placement has.
    const auto rungs = [this](const char* name) {
        return findPlacement(dictionaryPlacementFull, name)->adEcpm.list.size();
    };
    Log::debug("ads full admobmy init pl=2.count={}", rungs(placementFull2Default) - rungs(placementFullDefault));
}

void AdsAdmobMyLow::tryLoadFull(AdPlacementFull& adpl) {
    // Without an id from the slot nothing is requested.
    if (const auto id = full_.takeRung(adpl)) bridge().loadFull(adpl.placement, *id);
}

bool AdsAdmobMyLow::showFull(const std::string& placement, bool isShow2, float timeDelay, AdCallback cb) {
    // Set ahead of the show, because the payment handler reads it.
    isFull2 = isShow2;
    // The slot is given the delay; the plug-in always gets 0.
    return full_.show(placement, timeDelay, std::move(cb), [](auto& name) { return bridge().showFull(name, 0); });
}

void AdsAdmobMyLow::clearCurrentFull(const std::string& placement) {
    // The plug-in is told only if the slot reports that it cleared the placement.
    if (full_.clear(placement)) bridge().clearCurrentFull(placement);
}

}  // namespace funfair
