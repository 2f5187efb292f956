// AdsHelper: the registry of adapters, and the orders in which they are asked.

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "ads/network_ids.h"

namespace funfair {

using namespace network_id;

// Adapters that are absent are left out, so listAds_ gets no null from here and the loops over it
// can call each adapter without a test. The AdMob entry depends on adsAdmob but stores adsAdmobMy.
void AdsHelper::registerAdapters() {
    const std::pair<int, Ref<AdsBase>> adapters[] = {
        {kAdmob, adsAdmob ? adsAdmobMy : nullptr},
        {kAdmobLow, adsAdmobMyLower},
        {kIron, adsIron},
        {kMax, adsApplovinMax},
        {kMaxMy, adsApplovinMaxMy},
        {kMaxLow, adsApplovinMaxLow},
        {kMyTarget, adsMyTarget},
        {kYandex, adsMyYandex},
        {kTopon, adsToponMe},
    };
    for (const auto& [id, adapter] : adapters) {
        if (adapter) listAds_[id] = adapter;
    }
}

// An id that was not registered gives false, the same as an adapter that is switched off.
bool AdsHelper::isServing(int id) const {
    const Ref<AdsBase>* adapter = listAds_.find(id);
    return adapter && (*adapter)->isEnable;
}

Ref<AdsBase> AdsHelper::getAdsFromId(int type) const {
    // Other formats have ids of their own in the orders but share the adapter of their network.
    // Without this mapping they would not be found in listAds_. The result is null if that network
    // does not serve, so callers must test it.
    if (type == kAdmobNativeFull || type == kAdmobOpenAd) type = kAdmob;
    if (type == kMaxMyOpenAd) type = kMaxMy;
    return isServing(type) ? *listAds_.find(type) : nullptr;
}

// The member pointer chooses the format to test, and the order of ids decides between several
// loaded networks. A count above 0 means loaded.
Ref<AdsBase> AdsHelper::firstLoaded(std::span<const int> ids, int (AdsBase::*loaded)(const std::string&),
                                    const std::string& placement) const {
    if (withdrawn_) return {};
    for (int id : ids) {
        const Ref<AdsBase> adapter = getAdsFromId(id);
        if (adapter && (*adapter.*loaded)(placement) > 0) return adapter;
    }
    return {};
}

void AdsHelper::clearCurrentAds(const std::string& placement) {
    for (const auto& [id, adapter] : listAds_) {
        adapter->clearCurrentFull(placement);
        adapter->clearCurrentGift(placement);
    }
}

void AdsHelper::buildOrders() {
    buildBannerOrder();
    buildFullOrder();
    buildFull2Order();
    buildGiftOrder();
}

void AdsHelper::buildBannerOrder() {
    // Once any network serves, those that do not are dropped. Before that, registered ones are
    // kept, so building the orders too early does not empty the configured banner circle.
    const bool anyServing = std::ranges::any_of(listAds_, [](const auto& entry) { return entry.second->isEnable; });
    const auto usable = [&](std::vector<int> ids) {
        std::erase_if(ids, [&](int id) { return anyServing ? !isServing(id) : !listAds_.contains(id); });
        return ids;
    };
    listStepShowBnCircle_ = usable(currentConfig.bnStepShowCircle);
    listStepShowBnRe_ = usable(currentConfig.bnStepShowRe);
    // With nothing usable configured, each enabled network joins the circle except the low-floor
    // ones.
    if (listStepShowBnCircle_.empty()) {
        for (const auto& [id, adapter] : listAds_) {
            const bool isLowFloor = adapter->adsType == kAdmobLow || adapter->adsType == kMaxLow;
            if (adapter->isEnable && !isLowFloor) listStepShowBnCircle_.push_back(id);
        }
    }
    walkBn_.keepInRange(bannerOrder());
    // The placement rules are read again here, so each call to buildOrders refreshes them too.
    loadPlacementRules();
}

void AdsHelper::buildFullOrder() {
    // Pruning changes the lists of currentConfig itself. A network that is enabled later does not
    // come back until the steps are parsed again.
    prune(currentConfig.fullStepShowCircle, {kAdmobNativeFull});
    prune(currentConfig.fullStepShowRe, {kAdmobNativeFull});
    // The circle alone gets a fallback; the repeat list may stay empty.
    fillIfEmpty(currentConfig.fullStepShowCircle);
    walkFull_.keepInRange(fullOrder());
}

// Unlike the other orders this one gets no fallback: if pruning empties it, it stays empty.
void AdsHelper::buildFull2Order() {
    prune(currentConfig.full2StepShowCircle, {kAdmobNativeFull, kAdmobOpenAd, kMaxMyOpenAd});
    prune(currentConfig.full2StepShowRe, {kAdmobNativeFull, kAdmobOpenAd, kMaxMyOpenAd});
    walkFull2_.keepInRange(full2Order());
}

void AdsHelper::buildGiftOrder() {
    // With no other formats named, an id such as kAdmobNativeFull is removed from the rewarded
    // order.
    prune(currentConfig.giftStepShowCircle, {});
    prune(currentConfig.giftStepShowRe, {});
    fillIfEmpty(currentConfig.giftStepShowCircle);
    walkGift_.keepInRange(giftOrder());
}

/// Keeps the networks that serve, and those of `otherFormats` whose network does.
void AdsHelper::prune(std::vector<int>& ids, std::initializer_list<int> otherFormats) const {
    // An id of another format is not a key of listAds_, so isServing would reject it. getAdsFromId
    // maps it to its network first.
    std::erase_if(ids,
                  [&](int id) { return std::ranges::count(otherFormats, id) ? !getAdsFromId(id) : !isServing(id); });
}

void AdsHelper::fillIfEmpty(std::vector<int>& circle) const {
    if (!circle.empty()) return;
    for (const auto& [id, adapter] : listAds_) {
        if (adapter->isEnable) circle.push_back(adapter->adsType);
    }
}

}  // namespace funfair
