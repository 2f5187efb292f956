// AdsHelper: native advertisements, which only AdMob serves, and app-open advertisements.

#include "ads/ads_base.h"
#include "ads/ads_helper.h"
#include "ads/native/ads_native_object.h"
#include "ads/placement_names.h"
#include "engine/storage/settings.h"
#include "foundation/settings/game_resources.h"

namespace funfair {

// Shows through AdMob if native advertisements are allowed and the placement is not switched off;
// otherwise the object is hidden, so that no empty frame stays on screen.
void AdsHelper::showNative(std::string_view name, Ref<AdsNativeObject> obAds, bool isRefresh, bool stillShowWhenRmAd,
                           AdCallback cb, int dfShow) {
    const std::string placement = withPrefix("nt_", name);
    if (allowsNative(stillShowWhenRmAd)) {
        const AdConfigPlacement* rule = getConfigAdsPlacement(placement, dfShow);
        // A negative dfShow makes an unknown placement return null, which counts as allowed. A
        // dfShow of 0 stores a rule that keeps it off.
        if (!rule || rule->flagShow != 0) {
            if (adsAdmobMy) adsAdmobMy->showNative(placement, obAds, isRefresh, std::move(cb));
            return;
        }
    }
    if (obAds) obAds->object().setActive(false);
}

void AdsHelper::loadNative(std::string_view placement, bool stillShowWhenRmAd) {
    // The placement's rule is not consulted here, so a placement switched off for showing can
    // still be loaded.
    if (allowsNative(stillShowWhenRmAd) && adsAdmobMy) adsAdmobMy->loadNative(withPrefix("nt_", placement), {}, {});
}

void AdsHelper::loadNative4NextShow(std::string_view placement, bool stillShowWhenRmAd) {
    // The suffix gives the next advertisement a placement of its own, apart from the one on show.
    loadNative(std::string(placement) + "_more", stillShowWhenRmAd);
}

void AdsHelper::freeNative(Ref<AdsNativeObject> ad) {
    if (adsAdmobMy && ad) adsAdmobMy->freeNative(ad);
}

int AdsHelper::isShowOpenAds(bool isShowFirst) const {
    // These defaults are stricter than the pacing record's, so nothing shows before the record has been saved once.
    const int fromLaunch = Settings::getInt("cf_open_ad_showat", -1);
    // With a stored value of 3, a play count of 2 gives 0 and a count of 3 goes on. A value of 0
    // or less keeps these advertisements off.
    if (withdrawn_ || fromLaunch <= 0 || Settings::getInt("mem_gl_count_play") < fromLaunch) return 0;
    if (GameResources::levelCommon() < Settings::getInt("cf_open_ad_level_show", 3)) return 0;
    // For the first showing the stored number itself is returned, with negatives raised to 0, so
    // callers must test for above 0.
    return isShowFirst ? std::max(0, Settings::getInt("cf_open_ad_show_firstopen")) : 1;
}

bool AdsHelper::showOpenAds() {
    return !withdrawn_ && adsToponMe && adsToponMe->showSplashAds();
}

std::string AdsHelper::openAdUnitId() const {
    // A stored id takes the place of the built-in one.
    return Settings::getString("mem_df0_open_id", openAdIdAndroid);
}

}  // namespace funfair
