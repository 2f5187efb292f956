/*
 * Holds what the networks' adapters share: ids that outlast a run, the search for a placement's
 * record, the test of whether it is loaded, and the preload after a close. A search falls back
 * from the key to the format's default and writes the name asked for into the record, so even a
 * question about readiness changes state. The show operations defined here are the answers for
 * formats that an adapter does not offer.
 */
#include "ads/ads_base.h"

#include "ads/ads_helper.h"
#include "ads/placement_names.h"
#include "engine/storage/settings.h"
#include "foundation/util/main_thread_queue.h"

namespace funfair {
namespace {

constexpr float kReloadAfterCloseSeconds = 2;
constexpr std::size_t kShortestId = 4;

// Null if neither key is found. Many names can end at the one default record, so its
// `getPlacement` tells only who asked last.
template <class T>
T* lookUp(const Placements<T>& dictionary, std::string_view key, std::string_view fallback,
          const std::string& askedFor) {
    T* found = findPlacement(dictionary, key);
    if (!found) found = findPlacement(dictionary, fallback);
    if (found) found->getPlacement = askedFor;
    return found;
}

AdPlacementFull* lookUpFull(const Placements<AdPlacementFull>& dictionary, std::string_view key,
                            const std::string& askedFor, bool is4Show) {
    // "full_2_shop" falls back to the second default if the dictionary has one, and to the
    // ordinary default otherwise.
    const bool isSecond = key.starts_with("full_2_") && dictionary.contains(AdsBase::placementFull2Default);
    AdPlacementFull* found =
        lookUp(dictionary, key, isSecond ? AdsBase::placementFull2Default : AdsBase::placementFullDefault, askedFor);
    if (!is4Show || (found && found->isLoaded)) return found;
    // For a show, any loaded record is better than an unloaded match; the last loaded one in the
    // dictionary's order is returned. If none is loaded, the earlier result stands, unloaded or
    // null, so callers must still test it.
    for (const auto& [name, other] : dictionary) {
        if (!other->isLoaded) continue;
        other->getPlacement = askedFor;
        found = other.get();
    }
    return found;
}

int readiness(const AdPlacementFull* placement) {
    return placement && placement->isLoaded ? 1 : 0;
}

}  // namespace

void AdsBase::onCreate() {
    appId = androidAppId;
    bannerId = Settings::getString(idKey("bn"), androidBnId);
    bannerCollapseId = androidBnclId;
    nativeId = androidNativeId;
    nativeFullId = androidNativeFullId;
    fullId = Settings::getString(idKey("full"), androidFullId);
    giftId = Settings::getString(idKey("gift"), androidGiftId);
    isEnable = false;
    // This comes last, so that an adapter's own start finds the ids in place and can change
    // `isEnable`.
    adsAwake();
}

// Reading and storing share this key, for example "mem_df3_bn_id" for type 3. If its form changed,
// ids stored earlier would no longer be found.
std::string AdsBase::idKey(std::string_view format) const {
    return fmt::format("mem_df{}_{}_id", adsType, format);
}

void AdsBase::storeId(std::string& id, std::string_view format, const std::string& adid) {
    // Text of fewer than four characters, empty text included, leaves both the present id and the
    // stored one as they were.
    if (adid.size() < kShortestId) return;
    id = adid;
    Settings::setString(idKey(format), adid);
}

// The callback is not called here, so the caller has to go by the result.
bool AdsBase::showOpenAd(const std::string&, bool, bool, AdCallback) {
    return false;
}

// Unlike the other defaults that return false, this one and the rectangle's also answer the
// callback, before they return.
bool AdsBase::showCollapseBanner(const std::string&, const std::string&, int, int, float, AdCallback cb) {
    cb(AdLoadFail);
    return false;
}

bool AdsBase::showRectBanner(const std::string&, int, float, float, float, AdCallback cb) {
    cb(AdLoadFail);
    return false;
}

bool AdsBase::showNative(const std::string&, Ref<AdsNativeObject>, bool, AdCallback) {
    return false;
}

bool AdsBase::showNativeCl(const std::string&, int, int, float, AdCallback) {
    return false;
}

bool AdsBase::showNativeFull(const std::string&, bool, int, int, bool, AdCallback) {
    return false;
}

int AdsBase::getOpenAdLoaded(const std::string& placement) {
    return readiness(getPlacementOpenAd(placement));
}

int AdsBase::getNativeFullLoaded(const std::string& placement) {
    // Searching as for a show makes the answer 1 if any record of the format is loaded, not just
    // this placement's.
    return readiness(getPlacementNativeFull(placement, true));
}

int AdsBase::getFullLoaded(const std::string& placement) {
    return readiness(getPlacementFull(placement, true));
}

int AdsBase::getGiftLoaded(const std::string& placement) {
    return readiness(getPlacementGift(placement));
}

AdPlacementFull* AdsBase::getPlacementOpenAd(const std::string& placement) {
    return lookUp(dictionaryPlacementOpenAd, withPrefixFor("full_", "openad_", placement), placementOpenDefault,
                  placement);
}

AdPlacementBanner* AdsBase::getPlacementBanner(const std::string& placement, int type) {
    if (type == 0) return lookUp(dictionaryPlacementBanner, placement, placementBnDefault, placement);
    if (type == 1) return lookUp(dictionaryPlacementCl, placement, placementClDefault, placement);
    return lookUp(dictionaryPlacementRect, placement, placementRectDefault, placement);
}

AdPlacementNative* AdsBase::getPlacementNative(const std::string& placement) {
    return lookUp(dictionaryPlacementNative, placement, placementNativeDefault, placement);
}

AdPlacementNative* AdsBase::getPlacementNativeCl(const std::string& placement) {
    return lookUp(dictionaryPlacementNativeCl, placement, placementClDefault, placement);
}

AdPlacementFull* AdsBase::getPlacementFull(const std::string& placement, bool is4Show) {
    return lookUpFull(dictionaryPlacementFull, placement, placement, is4Show);
}

AdPlacementFull* AdsBase::getPlacementNativeFull(const std::string& placement, bool is4Show) {
    // The prefixed key serves only the search; the record is given the name as the caller wrote
    // it.
    return lookUpFull(dictionaryPlacementNativeFull, withPrefix("full_", placement), placement, is4Show);
}

AdPlacementFull* AdsBase::getPlacementGift(const std::string& placement) {
    return lookUp(dictionaryPlacementGift, placement, placementGiftDefault, placement);
}

void AdsBase::onFullClose(const std::string& placement) {
    if (!advHelper->isFullLoadWhenClose) return;
    // The name is copied because the call runs two seconds later. The level is read only then,
    // while the switch above was tested at the close.
    const auto preload = [this, placement] {
        advHelper->loadFull4ThisTurn(placement, false, advHelper->levelCurrent4Full, 0, false);
    };
    MainThreadQueue::enqueue({this, preload}, kReloadAfterCloseSeconds);
}

void AdsBase::onGiftClose(const std::string& placement) {
    if (!advHelper->isGiftLoadWhenClose) return;
    const auto preload = [this, placement] { advHelper->loadGift4ThisTurn(placement, advHelper->levelCurrent4Gift); };
    MainThreadQueue::enqueue({this, preload}, kReloadAfterCloseSeconds);
}

}  // namespace funfair
