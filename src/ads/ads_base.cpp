#include "ads/ads_base.h"

#include "ads/ads_helper.h"
#include "ads/placement_names.h"
#include "engine/storage/settings.h"
#include "foundation/util/ads_process_cb.h"

namespace funfair {
namespace {

constexpr float kReloadAfterCloseSeconds = 2;
constexpr std::size_t kShortestId = 4;

template <class T>
T* lookUp(const Placements<T>& dic, std::string_view key, std::string_view fallback, const std::string& askedFor) {
    T* found = findPlacement(dic, key);
    if (!found) found = findPlacement(dic, fallback);
    if (found) found->getPlacement = askedFor;
    return found;
}

AdPlacementFull* lookUpFull(const Placements<AdPlacementFull>& dic, std::string_view key, const std::string& askedFor,
                            bool is4Show) {
    const bool isSecond = key.starts_with("full_2_") && dic.contains(AdsBase::PLFull2Default);
    AdPlacementFull* found = lookUp(dic, key, isSecond ? AdsBase::PLFull2Default : AdsBase::PLFullDefault, askedFor);
    if (!is4Show || (found && found->isloaded)) return found;
    for (const auto& [name, other] : dic) {
        if (!other->isloaded) continue;
        other->getPlacement = askedFor;
        found = other.get();
    }
    return found;
}

int readiness(const AdPlacementFull* placement) {
    return placement && placement->isloaded ? 1 : 0;
}

}  // namespace

void AdsBase::onCreate() {
    appId = android_app_id;
    bannerId = Settings::getString(idKey("bn"), android_bn_id);
    bannerCollapseId = android_bncl_id;
    nativeId = android_native_id;
    nativeFullId = android_native_full_id;
    fullId = Settings::getString(idKey("full"), android_full_id);
    giftId = Settings::getString(idKey("gift"), android_gift_id);
    isEnable = false;
    AdsAwake();
}

std::string AdsBase::idKey(std::string_view format) const {
    return fmt::format("mem_df{}_{}_id", adsType, format);
}

void AdsBase::storeId(std::string& id, std::string_view format, const std::string& adid) {
    if (adid.size() < kShortestId) return;
    id = adid;
    Settings::setString(idKey(format), adid);
}

bool AdsBase::showOpenAd(const std::string&, bool, bool, AdCallBack) {
    return false;
}

bool AdsBase::showCollapseBanner(const std::string&, const std::string&, int, int, float, AdCallBack cb) {
    cb(AD_LOAD_FAIL);
    return false;
}

bool AdsBase::showRectBanner(const std::string&, int, float, float, float, AdCallBack cb) {
    cb(AD_LOAD_FAIL);
    return false;
}

bool AdsBase::showNative(const std::string&, Ref<AdsNativeObject>, bool, AdCallBack) {
    return false;
}

bool AdsBase::showNtCl(const std::string&, int, int, float, AdCallBack) {
    return false;
}

bool AdsBase::showNativeFull(const std::string&, bool, int, int, bool, AdCallBack) {
    return false;
}

int AdsBase::getOpenAdLoaded(const std::string& placement) {
    return readiness(getPlOpenAd(placement));
}

int AdsBase::getNativeFullLoaded(const std::string& placement) {
    return readiness(getPlNtFull(placement, true));
}

int AdsBase::getFullLoaded(const std::string& placement) {
    return readiness(getPlFull(placement, true));
}

int AdsBase::getGiftLoaded(const std::string& placement) {
    return readiness(getPlGift(placement));
}

AdPlacementFull* AdsBase::getPlOpenAd(const std::string& placement) {
    return lookUp(dicPLOpenAd, withPrefixFor("full_", "openad_", placement), PLOpenDefault, placement);
}

AdPlacementBanner* AdsBase::getPlBanner(const std::string& placement, int type) {
    if (type == 0) return lookUp(dicPLBanner, placement, PLBnDefault, placement);
    if (type == 1) return lookUp(dicPLCl, placement, PLClDefault, placement);
    return lookUp(dicPLRect, placement, PLRectDefault, placement);
}

AdPlacementNative* AdsBase::getPlNt(const std::string& placement) {
    return lookUp(dicPLNative, placement, PLNtDefault, placement);
}

AdPlacementNative* AdsBase::getPlNtCl(const std::string& placement) {
    return lookUp(dicPLNativeCl, placement, PLClDefault, placement);
}

AdPlacementFull* AdsBase::getPlFull(const std::string& placement, bool is4Show) {
    return lookUpFull(dicPLFull, placement, placement, is4Show);
}

AdPlacementFull* AdsBase::getPlNtFull(const std::string& placement, bool is4Show) {
    return lookUpFull(dicPLNtFull, withPrefix("full_", placement), placement, is4Show);
}

AdPlacementFull* AdsBase::getPlGift(const std::string& placement) {
    return lookUp(dicPLGift, placement, PLGiftDefault, placement);
}

void AdsBase::onFullClose(const std::string& placement) {
    if (!advhelper->isFullLoadWhenClose) return;
    const auto preload = [this, placement] {
        advhelper->loadFull4ThisTurn(placement, false, advhelper->levelCurr4Full, 0, false);
    };
    AdsProcessCB::Enqueue({this, preload}, kReloadAfterCloseSeconds);
}

void AdsBase::onGiftClose(const std::string& placement) {
    if (!advhelper->isGiftLoadWhenClose) return;
    const auto preload = [this, placement] { advhelper->loadGift4ThisTurn(placement, advhelper->levelCurr4Gift); };
    AdsProcessCB::Enqueue({this, preload}, kReloadAfterCloseSeconds);
}

}  // namespace funfair
